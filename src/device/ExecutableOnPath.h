#pragma once

#include <filesystem>
#include <string_view>

namespace mavrel {

// The full path of the desktop tool `name` as PATH finds it, or empty: only
// absolute entries count (a relative one would run whatever the current
// folder holds), and only a regular file we may execute.
std::filesystem::path ExecutableOnPath(std::string_view name);

}  // namespace mavrel

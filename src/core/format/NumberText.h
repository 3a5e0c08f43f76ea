#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mavrel {

// Whole decimal numbers read from server and settings texts: surrounding
// white space and one leading sign are allowed, nothing else; nullopt for
// anything that is no number or out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace mavrel

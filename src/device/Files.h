#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel {

// Whole-file helpers. Writes go to a temporary file in the same folder, are
// flushed to disk and renamed over the target, so a reader sees the old file
// or the new one, never a torn one. Failures throw std::system_error.
namespace files {

std::string ReadAll(const std::filesystem::path& path);
void WriteAllAtomic(const std::filesystem::path& path, std::string_view data);
// Appends, creating the file when missing.
void Append(const std::filesystem::path& path, std::string_view data);
// Moves a damaged file aside (never deletes it) and returns the new name:
// "<name>.bad-<n>" with the first free n.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace files
}  // namespace mavrel

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel {

// Whole-file helpers. Writes go to a temporary file in the same folder, are
// flushed to disk and renamed over the target, and the folder is flushed
// too, so a reader sees the old file or the new one, never a torn one, even
// after a crash. Failures throw std::system_error naming the file.
namespace files {

// The largest file ReadAll takes unless the caller says otherwise: bigger
// than anything the client stores, small enough that a wrong path cannot
// exhaust memory.
inline constexpr std::size_t kDefaultReadCap = std::size_t{64} << 20;

// Reads a regular file whole. Anything else (a folder, a device such as
// /dev/zero, a FIFO, which would block) and a file over maxBytes is refused.
std::string ReadAll(const std::filesystem::path& path, std::size_t maxBytes = kDefaultReadCap);
// Replaces the file whole. A new file is private to its owner (0600); a file
// that exists keeps its mode where that is tighter still.
void WriteAllAtomic(const std::filesystem::path& path, std::string_view data);
// Append-only files (the analytics events, the crash records) are kept to
// this size: a file the next write would take past it first becomes
// "<name>.1", replacing the older one, so each such file takes at most
// twice this on the disk.
inline constexpr std::size_t kAppendRotateBytes = std::size_t{1} << 20;
// Appends, creating the file (0600) when missing; rotates it first as
// above at rotateAt bytes. One write is never split between two files.
void Append(const std::filesystem::path& path, std::string_view data,
            std::size_t rotateAt = kAppendRotateBytes);
// The old file an append-only file rotates to.
std::filesystem::path RotatedName(const std::filesystem::path& path);
// Moves a damaged file aside (never deletes it) and returns the new name:
// "<name>.bad-<n>" with the first free n.
std::filesystem::path MoveAside(const std::filesystem::path& path);
// Flushes a folder's entries (a rename or a new file in it) to disk; false
// when that failed.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace files
}  // namespace mavrel

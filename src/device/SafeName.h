#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel {

// File names built from outside text (URLs, player, table and promotion ids)
// pass through here so that no such name can leave its folder.
namespace safe_name {

// The text itself when it is a plain name: 1 to 100 characters of letters,
// digits, '.', '_', '-' and '@', not starting with '.'. Anything else becomes
// "x" followed by the SHA-256 hex digest of the text, which is stable, so a
// file written under such a name is found again.
std::string ForFile(std::string_view outside);

// A name for caching whatever the text is (a URL, say): its digest plus the
// given extension ("" or ".png").
std::string Digest(std::string_view outside, std::string_view extension = "");

// folder / ForFile(outside).
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view outside);

}  // namespace safe_name
}  // namespace mavrel

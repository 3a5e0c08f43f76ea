/*
 * Turns outside text into file names, either by keeping text that passes a character check or by
 * hashing it.
 */
#include "device/SafeName.h"

#include "device/Digest.h"

#include <algorithm>

namespace mavrel::safe_name {

namespace {

bool IsPlain(std::string_view s) {
    // Refusing a leading '.' rules out "." and "..", and '/' is not among the accepted characters,
    // so "a/b" and "" both end up hashed.
    if (s.empty() || s.size() > 100 || s.front() == '.') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-' || c == '@';
    });
}

}  // namespace

std::string ForFile(std::string_view outside) {
    if (IsPlain(outside)) return std::string(outside);
    return "x" + Sha256Hex(outside);
}

std::string Digest(std::string_view outside, std::string_view extension) {
    return Sha256Hex(outside) + std::string(extension);
}

std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view outside) {
    return folder / ForFile(outside);
}

}  // namespace mavrel::safe_name

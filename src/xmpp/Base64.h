#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Base64 with the RFC 4648 alphabet and "=" fill, optionally with CR LF after
// every 76 characters as in RFC 2045.
class Base64 {
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::string encodeToString(std::span<const std::uint8_t> sArr, bool lineSep);
    static std::string encodeToString(std::string_view sArr, bool lineSep);
    static std::vector<char> encodeToChar(std::span<const std::uint8_t> sArr, bool lineSep);
    static Bytes encodeToByte(std::span<const std::uint8_t> sArr, bool lineSep);

    // Lenient: skips characters outside the alphabet; nullopt when the count
    // of alphabet and fill characters is not a multiple of 4.
    static std::optional<Bytes> decode(std::string_view s);
    // Strict: whole groups of four alphabet characters with "=" only as the
    // last one or two; nullopt for anything else. With lineBreaks, CR, LF,
    // blanks and tabs between the characters are allowed (RFC 2045 bodies).
    static std::optional<Bytes> decodeStrict(std::string_view s, bool lineBreaks = false);
    // For input known to be well formed (the output of encodeToString);
    // other input gives some bytes but never reads outside it.
    static Bytes decodeFast(std::string_view s);

    static bool IsBase64Char(char ch);
    // Every character is in the alphabet ("=" and line breaks are not).
    static bool IsBase64Encoded(std::string_view str);
};

}  // namespace mavrel

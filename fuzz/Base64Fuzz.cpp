// Base64 both ways. Any bytes encode to text that the strict decoder (and
// the fast one, and with line breaks the RFC 2045 form) gives back exactly.
// Any text the strict decoder takes holds only whole groups of the alphabet,
// the lenient decoder reads the same bytes from it, and encoding those bytes
// again gives the text back (up to the unused low bits of the last
// character, which the decoder does not check).
#include "xmpp/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

using mavrel::Base64;

int Value(char c) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Equal but for the bits the last character before the fill leaves unused.
bool SameUpToUnusedBits(std::string_view canonical, std::string_view text) {
    if (canonical.size() != text.size())
        return false;
    std::size_t fill = 0;
    while (fill < text.size() && text[text.size() - 1 - fill] == '=')
        ++fill;
    if (fill == 0 || fill == text.size())
        return canonical == text;
    const std::size_t last = text.size() - 1 - fill;
    const int unusedMask = fill == 2 ? 0x0f : 0x03;
    return canonical.substr(0, last) == text.substr(0, last) &&
           canonical.substr(last + 1) == text.substr(last + 1) &&
           (Value(canonical[last]) & ~unusedMask) == (Value(text[last]) & ~unusedMask);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const Base64::Bytes expected(bytes.begin(), bytes.end());
    for (bool lineSep : {false, true}) {
        const std::string text = Base64::encodeToString(bytes, lineSep);
        if (Base64::decodeStrict(text, lineSep) != expected)
            std::abort();
        if (Base64::decodeFast(text) != expected)
            std::abort();
    }

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Line breaks and blanks are the only thing the RFC 2045 form adds.
    if (const auto broken = Base64::decodeStrict(text, true)) {
        std::string compact;
        for (char c : text) {
            if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
                compact.push_back(c);
        }
        if (Base64::decodeStrict(compact) != broken)
            std::abort();
    }
    const auto strict = Base64::decodeStrict(text);
    if (!strict)
        return 0;
    if (text.size() % 4 != 0 || Base64::decode(text) != strict)
        std::abort();
    if (!SameUpToUnusedBits(Base64::encodeToString(*strict, false), text))
        std::abort();
    return 0;
}

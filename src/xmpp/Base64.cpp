/*
 * Converts bytes to Base64 text and back by table lookup. CA maps a 6-bit value to its character;
 * IA, derived from it at compile time, maps a character back, with -1 for what is outside the
 * alphabet. The encoders all end in the span form of encodeToString. For decoding, decodeStrict
 * checks the shape and then hands over to decode, while decodeFast works alone and derives the
 * number of line breaks from the layout of the text.
 */
#include "xmpp/Base64.h"

#include <array>

namespace mavrel {

namespace {

constexpr char CA[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeIA() {
    std::array<int, 256> ia{};
    for (auto& v : ia) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        ia[static_cast<unsigned char>(CA[i])] = i;
    }
    // Fill counts as zero bits, not as a separator, so the decoders keep it in the groups of four.
    ia['='] = 0;
    return ia;
}
constexpr std::array<int, 256> IA = MakeIA();

int Value(char c) {
    // Where plain char is signed, a byte such as 0xE9 would be a negative index without the cast.
    return IA[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Base64::encodeToString(std::span<const std::uint8_t> sArr, bool lineSep) {
    const std::size_t n = sArr.size();
    // Also keeps chars - 1 below from wrapping around.
    if (n == 0) {
        return {};
    }
    const std::size_t groups = (n + 2) / 3;
    const std::size_t chars = groups * 4;
    std::string out;
    // Two more characters per break: 58 bytes give 80 characters, (80 - 1) / 76 = 1 break, 82 in
    // all. 57 bytes fill one line exactly and need no break.
    out.reserve(chars + (lineSep ? 2 * ((chars - 1) / 76) : 0));
    const std::size_t full = n / 3 * 3;
    std::size_t groupCount = 0;
    for (std::size_t i = 0; i < full; i += 3) {
        const std::uint32_t v =
            (std::uint32_t{sArr[i]} << 16) | (std::uint32_t{sArr[i + 1]} << 8) | sArr[i + 2];
        out += CA[(v >> 18) & 0x3F];
        out += CA[(v >> 12) & 0x3F];
        out += CA[(v >> 6) & 0x3F];
        out += CA[v & 0x3F];
        ++groupCount;
        // 19 groups make 76 characters. The test against n keeps a break from ending the text.
        if (lineSep && groupCount == 19 && i + 3 < n) {
            out += "\r\n";
            groupCount = 0;
        }
    }
    const std::size_t left = n - full;
    if (left > 0) {
        // The one or two bytes left are placed in 18 bits and read as three 6-bit digits. "M" is
        // 77 << 10 = 78848, digits 19 and 16, so "TQ=="; "Ma" gives "TWE=".
        const std::uint32_t v =
            (std::uint32_t{sArr[full]} << 10) | (left == 2 ? std::uint32_t{sArr[n - 1]} << 2 : 0);
        out += CA[v >> 12];
        out += CA[(v >> 6) & 0x3F];
        out += left == 2 ? CA[v & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::encodeToString(std::string_view sArr, bool lineSep) {
    return encodeToString(
        std::span(reinterpret_cast<const std::uint8_t*>(sArr.data()), sArr.size()), lineSep);
}

std::vector<char> Base64::encodeToChar(std::span<const std::uint8_t> sArr, bool lineSep) {
    const std::string s = encodeToString(sArr, lineSep);
    return {s.begin(), s.end()};
}

Base64::Bytes Base64::encodeToByte(std::span<const std::uint8_t> sArr, bool lineSep) {
    const std::string s = encodeToString(sArr, lineSep);
    return {s.begin(), s.end()};
}

std::optional<Base64::Bytes> Base64::decode(std::string_view s) {
    const std::size_t n = s.size();
    if (n == 0) {
        return Bytes{};
    }
    std::size_t sepCnt = 0;
    for (char c : s) {
        if (Value(c) < 0) {
            ++sepCnt;
        }
    }
    if ((n - sepCnt) % 4 != 0) {
        return std::nullopt;
    }
    std::size_t pad = 0;
    // Counts fill from the end, stepping over separators and also over 'A', whose value is 0 too.
    // The first other character stops it.
    for (std::size_t i = n; i > 1 && Value(s[i - 1]) <= 0;) {
        if (s[--i] == '=') {
            ++pad;
        }
    }
    const std::size_t total = (n - sepCnt) * 6 / 8;
    // Keeps len from wrapping below zero: eight "=" give pad 7 against total 6.
    if (pad > total) {
        return std::nullopt;
    }
    const std::size_t len = total - pad;
    Bytes out(len);
    std::size_t si = 0;
    for (std::size_t d = 0; d < len;) {
        std::uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
            int c = -1;
            // Skips separators up to the next usable character; past the end of the text c stays
            // negative and counts as zero bits.
            while (si < n && (c = Value(s[si++])) < 0) {
            }
            v |= static_cast<std::uint32_t>(c < 0 ? 0 : c) << (18 - j * 6);
        }
        // The bound on d drops the bytes that stand for fill: "TQ==" has total 3, pad 2, and
        // writes one byte.
        for (int r = 16; d < len && r >= 0; r -= 8) {
            out[d++] = static_cast<std::uint8_t>(v >> r);
        }
    }
    return out;
}

std::optional<Base64::Bytes> Base64::decodeStrict(std::string_view s, bool lineBreaks) {
    std::string compact;
    if (lineBreaks) {
        for (char c : s) {
            if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
                compact.push_back(c);
        }
        // The view now points into compact, which outlives the decode call below.
        s = compact;
    }
    if (s.size() % 4 != 0)
        return std::nullopt;
    // At most two: a third "=" stays in the body and fails the alphabet check, as does one in the
    // middle.
    std::size_t fill = 0;
    while (fill < 2 && fill < s.size() && s[s.size() - 1 - fill] == '=')
        ++fill;
    if (!IsBase64Encoded(s.substr(0, s.size() - fill)))
        return std::nullopt;
    return decode(s);
}

Base64::Bytes Base64::decodeFast(std::string_view s) {
    std::size_t sIx = 0;
    std::size_t eIx = s.size();
    while (sIx < eIx && Value(s[sIx]) < 0) {
        ++sIx;
    }
    while (eIx > sIx && Value(s[eIx - 1]) < 0) {
        --eIx;
    }
    const std::size_t kept = eIx - sIx;
    if (kept == 0) {
        return {};
    }
    const std::size_t pad = s[eIx - 1] == '=' ? (kept > 1 && s[eIx - 2] == '=' ? 2 : 1) : 0;
    const std::size_t cCnt = kept;
    // A full line with its break takes 78 characters. For 82 characters that is 1 break, so 2
    // separators; (82 - 2) * 6 / 8 = 60, less 2 for fill, gives 58 bytes.
    const std::size_t sepCnt = s.size() > 76 && s[76] == '\r' ? (cCnt / 78) << 1 : 0;
    const std::size_t bits = (cCnt - sepCnt) * 6 / 8;
    // A lone "=" has bits 0 and pad 1; the test keeps the difference from wrapping.
    const std::size_t len = bits > pad ? bits - pad : 0;
    Bytes out;
    out.reserve(len);
    // Gather alphabet characters (skipping separators) four at a time.
    std::uint32_t v = 0;
    int have = 0;
    for (std::size_t i = sIx; i < eIx && out.size() < len; ++i) {
        const int c = Value(s[i]);
        if (c < 0) {
            continue;
        }
        v = (v << 6) | static_cast<std::uint32_t>(c);
        if (++have == 4) {
            for (int r = 16; r >= 0 && out.size() < len; r -= 8) {
                out.push_back(static_cast<std::uint8_t>(v >> r));
            }
            v = 0;
            have = 0;
        }
    }
    if (have > 0) {
        // Aligns an incomplete last group as if zero digits followed: "TWE" without its fill has
        // len 2 and gives "Ma".
        v <<= 6 * (4 - have);
        for (int r = 16; r >= 0 && out.size() < len; r -= 8) {
            out.push_back(static_cast<std::uint8_t>(v >> r));
        }
    }
    return out;
}

bool Base64::IsBase64Char(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '+' || ch == '/';
}

bool Base64::IsBase64Encoded(std::string_view str) {
    for (char c : str) {
        if (!IsBase64Char(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace mavrel

#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {

// The card indexes of "a,b,c" (text after a ";" is ignored) replace `out`;
// false, with `out` unchanged, when a piece is not a whole number.
inline bool ParseIndexList(std::string_view text, std::vector<std::int32_t>& out) {
    text = text.substr(0, text.find(';'));
    std::vector<std::int32_t> list;
    while (true) {
        const std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        std::int32_t value = 0;
        const char* end = piece.data() + piece.size();
        auto [ptr, ec] = std::from_chars(piece.data(), end, value);
        if (piece.empty() || ec != std::errc() || ptr != end)
            return false;
        list.push_back(value);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    out = std::move(list);
    return true;
}

}  // namespace mavrel

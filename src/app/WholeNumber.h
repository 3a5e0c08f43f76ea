#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace mavrel {

// The decimal whole number the whole text spells, or none for any other
// text (the empty text included), so a caller tells "0" from "not a number".
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace mavrel

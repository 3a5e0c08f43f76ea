#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mavrel {

// A card id's numeric value: the whole text as a decimal integer, nothing
// otherwise.
inline std::optional<std::int64_t> ParseCardId(std::string_view id) {
    std::int64_t v = 0;
    const char* end = id.data() + id.size();
    auto [ptr, ec] = std::from_chars(id.data(), end, v);
    if (id.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return v;
}

}  // namespace mavrel

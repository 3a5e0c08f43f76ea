#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// Kind of a spell card. The values are the spells' element ids from the
// server's catalogue, so values without a member occur and must survive.
enum class SpellType : std::int32_t {
    none = 0,
    speed_up = 13,
    lane_bomb = 14,
    poison = 15,
    shield = 16,
    carpet_bomb = 17,
    health2x = 18,
    freeze = 19,
    mirror = 31,
    wind = 34,
};

// Wire text of a spell type: its member name ("FREEZE"), or its decimal
// number when it has no member.
inline std::string SpellTypeWireText(SpellType type) {
    switch (type) {
        case SpellType::none:
            return "NONE";
        case SpellType::speed_up:
            return "SPEED_UP";
        case SpellType::lane_bomb:
            return "LANE_BOMB";
        case SpellType::poison:
            return "POISON";
        case SpellType::shield:
            return "SHIELD";
        case SpellType::carpet_bomb:
            return "CARPET_BOMB";
        case SpellType::health2x:
            return "HEALTH2X";
        case SpellType::freeze:
            return "FREEZE";
        case SpellType::mirror:
            return "MIRROR";
        case SpellType::wind:
            return "WIND";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The reverse of SpellTypeWireText; nothing for a text that is neither a
// member name nor a whole number.

inline std::optional<SpellType> SpellTypeFromWireText(std::string_view text) {
    for (std::int32_t v : {0, 13, 14, 15, 16, 17, 18, 19, 31, 34}) {
        if (text == SpellTypeWireText(static_cast<SpellType>(v))) {
            return static_cast<SpellType>(v);
        }
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return static_cast<SpellType>(value);
}

}  // namespace mavrel

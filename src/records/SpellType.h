#pragma once

#include <cstdint>
#include <string>

namespace mavrel {

// The kind of a spell. The values are the spells' element ids in the server's
// catalogue, so values without a member occur.
enum class SpellType : std::int32_t {
    NONE = 0,
    SPEED_UP = 13,
    LANE_BOMB = 14,
    POISON = 15,
    SHIELD = 16,
    CARPET_BOMB = 17,
    HEALTH2X = 18,
    FREEZE = 19,
    MIRROR = 31,
    WIND = 34,
};

// The wire form: the member name, or the decimal number for other values.
inline std::string SpellTypeText(SpellType type) {
    switch (type) {
        case SpellType::NONE:
            return "NONE";
        case SpellType::SPEED_UP:
            return "SPEED_UP";
        case SpellType::LANE_BOMB:
            return "LANE_BOMB";
        case SpellType::POISON:
            return "POISON";
        case SpellType::SHIELD:
            return "SHIELD";
        case SpellType::CARPET_BOMB:
            return "CARPET_BOMB";
        case SpellType::HEALTH2X:
            return "HEALTH2X";
        case SpellType::FREEZE:
            return "FREEZE";
        case SpellType::MIRROR:
            return "MIRROR";
        case SpellType::WIND:
            return "WIND";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace mavrel

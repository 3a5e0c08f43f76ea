#pragma once

#include <cstdint>
#include <string>

#include "records/ElementType.h"
#include "records/SpellType.h"

namespace mavrel {

// The simulation's part of a unit definition: one deployable character or
// spell of a player, as the table snapshot's seat lists them.
struct playerInfo {
    std::int32_t elementId = 0;
    ElementType elementType = ElementType::character;
    std::string characterName;
    std::int32_t health = 0;
    std::int32_t attackCapacity = 0;
    std::int32_t speed = 0;
    std::int32_t scoreAdded = 0;
    std::int32_t charLevel = 0;
    std::int32_t minnionId = 0;  // 0 or less: no minions
    std::int32_t minnionCount = 0;
    SpellType spellType = SpellType::none;
    std::int32_t duration = 0;     // ticks
    std::int32_t spellFactor = 0;  // damage, heal or percentage by kind
    std::int32_t Range = 0;        // milli-units
};

}  // namespace mavrel

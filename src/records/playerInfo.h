#pragma once

#include "core/HandType.h"
#include "records/ElementType.h"
#include "records/SpellType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// The definition of one character or spell a player brings to a battle.
struct playerInfo {
    SpellType spellType = SpellType::NONE;
    std::int32_t health = 0;
    std::int32_t attackCapacity = 0;
    float attackSpeed = 0;
    std::int32_t speed = 0;
    std::int32_t PowerTakenToSpawn = 0;
    std::int32_t scoreAdded = 0;
    std::int32_t elementId = 0;
    ElementType elementType = ElementType::character;
    std::int32_t duration = 0;
    std::int32_t spellFactor = 0;
    std::string characterName;
    std::int32_t charLevel = 0;
    std::int32_t Range = 0;
    // Which hand type, or which exact card triples, deploy the character.
    HandType handTypeAllowed = HandType::Nothing;
    std::int32_t minnionId = 0;
    std::int32_t minnionCount = 0;
    std::vector<std::vector<std::int32_t>> combination;
};

}  // namespace mavrel

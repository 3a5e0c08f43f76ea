#pragma once

#include <cstdint>

namespace mavrel {

// The kinds of chest; the values are the ones the chest kind texts map to.
enum class EChestType : std::int32_t {
    eChestTypeNone = 0,
    eChestTypeWooden = 1,
    eChestTypeCrown = 2,
    eChestTypeSilver = 3,
    eChestTypeGold = 4,
    eChestTypeMagical = 5,
    eChestTypeSuperMagical = 6,
    eChestTypeLegendary = 7,
    eChestTypeOffer = 8,
};

}  // namespace mavrel

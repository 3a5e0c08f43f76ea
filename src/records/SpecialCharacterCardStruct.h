#pragma once

#include "core/HandType.h"

#include <cstdint>
#include <vector>

namespace mavrel {

// A character bound to exact card triples, as the battle indexes them.
struct SpecialCharacterCardStruct {
    std::int32_t characterId = 0;
    std::vector<std::vector<std::int32_t>> cardIndexList;
    HandType handType = HandType::Nothing;
};

}  // namespace mavrel

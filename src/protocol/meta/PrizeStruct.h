#pragma once

#include "records/EChestType.h"

#include <cstdint>
#include <string>

namespace mavrel {

// One prize tier of a tournament.
struct PrizeStruct {
    std::string prizeName;
    EChestType chestType = EChestType::eChestTypeNone;
    std::int32_t winRequired = 0;
    std::int64_t gemsCount = 0;
    std::int32_t cardCount = 0;
    std::int32_t rareCount = 0;
    std::int32_t epicCount = 0;
};

}  // namespace mavrel

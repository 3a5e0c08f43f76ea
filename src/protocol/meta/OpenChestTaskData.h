#pragma once

#include "records/CardCharacter.h"
#include "records/ChestEnums.h"
#include "records/EChestType.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// What an opened, bought or offered chest gave.
struct OpenChestTaskData {
    Jid tableId;
    std::string coingained;
    std::string gemsGained = "0";
    std::vector<CardCharacter> charactor;
    ESlotType slotType = ESlotType::eSlotTypeFree;
    std::int32_t slotId = 0;
    // The player's gems afterwards; none when the reply gave no balance, so
    // the old balance stays.
    std::optional<std::int64_t> usergems;
    std::int64_t newDurationTime = 0;
    EChestType chestBoxType = EChestType::eChestTypeNone;
    std::int32_t newCharId = -1;
};

}  // namespace mavrel

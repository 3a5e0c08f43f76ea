#pragma once

#include "records/SpellType.h"

#include <cstdint>
#include <string>

namespace mavrel {

// A spell or a character the table granted a player.
struct SpellReceivedInfoStruct {
    // The element id again: a granted spell's element id is its spell type.
    SpellType spellType = SpellType::NONE;
    float receivedTime = 0;  // the push's dt / 1000
    float power = 0;
    std::string spell_Id;
    std::string playerId;
    std::int32_t serverSimulatedTimeDT = 0;  // not set by the push
    std::int32_t elementId = 0;
};

}  // namespace mavrel

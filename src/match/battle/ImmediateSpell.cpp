/*
 * Fills a spell from its placement and resets its screen mark and log key, so that one object can
 * serve a repeated card id; isGhost is left to the caller.
 */
#include "match/battle/ImmediateSpell.h"

#include "match/battle/CardId.h"

namespace mavrel {

void ImmediateSpell::Initialize(std::int64_t start, const SpellProperty& prop, std::int32_t laneId,
                                bool mine, const std::string& charid, std::int64_t deployed,
                                const std::string& displayName) {
    debugName = displayName;
    deployedTime = deployed;
    charID = charid;
    parsedCharId = ParseCardId(charid).value_or(0);
    spellProp = prop;
    startTime = start;
    isMe = mine;
    LaneId = laneId;
    isSpellUIDestroyed = false;
    logKey = 0xFFFFFFFFu;
}

}  // namespace mavrel

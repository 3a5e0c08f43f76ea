#pragma once

#include <cstdint>
#include <string>

#include "match/battle/GameConst.h"
#include "records/SpellType.h"

namespace mavrel {

// The spell parameters a spell object takes from its definition at spawn.
struct SpellProperty {
    std::int32_t laneCount = 0;  // never set: a spell takes its one lane
    std::int32_t duration = 0;   // ticks
    std::int32_t range = 0;      // milli-units
    std::int32_t Factor = 0;
    std::int32_t damage = 0;
    DeployType deployType = DeployType::IMMEDIATE;  // never set
    SpellType spellType = SpellType::NONE;
};

// A deployed spell. It holds no simulation state of its own: its effect is
// applied afresh at every active tick and taken back after it, so a
// roll-back needs nothing from it.
class ImmediateSpell {
public:
    void Initialize(std::int64_t startTime, const SpellProperty& prop, std::int32_t laneId,
                    bool isMe, const std::string& charid, std::int64_t deployedTime,
                    const std::string& displayName);

    bool isReadyToSpawn(std::int64_t t) const { return t >= startTime; }
    bool isSpellDestroyed(std::int64_t t) const { return t >= startTime + spellProp.duration; }
    bool isActive(std::int64_t t) const { return isReadyToSpawn(t) && !isSpellDestroyed(t); }
    SpellType getSpellType() const { return spellProp.spellType; }

    std::int64_t startTime = 0;
    std::int32_t LaneId = 0;
    SpellProperty spellProp;
    bool isMe = false;
    std::string charID;
    std::int64_t parsedCharId = 0;
    std::string debugName;
    std::int64_t deployedTime = 0;
    bool isGhost = false;
    bool isSpellUIDestroyed = false;  // the screen has been told the spell started
    // The state log's key for this spell's line; set on first use.
    std::uint32_t logKey = 0xFFFFFFFFu;
};

}  // namespace mavrel

#pragma once

#include "core/format/TimeParser.h"
#include "protocol/meta/ChestEnums.h"
#include "protocol/meta/EChestType.h"

#include <cstdint>
#include <string>

namespace mavrel {

// A remaining time in whole seconds as text, with the local clock's second
// (TimeParser::getCurrentTimeInSec) at which it was stored: the seconds left
// later are remaining + stamp - now.
class RemainingTime {
public:
    RemainingTime() : timeStampReceived(TimeParser::getCurrentTimeInSec()) {}

    const std::string& timeRemaining() const { return _timeRemaining; }
    // Stores the text and stamps it now.
    void setTimeRemaining(std::string seconds) {
        _timeRemaining = std::move(seconds);
        timeStampReceived = TimeParser::getCurrentTimeInSec();
    }
    // The stored seconds, at least 1: a text that is not a number counts as
    // a chest that is ready.
    std::int64_t NotificationDelay() const;

    std::string _timeRemaining = "0";
    std::int64_t timeStampReceived;
};

// One winner slot, and the chest won in a battle result.
struct ChestSlot : RemainingTime {
    EChestState GetChestState() const;
    void SetChestState(EChestState state);
    // Unlocking, with the timer restarted from its full duration now.
    void UnlockChest();
    EChestType GetChestType() const;

    std::string slot;
    std::string chestID;
    std::string displayName;
    std::string unlock_gems;
    std::string cardcount;
    std::string money;
    std::string arena;
    std::string unlockduration = "0";
    std::string lockstate;
    bool isAnimationRequired = false;
};

}  // namespace mavrel

#pragma once

#include "core/format/TimeParser.h"
#include "core/utils/Util.h"
#include "records/ChestEnums.h"
#include "records/EChestType.h"

#include <cstdint>
#include <iterator>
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
    // Defined with the chest tasks, which read numbers one way.
    std::int64_t NotificationDelay() const;

    std::string _timeRemaining = "0";
    std::int64_t timeStampReceived;
};

// One winner slot, and the chest won in a battle result.
struct ChestSlot : RemainingTime {
    EChestState GetChestState() const {
        if (lockstate == "locked")
            return EChestState::eChestStateLocked;
        if (lockstate == "unlocking")
            return EChestState::eChestStateUnlocking;
        if (lockstate == "opened")
            return EChestState::eChestStateOpen;
        return EChestState::eChestStateEmpty;
    }
    void SetChestState(EChestState state) {
        static constexpr const char* kStateTexts[] = {"none", "unlocking", "opened", "locked"};
        const auto i = static_cast<std::size_t>(state);
        if (i < std::size(kStateTexts))
            lockstate = kStateTexts[i];
    }
    // Unlocking, with the timer restarted from its full duration now.
    void UnlockChest() {
        SetChestState(EChestState::eChestStateUnlocking);
        setTimeRemaining(unlockduration);
    }
    EChestType GetChestType() const { return static_cast<EChestType>(Util::GetChestType(chestID)); }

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

#pragma once

#include <cstdint>

namespace mavrel {

// A winner slot's chest; on the wire "none", "unlocking", "opened", "locked".
enum class EChestState : std::int32_t {
    eChestStateEmpty = 0,
    eChestStateUnlocking = 1,
    eChestStateOpen = 2,
    eChestStateLocked = 3,
};

// Where an opened chest came from.
enum class ESlotType : std::int32_t {
    eSlotTypeFree = 0,
    eSlotTypeCrown = 1,
    eSlotTypeWinner = 2,
    eSlotTypeInapp = 3,
    eSlotTypeOffer = 4,
    eSlotTypeTournament = 5,
};

// The ids of the local notifications chests schedule (the daily bonus is
// scheduled elsewhere).
enum class ENotificationID : std::int32_t {
    eNotifIDFreeChest = 100,
    eNotifIDCrownChest = 101,
    eNotifIDWinChestAvailable = 102,
    eNotifIDWinChestForget = 103,
    eNotifIDDailyBonus = 111,
};

}  // namespace mavrel

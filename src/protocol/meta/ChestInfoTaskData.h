#pragma once

#include "protocol/meta/OpenChestTaskData.h"
#include "records/ChestSlot.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {

// The chest that refills on a timer.
struct FreeChestData : RemainingTime {
    // Its timer restarts with the duration the server sent.
    void OpenChestReceieved(const OpenChestTaskData& opened);

    std::string slot = "5";
    std::string chestID;
    std::string unlockduration = "0";
};

// The chest that fills with crowns won, then runs a timer.
struct CrownChestData : RemainingTime {
    void OpenChestReceieved(const OpenChestTaskData& opened);
    // One crown more, never past the maximum.
    void InreaseChestCount();

    std::string slot;
    std::string chestID;
    std::string current = "0";
    std::string max = "10";
    std::string unlockduration = "0";
};

// The player's chest state. The controller keeps the last one received and
// changes it on the main thread with the operations below; they schedule the
// chest notifications through LocalNotifications.
struct ChestInfoTaskData {
    using WinnerSlots = std::vector<std::pair<std::int32_t, ChestSlot>>;

    // The winner slot under that number; nullptr when there is none.
    ChestSlot* Winner(std::int32_t slot);
    // Appends the slot; false when the number is taken already.
    bool AddWinner(std::int32_t slot, ChestSlot chest);

    // Free, crown and every unlocking winner chest.
    void SetLocalNotifications() const;
    void UpdateChestUnlocking(std::string_view slotId);
    void OpenChestReceieved(const OpenChestTaskData& opened);
    // The chest won in a battle (nullptr when the result holds none) takes
    // its slot and is marked for the animation.
    void UpdateWinnerReceived(const ChestSlot* wonChest);

    Jid tableId;
    FreeChestData m_freeChestData;
    CrownChestData m_crownChestData;
    WinnerSlots m_gameWinChestData;
    std::map<std::string, std::string> chestMapData;
};

}  // namespace mavrel

/*
 * Keeps the player's chest state in step with chests being opened, unlocked and won, and schedules
 * the matching notifications. The free and crown chests are single members whose timers restart;
 * winner chests are pairs of slot number and chest that come and go. Slot numbers arrive as text
 * in some calls, and one that does not parse leaves the state as it was.
 */
#include "protocol/meta/ChestInfoTaskData.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "protocol/meta/LocalNotifications.h"

#include <algorithm>
#include <exception>

namespace mavrel {

namespace {
// Stores the duration twice: as the full length and as the time remaining, which setTimeRemaining
// also stamps with the current second. With 600 both texts become "600" and the countdown starts
// now.
void RestartTimer(RemainingTime& chest, std::string& unlockduration, std::int64_t duration) {
    unlockduration = std::to_string(duration);
    chest.setTimeRemaining(unlockduration);
}
}  // namespace

void FreeChestData::OpenChestReceieved(const OpenChestTaskData& opened) {
    RestartTimer(*this, unlockduration, opened.newDurationTime);
}

void CrownChestData::OpenChestReceieved(const OpenChestTaskData& opened) {
    RestartTimer(*this, unlockduration, opened.newDurationTime);
}

void CrownChestData::InreaseChestCount() {
    try {
        // Both counts are texts and are parsed before anything is assigned, so a bad current or
        // max leaves the count alone. With max "10", a current of "9" becomes "10" and stays there
        // on the next call.
        const std::int64_t now = ProtocolText::StrictInt64(current);
        if (now < ProtocolText::StrictInt64(max))
            current = std::to_string(now + 1);
    } catch (const std::exception& e) {
        Log::Errorf("crown chest count not changed: {}", e.what());
    }
}

// The pointer leads into the vector, so do not keep it across a call that adds or removes a winner
// chest.
ChestSlot* ChestInfoTaskData::Winner(std::int32_t slot) {
    auto it = std::find_if(m_gameWinChestData.begin(), m_gameWinChestData.end(),
                           [slot](const auto& entry) { return entry.first == slot; });
    return it != m_gameWinChestData.end() ? &it->second : nullptr;
}

bool ChestInfoTaskData::AddWinner(std::int32_t slot, ChestSlot chest) {
    // Keeps slot numbers unique; Winner returns the first match and would never reach a duplicate.
    if (Winner(slot) != nullptr)
        return false;
    m_gameWinChestData.emplace_back(slot, std::move(chest));
    return true;
}

void ChestInfoTaskData::SetLocalNotifications() const {
    // The delay is the time as stored, without subtracting what has passed since its stamp, so it
    // is accurate only soon after the time was set.
    LocalNotifications::Schedule(m_freeChestData.NotificationDelay(),
                                 LocalNotificationMessages::MSG_FREE_CHEST_AVAILABLE, "Free Chest",
                                 ENotificationID::eNotifIDFreeChest);
    LocalNotifications::Schedule(m_crownChestData.NotificationDelay(),
                                 LocalNotificationMessages::MSG_CROWN_CHEST_AVAILABLE,
                                 "Crown Chest", ENotificationID::eNotifIDCrownChest);
    // All winner slots share one id: the last unlocking slot is the one kept.
    for (const auto& [slot, chest] : m_gameWinChestData) {
        if (chest.GetChestState() == EChestState::eChestStateUnlocking)
            LocalNotifications::Schedule(chest.NotificationDelay(),
                                         LocalNotificationMessages::MSG_WIN_CHEST_AVAILABLE,
                                         "Win Chest", ENotificationID::eNotifIDWinChestAvailable);
    }
}

void ChestInfoTaskData::UpdateChestUnlocking(std::string_view slotId) {
    std::int32_t slot = 0;
    try {
        slot = ProtocolText::StrictInt32(slotId);
    } catch (const std::exception&) {
        return;
    }
    // A number that no winner chest holds is ignored, like a text that is not a number.
    if (ChestSlot* chest = Winner(slot))
        chest->UnlockChest();
}

void ChestInfoTaskData::OpenChestReceieved(const OpenChestTaskData& opened) {
    // Only the winner case uses slotId: the opened chest is removed and its number becomes free
    // again, while the crown and free chests stay and restart their timers. Other slot types
    // change nothing.
    switch (opened.slotType) {
        case ESlotType::eSlotTypeWinner:
            std::erase_if(m_gameWinChestData,
                          [&](const auto& entry) { return entry.first == opened.slotId; });
            break;
        case ESlotType::eSlotTypeCrown:
            m_crownChestData.OpenChestReceieved(opened);
            break;
        case ESlotType::eSlotTypeFree:
            m_freeChestData.OpenChestReceieved(opened);
            break;
        default:
            break;
    }
}

void ChestInfoTaskData::UpdateWinnerReceived(const ChestSlot* wonChest) {
    if (wonChest == nullptr)
        return;
    std::int32_t slot = 0;
    try {
        slot = ProtocolText::StrictInt32(wonChest->slot);
    } catch (const std::exception&) {
        return;
    }
    // Clears the slot first, so the won chest replaces an earlier one instead of doubling its
    // number. wonChest must not point into this vector, since the erase could destroy or shift the
    // chest before it is copied.
    std::erase_if(m_gameWinChestData, [slot](const auto& entry) { return entry.first == slot; });
    ChestSlot& added = m_gameWinChestData.emplace_back(slot, *wonChest).second;
    added.isAnimationRequired = true;
    // The chest just added is counted too. The reminder is scheduled only when no winner chest is
    // unlocking.
    const bool unlocking =
        std::any_of(m_gameWinChestData.begin(), m_gameWinChestData.end(), [](const auto& entry) {
            return entry.second.GetChestState() == EChestState::eChestStateUnlocking;
        });
    if (!unlocking)
        LocalNotifications::Schedule(3600, LocalNotificationMessages::MSG_FORGET_TO_UNLOCK_CHEST,
                                     "Crown Chest", ENotificationID::eNotifIDWinChestForget);
}

}  // namespace mavrel

#include "protocol/meta/ChestSlot.h"

#include "core/utils/Util.h"
#include "protocol/ProtocolText.h"

#include <algorithm>

namespace mavrel {

namespace {
constexpr const char* kStateTexts[] = {"none", "unlocking", "opened", "locked"};
}  // namespace

std::int64_t RemainingTime::NotificationDelay() const {
    return std::max<std::int64_t>(1, ProtocolText::LenientInt64(_timeRemaining));
}

EChestState ChestSlot::GetChestState() const {
    if (lockstate == "locked")
        return EChestState::eChestStateLocked;
    if (lockstate == "unlocking")
        return EChestState::eChestStateUnlocking;
    if (lockstate == "opened")
        return EChestState::eChestStateOpen;
    return EChestState::eChestStateEmpty;
}

void ChestSlot::SetChestState(EChestState state) {
    const auto i = static_cast<std::size_t>(state);
    if (i < std::size(kStateTexts))
        lockstate = kStateTexts[i];
}

void ChestSlot::UnlockChest() {
    SetChestState(EChestState::eChestStateUnlocking);
    setTimeRemaining(unlockduration);
}

EChestType ChestSlot::GetChestType() const {
    return static_cast<EChestType>(Util::GetChestType(chestID));
}

}  // namespace mavrel

#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/ChestEnums.h"
#include "records/EChestType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class DisplayGemsTimer;

// The popup a tap on a win-chest slot opens: the chest's name, picture,
// coins and cards, and the one offer that fits the slot: start the unlock,
// open now with gems while it unlocks (the price falls with the countdown),
// or open with gems while another chest unlocks. It sends the request and
// closes; the server's reply moves the slot. Lives in the popup host and is
// reused for every slot.
class WinningChestInfoDialog : public engine::Component {
public:
    engine::Ref<engine::Label> chestName;
    engine::Ref<engine::Label> coin;
    engine::Ref<engine::Label> cards;
    engine::Ref<engine::Label> unlockTime;
    engine::Ref<engine::Label> timeRemainingText;
    engine::Ref<engine::Label> gemsOpen;
    engine::Ref<engine::Label> gemsUnlock;
    engine::Ref<engine::Image> chestBoxImg;
    engine::Ref<engine::GameObject> startUnlock;
    engine::Ref<engine::GameObject> openNow;
    engine::Ref<engine::GameObject> stillUnlocking;

    ESlotType identifire = ESlotType::eSlotTypeWinner;
    EChestType chestType = EChestType::eChestTypeNone;
    std::string m_slotID;
    std::int32_t noOfgemsToUnlock = 0;
    std::string timeRemaining;
    EChestState unlockSate = EChestState::eChestStateEmpty;
    DisplayGemsTimer* m_timerObj = nullptr;

    void fillDataStartUnlocking(const std::string& time, const std::string& card,
                                const std::string& coinText, const std::string& slotId,
                                ESlotType slotType, EChestType type, const std::string& displayName,
                                std::int32_t gems, EChestState chestState);
    // `time` none: the server has not said how long is left, so the full
    // price shows and nothing counts down.
    void fillDataOpenNow(std::int32_t gems, std::optional<double> time,
                         std::int64_t chestUnlockDuration, const std::string& card,
                         const std::string& coinText, const std::string& slotId, ESlotType slotType,
                         EChestType type, const std::string& displayName, EChestState chestState);
    void fillDataStillUnlocking(std::int32_t gems, const std::string& card,
                                const std::string& coinText, const std::string& slotId,
                                ESlotType slotType, EChestType type, const std::string& displayName,
                                EChestState chestState, std::int64_t time);
    void onUnlockChestClick();
    void onOpenNowClick();
    void closePanel();
    void TimeUP() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(const std::string& card, const std::string& coinText, const std::string& slotId,
              ESlotType slotType, EChestType type, const std::string& displayName,
              EChestState chestState, const engine::Ref<engine::GameObject>& form);
    std::string Arena() const;
};

}  // namespace mavrel

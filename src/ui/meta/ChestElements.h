#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/ChestEnums.h"
#include "records/EChestType.h"
#include "ui/meta/MetaWidgets.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace mavrel::engine {
class Button;
class Image;
class Label;
class TweenScale;
}  // namespace mavrel::engine

namespace mavrel {

class ChestBoxes;
class DisplayGemsTimer;
class DisplayTimer;
struct ChestSlot;
struct CrownChestData;
struct FreeChestData;
struct OpenChestTaskData;

using ChestNameMap = std::map<std::string, std::string>;

// The pulse of an open chest in its slot.
class ChestBoxAnimator : public engine::Component {
public:
    EChestState chestState = EChestState::eChestStateEmpty;
    engine::Ref<engine::TweenScale> scaleTween;

    void setChestState(EChestState state);
};

// One win-chest slot of the chest row: shows its chest's state and
// countdown, and on a tap opens the chest or the win-chest dialog. The
// server's state wins at every fill; between fills the slot follows the
// unlock reply, its countdown and the open result.
class chestElement : public engine::Component {
public:
    std::string slotId;
    std::string name;
    EChestState chestState = EChestState::eChestStateEmpty;
    EChestType chestType = EChestType::eChestTypeNone;
    // Seconds left at the receive stamp; none while the server has not said
    // (a "-" or empty text).
    std::optional<std::int64_t> timeRemaining;
    std::int64_t m_timeDataReceived = 0;
    std::int64_t unlockDuration = 0;
    std::int32_t noOfgemsToUnlock = 0;
    std::string cardCount;
    std::string coins;

    engine::Ref<engine::GameObject> lockedChestImg;
    engine::Ref<engine::GameObject> unlockingChestImg;
    engine::Ref<engine::GameObject> openChestImg;
    engine::Ref<engine::GameObject> SlotText;
    engine::Ref<engine::Label> unlocktime;
    engine::Ref<engine::Label> timeRemainingText;
    engine::Ref<engine::Label> gemsText;
    // The chest's name over its picture, as the free and crown chests have.
    engine::Ref<engine::Label> chestName;
    // The gem icon with gemsText: shown while the price to open now counts.
    engine::Ref<engine::GameObject> gemsRow;
    engine::Ref<engine::Button> tapControl;
    engine::Ref<ChestBoxAnimator> chestBoxAnim;
    DisplayGemsTimer* m_timerObj = nullptr;

    void setWinChests(const ChestSlot& chest, const ChestNameMap& map);
    void UpdateUI();
    void onUnlockChestClick();
    void OpenChest(const std::string& slotID, const std::string& slotType);
    void OnClickWinnerChest();
    void OnUnlockSuccessHandler(const std::string& unlockedSlot);
    void OpenChestReceieved();
    void TimeUP();
    void deactivateAllChestChild();
    void resetChestState() { deactivateAllChestChild(); }
    EChestState getchestState() const { return chestState; }
    void UndoOpenChest() {}
    // The seconds the countdown shows now; none when unknown.
    std::optional<double> RemainingNow() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    ChestBoxes* Row() const;
    void SetStateAndPulse(EChestState state);

    engine::Ref<ChestBoxes> chestbox;
    bool started_ = false;
    meta::Subscription unlockReply_;
};

// The free chest: ready when its timer ends, opened for nothing.
class FreeChestElement : public engine::Component {
public:
    std::string m_slotId;
    std::string chestNameStr;
    std::int64_t m_timeRemaining = 0;
    std::int64_t m_timeDataReceived = 0;

    engine::Ref<engine::Label> chestName;
    engine::Ref<engine::GameObject> m_dullImage;
    engine::Ref<engine::GameObject> openChest;
    engine::Ref<engine::Label> m_openText;
    engine::Ref<engine::Label> m_unlockTimeText;
    DisplayTimer* m_timerObj = nullptr;

    void setFreeChest(const FreeChestData& data, const ChestNameMap& map);
    void UpdateUI();
    void onUnlockChestClick();
    void OnClickFreeChest() { OpenChest(m_slotId, "0"); }
    void OpenChest(const std::string& slotID, const std::string& slotType);
    void setTimesUp();
    void TimeUP() { setTimesUp(); }
    void OpenChestReceieved(const OpenChestTaskData& result);
    void UndoOpenChest() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// The crown chest: fills with the crowns won, then opens; after an open its
// timer runs before crowns count again.
class CrownChestElement : public engine::Component {
public:
    std::string m_slotId;
    std::string chestNameStr;
    std::int64_t m_timeRemaining = 0;
    std::int64_t m_timeDataReceived = 0;
    std::int32_t m_wonChest = 0;
    std::int32_t m_totalChest = 0;

    engine::Ref<engine::Label> chestName;
    engine::Ref<engine::GameObject> m_dullImage;
    engine::Ref<engine::GameObject> openCrown;
    engine::Ref<engine::GameObject> openCrownAnimation;
    engine::Ref<engine::GameObject> openText;
    engine::Ref<engine::GameObject> m_crownBarBase;
    engine::Ref<engine::Image> m_fillAmount;
    engine::Ref<engine::Label> m_CrownWonText;
    engine::Ref<engine::Label> m_timerText;
    DisplayTimer* m_timerObj = nullptr;

    void setCrownChest(const CrownChestData& data, const ChestNameMap& map);
    void UpdateUI();
    void onUnlockChestClick();
    void OnClickCrownChest();
    void OpenChest(const std::string& slotID, const std::string& slotType);
    void UpdateCrownData();
    void setTimesUp();
    void TimeUP();
    void OpenChestReceieved(const OpenChestTaskData& result);
    void deactivateAll();
    void UndoOpenChest() {}
    void updateCrownChestAvaialable(int) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    meta::Subscription crownUpdate_;
};

}  // namespace mavrel

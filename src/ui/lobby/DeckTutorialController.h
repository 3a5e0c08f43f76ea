#pragma once

#include "ui/lobby/DeckTutorialBase.h"

namespace mavrel {

// The change tutorial: from the deck button to the default tile of the new
// card's hand, to the card-class popup's Change button and to making a card
// the default.
class DeckTutorialController : public DeckTutorialBase {
public:
    enum class DeckTutorialEvent {
        MESSAGE_OK = 0,
        MESSAGE_CONTINUE_PLAYING = 1,
        DECK_CLICK = 2,
        TRAIL_BTN_CLICK = 3,
        CHANGE_BTN_CLICK = 4,
        MAKE_DEFAULT_CARD = 5,
    };

    engine::Ref<engine::GameObject> changeBtnClickParent;
    engine::Ref<engine::GameObject> makeDefaultCardParent;
    engine::Ref<engine::GameObject> changeBtn;

    void OnChangeBtnClicked() { setNextEvent(); }

protected:
    void addQueuEvents() override;
    void ShowStep(int step) override;
    void disableAllEvents() override;
    void KeepHintsOnControls() override;
};

// The upgrade tutorial: from the deck button to the default tile of the
// card's hand, to the popup's Info/Upgrade button and to the detail's
// upgrade button, where it ends.
class DeckCharUpgradeTutorialController : public DeckTutorialBase {
public:
    enum class DeckTutorialCharUpEvent {
        MESSAGE_OK = 0,
        MESSAGE_CONTINUE_PLAYING = 1,
        DECK_CLICK = 2,
        TRAIL_BTN_CLICK = 3,
        INFO_BTN_CLICK = 4,
        UPGRADE_BTN_CLICK = 5,
    };

    engine::Ref<engine::GameObject> infoBtnClickParent;
    engine::Ref<engine::GameObject> upgradeCardParent;
    engine::Ref<engine::GameObject> infoBtn;
    engine::Ref<engine::GameObject> upgradeBtn;

    void OnInfoBtnClicked() { setNextEvent(); }
    void OnUpgradeBtnClicked();

protected:
    void addQueuEvents() override;
    void ShowStep(int step) override;
    void disableAllEvents() override;
    void KeepHintsOnControls() override;
};

}  // namespace mavrel

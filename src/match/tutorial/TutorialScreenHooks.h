#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/battle/BattleScreenServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mavrel {

class GamePlayUIScreen;
class PlayerUIScript;
class TutorialCardSlot;
class TutorialUI;

// Joins the battle screen's tutorial calls to the tutorial overlay: the
// screen names card slots by their place in its row, the overlay points its
// hand at the slot itself. It sits on an object that stays active for the
// whole battle scene (the overlay is inactive until a tutorial battle
// starts, and the first step may reach the screen before that) and is the
// screen's tutorial hooks while it lives.
//
// Main thread only.
class TutorialScreenHooks : public engine::Component, public BattleTutorialHooks {
public:
    TutorialScreenHooks();
    ~TutorialScreenHooks() override;

    void attach(TutorialUI& overlay, GamePlayUIScreen& screen);

    bool isShaduShown() override;
    std::int32_t getCardToBeSelectedIndex() override;
    void setHandAnim(std::int32_t slot) override;
    void setHandToDeployCharacter(std::int32_t elementId) override;
    void disableHandAnim(bool afterDeploy) override;
    void OnShowCardInfoClicked() override;
    void OnScreenTouched() override;
    void OnMyCharScored() override;
    void showWelcomeNote(const TutorialEventStruct& step) override;
    void showAim(const TutorialEventStruct& step) override;
    void SpellLearn(const TutorialEventStruct& step) override;
    void TutorialEnd(const TutorialEventStruct& step) override;
    void OpenCards(const TutorialEventStruct& step) override;
    void SelectCards(const TutorialEventStruct& step, std::int32_t slot) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    class Slot;
    TutorialUI* Overlay() const;
    // The overlay's view of the screen's slot at `index`, or nullptr.
    TutorialCardSlot* SlotAt(std::int32_t index);
    void Unregister();

    engine::Ref<TutorialUI> overlay_;
    engine::Ref<GamePlayUIScreen> screen_;
    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace mavrel

#pragma once

#include "records/TutorialEventStruct.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// What the battle screen asks of the application shell. With none
// registered (Seam<BattleScreenShell>) the screen uses the running shell,
// MainApplication::mApp.
class BattleScreenShell {
public:
    virtual ~BattleScreenShell() = default;

    virtual bool isDialogShown() = 0;
    virtual void showToast(const std::string& message) = 0;
    virtual void showExitDialog() = 0;
    virtual void checkIfSwitchToMainScene(bool isForceUpdate, bool showNoConnectionDialog) = 0;
    virtual void hideRematchNotification() = 0;
    // The main menu's match-making invite screen, when it is up.
    virtual void hideMatchMakingInvite() = 0;
    // PNG or JPEG bytes as a sprite over a whole texture.
    virtual std::shared_ptr<engine::Sprite> spriteFromBytes(
        const std::vector<std::uint8_t>& bytes) = 0;
};

// The tutorial overlay as the battle screen drives it. The overlay registers
// itself (Seam<BattleTutorialHooks>) while it lives; without it the tutorial
// calls are skipped.
class BattleTutorialHooks {
public:
    virtual ~BattleTutorialHooks() = default;

    virtual void m_update() {}
    virtual bool isShaduShown() { return false; }
    // The card the tutorial wants tapped next.
    virtual std::int32_t getCardToBeSelectedIndex() { return -11; }
    // Points at the card slot (0-based; -1 none).
    virtual void setHandAnim(std::int32_t slot) { (void)slot; }
    virtual void setHandToDeployCharacter(std::int32_t elementId) { (void)elementId; }
    virtual void disableHandAnim(bool afterDeploy) { (void)afterDeploy; }
    virtual void OnShowCardInfoClicked() {}
    virtual void OnScreenTouched() {}
    virtual void OnMyCharScored() {}
    virtual void showWelcomeNote(const TutorialEventStruct& step) { (void)step; }
    virtual void showAim(const TutorialEventStruct& step) { (void)step; }
    virtual void SpellLearn(const TutorialEventStruct& step) { (void)step; }
    virtual void TutorialEnd(const TutorialEventStruct& step) { (void)step; }
    virtual void OpenCards(const TutorialEventStruct& step) { (void)step; }
    virtual void SelectCards(const TutorialEventStruct& step, std::int32_t slot) {
        (void)step;
        (void)slot;
    }
    // The hint emitter of the overlay, switched off by the battle screen.
    virtual bool HintEmitting() { return false; }
    virtual void StopHint() {}
};

BattleScreenShell& ScreenShell();
BattleTutorialHooks* TutorialHooks();

}  // namespace mavrel

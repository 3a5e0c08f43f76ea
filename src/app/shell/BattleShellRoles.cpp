/*
 * Connects the shell's network overlay and card panel roles to the running battle. The object
 * registers itself for both roles when built, then looks up the battle controller and screen
 * afresh on each call, so it holds no pointer to either that could go stale.
 */
#include "app/shell/BattleShellRoles.h"

#include "app/Seam.h"
#include "match/game/GameManager.h"
#include "ui/battle/GamePlayUIScreen.h"

namespace mavrel {

namespace {

// Null both when no screen is registered and when the registered one is not a GamePlayUIScreen, so
// callers test the result once.
GamePlayUIScreen* Screen() {
    return dynamic_cast<GamePlayUIScreen*>(GamePlayUI::Instance());
}

}  // namespace

BattleShellRoles::BattleShellRoles() {
    Seam<BattleNetworkOverlay>::Register(this);
    Seam<BattleCardPanel>::Register(this);
}

BattleShellRoles::~BattleShellRoles() {
    Unregister();
}

// Runs from OnDestroy and again from the destructor. Comparing with this first makes the second
// run harmless and leaves a role alone once another object has taken it.
void BattleShellRoles::Unregister() {
    if (Seam<BattleNetworkOverlay>::Instance() == this)
        Seam<BattleNetworkOverlay>::Register(nullptr);
    if (Seam<BattleCardPanel>::Instance() == this)
        Seam<BattleCardPanel>::Register(nullptr);
}

void BattleShellRoles::showNetworkLoading(const std::string& message) {
    // The battle waits behind the overlay until the server has answered.
    if (auto* manager = GameManager::Instance())
        manager->changeState(GameState::PAUSE);
    if (auto* screen = GamePlayUI::Instance())
        screen->showNetworkLoading(message, true);
}

void BattleShellRoles::disabelNetworkLoading() {
    if (auto* screen = GamePlayUI::Instance())
        screen->disabelNetworkLaoding();
}

bool BattleShellRoles::isCardInfoPanelActivated() {
    auto* screen = Screen();
    return screen != nullptr && screen->isCardInfoPanelActivated();
}

void BattleShellRoles::OnCardPanelCloseBtnClick() {
    if (auto* screen = Screen())
        screen->OnCardPanelCloseBtnClick();
}

}  // namespace mavrel

#include "ui/meta/MatchMakingController.h"

#include "app/Seam.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/meta/MatchMakingScreen.h"

namespace mavrel::matchmaking {

void MatchMakingController::OnCreate() {
    Seam<mavrel::MatchMakingScreen>::Register(this);
}

void MatchMakingController::OnDestroy() {
    if (Seam<mavrel::MatchMakingScreen>::Instance() == this)
        Seam<mavrel::MatchMakingScreen>::Register(nullptr);
}

void MatchMakingController::enableMatchMaking(bool isPrivate) {
    Object().SetActive(true);
    if (auto* tournament = Seam<TournamentPanel>::Instance())
        tournament->DeactivatePanel();
    auto* screen = Screen();
    if (screen == nullptr)
        return;
    screen->Object().SetActive(true);
    if (isPrivate)
        screen->joinPrivateTable();
    else
        screen->joinPublicTable();
}

void MatchMakingController::DeactivatePanel() {
    if (auto* screen = Screen(); screen != nullptr && screen->Object().ActiveInHierarchy())
        screen->DeactivatePanel();
    if (auto* tournament = Seam<TournamentPanel>::Instance();
        tournament != nullptr && tournament->IsPanelActive())
        tournament->DeactivatePanel();
}

void MatchMakingController::HideScreen() {
    if (auto* screen = Screen())
        screen->Object().SetActive(false);
}

void MatchMakingController::KeepAcrossScenes() {
    auto* root = &Object();
    while (root->Parent() != nullptr)
        root = root->Parent();
    GetEngine().KeepAlive(*root);
}

}  // namespace mavrel::matchmaking

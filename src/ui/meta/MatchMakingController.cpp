/*
 * Opens and closes the match-making screen and the tournament panel, and publishes itself and the
 * panel through Seam slots while it lives. Opening activates the canvas, dismisses the tournament
 * panel and only then shows the screen and puts it in private or public mode. Closing reaches a
 * part only if it is showing.
 */
#include "ui/meta/MatchMakingController.h"

#include "app/Seam.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/meta/MatchMakingScreen.h"

namespace mavrel::matchmaking {

void MatchMakingController::OnCreate() {
    Seam<mavrel::MatchMakingScreen>::Register(this);
    // The panel stays hidden until it is opened, so it cannot register
    // itself before the home panel, a deep link or the back key asks for it.
    if (auto* tournament = tournamentScript.Get()) {
        tournamentRegistered_ = tournament;
        Seam<TournamentPanel>::Register(tournament);
    }
}

void MatchMakingController::OnDestroy() {
    // The slot is cleared only while it still holds this object, so a controller registered later
    // keeps its place when this one is destroyed.
    if (Seam<mavrel::MatchMakingScreen>::Instance() == this)
        Seam<mavrel::MatchMakingScreen>::Register(nullptr);
    if (tournamentRegistered_ != nullptr &&
        Seam<TournamentPanel>::Instance() == tournamentRegistered_)
        Seam<TournamentPanel>::Register(nullptr);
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
    // Climbs to the topmost ancestor, so the whole tree around this canvas is kept.
    while (root->Parent() != nullptr)
        root = root->Parent();
    GetEngine().KeepAlive(*root);
}

}  // namespace mavrel::matchmaking

#pragma once

#include "app/Screens.h"
#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/meta/TournamentController.h"

namespace mavrel::matchmaking {

class MatchMakingScreen;

// The match-making canvas's controller: opens the search or the private
// table screen, and closes it or the tournament panel it also holds. It is
// the shell's match-making controller and, while it lives, the controller's
// view of match making (Seam<mavrel::MatchMakingScreen>).
class MatchMakingController : public engine::Component,
                              public MatchMakingCanvas,
                              public mavrel::MatchMakingScreen {
public:
    // Inside this class the plain name is the controller's interface.
    engine::Ref<matchmaking::MatchMakingScreen> matchMakingScript_;
    // The tournament panel, on this canvas so that it outlives the lobby
    // and the battle scene's back key still finds it.
    engine::Ref<TournamentController> tournamentScript;

    void enableMatchMaking(bool isPrivate) override;
    void DeactivatePanel() override;
    void HideScreen() override;
    void KeepAcrossScenes() override;
    mavrel::MatchMakingScreen* matchMakingScript() override { return this; }
    matchmaking::MatchMakingScreen* Screen() const { return matchMakingScript_.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Compared, never called: the panel may be gone before this.
    TournamentPanel* tournamentRegistered_ = nullptr;
};

}  // namespace mavrel::matchmaking

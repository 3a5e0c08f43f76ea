#pragma once

#include "match/session/MatchScreens.h"

namespace mavrel {

// The match's view of the battle scene and the shell: it finds the live game
// view controller and forwards the rest to the registered Shell. The program
// registers one (Seam<MatchScreens>) for the run.
class GameViewScreens final : public MatchScreens {
public:
    bool HasGameViewController() override;
    void setZolviGame(const std::shared_ptr<ZolviDemoGame>& game) override;
    void hideRematchNotification() override;
    // This client has no scene of its own for loading: the lobby scene opens
    // on its loading panel instead.
    void loadLoadingScene() override;
    // The desktop has no action bar; the notice is logged.
    void showActionBarNotification(const std::string& tableId, const std::string& message,
                                   const std::vector<std::uint8_t>& image) override;
};

}  // namespace mavrel

#pragma once

#include "app/Seam.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class ZolviDemoGame;

// What the match needs of the shell, the scenes and the platform beyond the
// controller's Shell: the game view controller while a battle scene runs,
// the rematch notification, the loading scene and the action-bar notice.
// The shell registers it (Seam<MatchScreens>); tests register a fake.
class MatchScreens {
public:
    virtual ~MatchScreens() = default;

    // True while the battle scene's game view controller exists.
    virtual bool HasGameViewController() = 0;
    // Hands the new match to the game view controller.
    virtual void setZolviGame(const std::shared_ptr<ZolviDemoGame>& game) = 0;
    virtual void hideRematchNotification() = 0;
    // Loads the scene "Loading" (after a rematch the lobby opens on the
    // loading panel).
    virtual void loadLoadingScene() = 0;
    // The platform's notice while the application runs in the background.
    virtual void showActionBarNotification(const std::string& tableId, const std::string& message,
                                           const std::vector<std::uint8_t>& image) = 0;
};

inline MatchScreens* MatchScreensInstance() {
    return Seam<MatchScreens>::Instance();
}

}  // namespace mavrel

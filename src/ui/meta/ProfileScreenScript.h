#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <optional>
#include <string>

namespace mavrel {

class CurrentUser;

// The profile popup: the player's statistics from the current user record,
// read again at every opening.
class ProfileScreenScript : public engine::Component {
public:
    engine::Ref<engine::Label> cardsUnlock;
    engine::Ref<engine::Label> winRatio;
    engine::Ref<engine::Label> winStreak;
    engine::Ref<engine::Label> totalWinnings;
    engine::Ref<engine::Label> trailPercentage;
    engine::Ref<engine::Label> challengeWin;
    engine::Ref<engine::Label> challengeLost;
    // Whose statistics they are: his name as the lobby writes it and his
    // picture (his stand-in while it is the default one).
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Image> avatar;

    void SetValues();
    void OnCrossButtonClicked();

    // Wins per games as whole percent, truncated; none without a game.
    static std::optional<std::string> WinRatioText(int wins, int games);

protected:
    void OnEnable() override { SetValues(); }
    void OnDisable() override { OnCrossButtonClicked(); }
};

}  // namespace mavrel

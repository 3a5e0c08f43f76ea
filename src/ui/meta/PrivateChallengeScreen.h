#pragma once

#include <memory>
#include <string>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// What the friends challenge list asks of the match-making screen that holds
// it in its private-challenge mode. The match-making screen implements it.
class PrivateChallengeScreen {
public:
    virtual ~PrivateChallengeScreen() = default;

    // The private table the screen created; empty until the server made it.
    virtual std::string PrivateTableId() = 0;
    // Shows the friend as the opponent and hides the invite screen.
    virtual void onOpponentSelected(std::shared_ptr<engine::Sprite> picture,
                                    const std::string& name) = 0;
    // Hides the screen's invite screen object.
    virtual void HideInviteScreen() = 0;
};

}  // namespace mavrel

#pragma once

namespace mavrel {

// The match-making screen, as the table handlers drive it.
class MatchMakingScreen {
public:
    virtual ~MatchMakingScreen() = default;

    virtual void enableMatchMaking(bool isPrivate) = 0;
    virtual void DeactivatePanel() = 0;
};

}  // namespace mavrel

#pragma once

#include <string>

namespace mavrel {

// The match-making screen, as the table handlers drive it.
class MatchMakingScreen {
public:
    virtual ~MatchMakingScreen() = default;

    virtual void enableMatchMaking(bool isPrivate) = 0;
    virtual void DeactivatePanel() = 0;
    // Deactivates the match-making screen's own object.
    virtual void HideScreen() {}
    // Marks the match-making canvas's object to survive scene changes.
    virtual void KeepAcrossScenes() {}
};

// The main menu's centre panel and its pop-ups, as the table and battle
// handlers drive them.
class MainMenuScreen {
public:
    virtual ~MainMenuScreen() = default;

    // Keeps the game-controller object, starts the battle-scene load and
    // shows the match-making screen, to play the inviting player.
    virtual void changeScene(const std::string& /*playerId*/) {}
    // Closes the open pop-up screen.
    virtual void closePopUp() {}
};

}  // namespace mavrel

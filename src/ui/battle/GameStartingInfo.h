#pragma once

#include <cstdint>
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// The start panel: both players' names, pictures, trophies and wins of the
// rematch series, and the message the server gives the player at the start.
class GameStartingInfo : public engine::Component {
public:
    bool isStartCalled = false;
    engine::Ref<engine::Image> myPlayerImage, opponentPlayerImage;
    engine::Ref<engine::Label> myWinScoreText, opponentWinScoreText, myNameText, opponentNameText,
        messageText, myTrophiesCount, opponentTrophiesCount;
    engine::Ref<engine::GameObject> myTrophyGo, oppTrophyGo;
    std::string myNameStr, opponentNameStr, myWinScoreStr, opponentWinScoreStr, messageStr,
        myTrophiesCountStr, opponentTrophiesCountStr;

    void setMessage(const std::string& msg);
    void setValuesToUI();
    void setMyImage();
    void setOpponentImage();
    void deactivePlayerMessage();
    void OnCrossClicked();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTrophiesFromPlayers();
    std::uint64_t cancelRematch_ = 0;
};

// One row of the result screen's usage table.
class ResultCardPlayedScript : public engine::Component {
public:
    engine::Ref<engine::Label> hand_Name, usedCount_my, usedCount_opp;
    engine::Ref<engine::Image> selectedChar;
};

}  // namespace mavrel

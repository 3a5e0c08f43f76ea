#include "match/session/RunningMatchOfModel.h"

#include "match/game/GamePlayUI.h"
#include "match/session/ZolviDemoGame.h"

namespace mavrel {
namespace {

std::shared_ptr<ZolviGamePlayer> Opponent() {
    auto game = ZolviDemoGame::getInstance();
    return game ? game->OpponentPlayer() : nullptr;
}

}  // namespace

// The report keeps the picture the player saw during the battle, which may be
// a downloaded or rematch picture the contact never held.
std::shared_ptr<engine::Sprite> RunningMatchOfModel::opponentPlayerSprite() {
    GamePlayUI* screen = GamePlayUI::Instance();
    return screen ? screen->shownOpponentSprite() : nullptr;
}

std::string RunningMatchOfModel::OpponentName() {
    auto opponent = Opponent();
    return opponent && opponent->contact ? opponent->contact->FriendName() : std::string();
}

std::int64_t RunningMatchOfModel::MyTotalChips() {
    auto game = ZolviDemoGame::getInstance();
    auto me = game ? game->myPlayer() : nullptr;
    return me ? me->getTotalChips() : 0;
}

std::int64_t RunningMatchOfModel::OpponentTotalChips() {
    auto opponent = Opponent();
    return opponent ? opponent->getTotalChips() : 0;
}

}  // namespace mavrel

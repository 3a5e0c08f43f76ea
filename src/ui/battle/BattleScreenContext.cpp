#include "ui/battle/BattleScreenContext.h"

#include "core/CurrentSession.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "match/view/ZolviGameViewController.h"

namespace mavrel::battlescreen {

GameManager* Manager() {
    return GameManager::Instance();
}

ZolviGamePlayer* OwnCopy() {
    GameManager* manager = Manager();
    // The controller hands out its copy read-only; the copy itself is the
    // battle's own object, which the screen's purchases are meant to change.
    return manager != nullptr ? const_cast<ZolviGamePlayer*>(manager->myInfo()) : nullptr;
}

const ZolviGamePlayer* OpponentCopy() {
    GameManager* manager = Manager();
    return manager != nullptr ? manager->opponentInfo() : nullptr;
}

std::shared_ptr<ZolviDemoGame> Model() {
    return ZolviDemoGame::getInstance();
}

ZolviGameViewController* ViewController() {
    return ZolviGameViewController::getInstance();
}

bool IsTutorial() {
    auto* view = ViewController();
    return view != nullptr && view->game() &&
           view->game()->getGameState() == ZolviGameState::GAMESTATE_TUTORIAL;
}

CurrentUser* User() {
    CurrentSession* session = CurrentSession::Instance();
    return session != nullptr ? session->GetCurrentUser() : nullptr;
}

bool IsCurrentUser(std::string_view address) {
    CurrentSession* session = CurrentSession::Instance();
    return session != nullptr && session->isCurrentUser(address);
}

void EndBattle() {
    if (GameManager* manager = Manager())
        const_cast<LaneBattle&>(manager->battle()).changeState(GameState::RESULT);
}

std::int32_t LastSpawnedElementId() {
    GameManager* manager = Manager();
    if (manager == nullptr)
        return 0;
    std::int32_t last = 0;
    for (const auto& unit : manager->battle().playerList()) {
        if (unit->IsMe && !unit->isSpawnFromSpecialCharacter && !unit->madeBySimulation &&
            !unit->IsAddedFromServer)
            last = unit->elementId;
    }
    return last;
}

}  // namespace mavrel::battlescreen

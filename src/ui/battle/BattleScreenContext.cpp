/*
 * Stateless lookups that fetch the battle's singletons anew on each call, so nothing here goes
 * stale when a battle ends or another starts. Whatever concerns the battle controller goes through
 * Manager(), and without one the calls give null or 0, or do nothing. Callers must test the
 * pointers they get.
 */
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
    return manager != nullptr ? manager->myInfo() : nullptr;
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
    // A view controller without a match counts as no tutorial; game() is tested first because the
    // state is read through it.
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
        manager->changeState(GameState::RESULT);
}

std::int32_t LastSpawnedElementId() {
    GameManager* manager = Manager();
    // The same 0 comes back without a battle controller.
    return manager != nullptr ? manager->lastSpawnedElementId() : 0;
}

}  // namespace mavrel::battlescreen

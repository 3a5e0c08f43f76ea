// The battle controller's side of the scripted first battle: deploys go to
// the tutorial instead of the server, and my points move it on.

#include "match/game/GameManager.h"

#include "device/Log.h"
#include "match/session/ZolviDemoGame.h"
#include "match/tutorial/Tutorial.h"

namespace mavrel {

std::int64_t GameManager::GetCurrentDT() {
    return instance_ != nullptr ? instance_->battle_.GetCurrentDT() : 0;
}

SpellType GameManager::getSpellTypeByElementId(std::int32_t elementId) const {
    const playerInfo* def = battle_.me().getPlayerInfoOfType(elementId);
    return def != nullptr && def->elementType == ElementType::spell ? def->spellType
                                                                    : SpellType::NONE;
}

bool GameManager::isTutorialActivated() const {
    const std::shared_ptr<ZolviDemoGame> model = game();
    return model && model->getGameState() == ZolviGameState::GAMESTATE_TUTORIAL;
}

void GameManager::sendTutorialDeploy(PlayerSpawnInfo& record) {
    // The battle's current tick, not the battle time in ms: the tutorial
    // deploys a few ticks from now, as an echo would.
    record.dtCount = static_cast<std::int32_t>(battle_.GetCurrentDT());
    record.spawnTime = record.dtCount;
    Tutorial* tutorial = Tutorial::getInstance();
    if (tutorial == nullptr) {
        Log::Errorf("battle: a tutorial deploy of card {} with no tutorial", record.cardId);
        return;
    }
    tutorial->onMyCharacterPlaced(record);
}

void GameManager::tutorialScored(bool isMe) {
    // The screen registered for the scene when no test handed one in.
    if (isMe && isTutorialActivated()) {
        if (GamePlayUI* screen = ui())
            screen->setMyCharReachedTutorial();
    }
}

}  // namespace mavrel

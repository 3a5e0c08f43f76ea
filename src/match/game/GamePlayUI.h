#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Seam.h"
#include "engine/ui/StandIn.h"
#include "records/GetPlayerInfoTaskData.h"
#include "records/SpellType.h"
#include "records/TutorialEventStruct.h"
#include "records/ZolviGameResultStruct.h"
#include "xmpp/Jid.h"

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

class ZolviGamePlayer;

// What the battle controller asks of the battle screen: its choice of cards
// for the next deploy, and what it shows (timers, start, result, errors).
// The battle screen implements it; tests record the calls.
class GamePlayUI {
public:
    virtual ~GamePlayUI() = default;

    // The deploy choice.
    virtual bool shouldAllowTouchInWorld() = 0;
    // Three cards, a spell or a saved character are chosen.
    virtual bool isSelectedPlayerBeLaunched() = 0;
    // The element the chosen cards form; 0 when the screen chose by id.
    virtual std::int32_t returnPlayerTypeSelected() = 0;
    // The element chosen directly (a spell or a saved character); -1 none.
    virtual std::int32_t characterSelectedId() = 0;
    virtual bool isAddedCharacterSelected() = 0;
    virtual bool isSpellSelected() = 0;
    virtual std::vector<std::int32_t> getCardSelected() = 0;
    virtual void activeCharacterLaunchErrorMsg(const std::string& message, float x, float z) = 0;
    virtual void spellActivateUI(const std::string& sprite, std::int32_t spawnTime,
                                 std::int64_t dtCount, std::int32_t lane, const std::string& cardId,
                                 bool isMine) = 0;
    virtual void setNextCharacterAvailable() = 0;
    virtual void OnCharacterSelected() = 0;
    virtual void resetCardOnError() = 0;
    virtual void SpellUtilized(SpellType type) = 0;
    // The spell's first active tick: its pending card leaves the screen.
    virtual void spellDestroyed(const std::string& cardId) = 0;
    virtual void AddedCharacterUtilized(std::int32_t elementId) = 0;
    virtual void AddSpell(std::int32_t elementId) = 0;
    virtual void AddCharacterToSaveList(std::int32_t elementId) = 0;

    // The battle's course.
    virtual void setMaxGameTimer(std::int64_t totalGameTime) = 0;
    virtual void Initialize(std::int32_t cardsUnlockedAtStart,
                            const std::vector<std::int32_t>& spells,
                            const std::vector<std::int32_t>& savedCharacters,
                            std::int32_t cardsUsed, const std::string& startMessage) = 0;
    virtual void AnimateStartGameUI(bool animate) = 0;
    virtual void StartTime(std::int64_t ms) = 0;
    virtual void deactivetaGameStartingText() = 0;
    virtual void setScoreText() = 0;
    virtual void enableTutorial(bool on) = 0;
    virtual void setSyncText(const std::string& text) = 0;
    virtual void showResultUI(const ZolviGameResultStruct& result, std::int32_t myWins,
                              std::int32_t opponentWins) = 0;
    virtual void updateRematchBtn() = 0;

    // What the battle passes on as it comes: purchase replies, the rematch
    // request, pictures, table chat, a pending spell's countdown (the share
    // of its wait still to run), the tutorial's steps and a change of the
    // player's own data. A screen overrides what it shows.
    virtual void stopBuySpellAnimation(const std::string& /*message*/) {}
    virtual void stopBuySaveCharSlotAnimation(const std::string& /*message*/) {}
    virtual void OnRematchReceived() {}
    virtual void HideRematchReveiced() {}
    virtual void updateUserImage(const PlayerAvatarData& /*data*/) {}
    virtual void onChatReceived(const Jid& /*player*/, const std::string& /*message*/) {}
    virtual void updateDeployTimer(float /*fraction*/, const std::string& /*cardId*/) {}
    virtual void showTutorialWelcome(TutorialEventStruct /*step*/) {}
    virtual void showTutorialAim(TutorialEventStruct /*step*/) {}
    virtual void showTutorialOpenCards(TutorialEventStruct /*step*/) {}
    virtual void showTutorialSelectCards(TutorialEventStruct /*step*/) {}
    virtual void showTutorialSpellLearn(TutorialEventStruct /*step*/) {}
    virtual void showTutorialEnd(TutorialEventStruct /*step*/) {}
    virtual void updateCurrentUserInfo() {}
    // Further operations of the battle screen; a screen that lacks one
    // ignores the call.
    virtual bool IsUIReady() { return true; }
    // The screen's step, once a frame while the battle runs.
    virtual void m_update() {}
    // In START (false: waiting for the opponent) and READY (true: counting
    // down to the start).
    virtual void setGameStartingTimer(bool isGameStarted) { (void)isGameStarted; }
    virtual void showNetworkLoading(const std::string& message, bool isInteractable) {
        (void)message;
        (void)isInteractable;
    }
    virtual void disabelNetworkLaoding() {}
    // The game-over text: shown when the battle ends, hidden when it runs.
    virtual void showGameOverText(bool shown) { (void)shown; }
    // The names and pictures of both players; the battle's copy of the
    // opponent, or null before a table is applied.
    virtual void setPlayerInfo(const std::shared_ptr<ZolviGamePlayer>& opponent) { (void)opponent; }
    // The opponent's picture as the screen shows it; none when it shows none.
    virtual std::shared_ptr<engine::Sprite> shownOpponentSprite() { return {}; }

    // The scripted first battle. Each does nothing unless the screen
    // overrides it.
    // My unit scored in the tutorial.
    virtual void setMyCharReachedTutorial() {}
    // What the tutorial's overlay asks of the screen.
    virtual void activateCardInfoPanel(bool /*on*/) {}
    virtual std::string getSpellBuyText() const { return {}; }
    // The sprite of the first spell the player holds; none when none.
    virtual std::shared_ptr<engine::Sprite> getFirstSpellAvailalbeSprite() const { return {}; }
    // What stands for that spell while its sprite shows nothing telling.
    virtual engine::StandIn getFirstSpellStandIn() const { return {}; }
    virtual void checkBuySpellAvailable() {}
    virtual void OnDiamondBuySpellClicked() {}

    // The screen registered as Seam<GamePlayUI>: the running battle scene's
    // while it lives, or a test's.
    static GamePlayUI* Instance() { return Seam<GamePlayUI>::Instance(); }
};

// What the battle controller asks of the shell: notices, dialogs, the main
// menu's next screen, scene loads, the arena picture and a rejoin of the
// table after the battle lost its way.
class BattleShell {
public:
    virtual ~BattleShell() = default;
    virtual void showNotification(const std::string& message, bool autoHide) = 0;
    virtual void showDialog(const std::string& heading, const std::string& text) = 0;
    // 0 MAIN_MENU, 2 TOURNAMENT.
    virtual void switchCurrentScreenOnMainMenu(std::int32_t screen) = 0;
    virtual void loadScene(const std::string& name) = 0;
    virtual void DeactivateMatchMakingPanel() = 0;
    // The battle scene is up: the shell forgets its pending load of it.
    virtual void disableMavrelSceneSync() {}
    // The arena floor's texture name for the arena; empty when none is stored.
    virtual std::string getArenaTexture(std::int32_t arenaId) = 0;
    // Asks the server for the table again; its snapshot re-syncs the battle.
    virtual void RejoinTable(const std::string& tableId) = 0;
    // The battle waited its whole lag wait for a server that stayed silent:
    // the player goes back to the lobby, told why.
    virtual void LeaveStalledBattle() {}
};

}  // namespace mavrel

/*
 * Fills the panel shown before a battle with both players' names, trophies, win scores and
 * pictures, plus an optional message. Values are first gathered into strings from the match model,
 * then setValuesToUI copies them to the labels, so they can be set before the labels may be
 * written. Pictures come from the battle screen, which also holds the opponent's picture carried
 * into a rematch. While enabled, the panel listens for a cancelled rematch, and its cross button
 * picks a way out by game state.
 */
#include "ui/battle/GameStartingInfo.h"

#include "app/MainApp.h"
#include "core/CurrentUser.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/lobby/MainMenuPlayerName.h"

namespace mavrel {

using namespace battlescreen;
using namespace screenwidgets;

namespace {

// Null when the label is unset or has no parent, so callers check before switching the parent on
// or off.
engine::GameObject* ParentOf(const engine::Ref<engine::Label>& label) {
    auto* l = label.Get();
    return l != nullptr ? l->Object().Parent() : nullptr;
}

}  // namespace

void GameStartingInfo::OnStart() {
    // Set before the early return, so that a later setMessage can still reach the labels when the
    // opponent was not there at start.
    isStartCalled = true;
    auto model = Model();
    if (!model || !model->OpponentPlayer())
        return;
    if (CurrentUser* user = User())
        myNameStr = user->FriendName();
    auto me = model->myPlayer();
    auto opponent = model->OpponentPlayer();
    if (me)
        myTrophiesCountStr = std::to_string(me->getTotalChips());
    if (opponent->contact)
        opponentNameStr = opponent->contact->FriendName();
    opponentTrophiesCountStr = std::to_string(opponent->getTotalChips());
    // Both scores start at zero and stay so without a result. With one, an entry of the current
    // user with winCount 2 gives "2" on the own side, and an entry with another id goes to the
    // opponent's side.
    myWinScoreStr = "0";
    opponentWinScoreStr = "0";
    if (model->resultState) {
        for (const auto& entry : model->resultState->m_players) {
            (IsCurrentUser(entry.m_playerId) ? myWinScoreStr : opponentWinScoreStr) =
                std::to_string(entry.winCount);
        }
    }
    if (me)
        setMessage(me->playerMessageAtStartInfo);
    else
        deactivePlayerMessage();
    // Needed for the path without an own player, since setMessage has already written the labels
    // on the other one.
    setValuesToUI();
}

// Live players of the model come first; the kept copies serve only when there is no model. A
// missing player leaves the former string in place.
void GameStartingInfo::SetTrophiesFromPlayers() {
    if (auto model = Model()) {
        if (auto me = model->myPlayer())
            myTrophiesCountStr = std::to_string(me->getTotalChips());
        if (auto opponent = model->OpponentPlayer())
            opponentTrophiesCountStr = std::to_string(opponent->getTotalChips());
        return;
    }
    if (const ZolviGamePlayer* own = OwnCopy())
        myTrophiesCountStr = std::to_string(own->getTotalChips());
    if (const ZolviGamePlayer* opponent = OpponentCopy())
        opponentTrophiesCountStr = std::to_string(opponent->getTotalChips());
}

void GameStartingInfo::setMessage(const std::string& msg) {
    if (msg.empty()) {
        messageStr.clear();
        if (auto* parent = ParentOf(messageText))
            parent->SetActive(false);
    } else {
        messageStr = msg;
    }
    SetTrophiesFromPlayers();
    setValuesToUI();
}

// Does nothing until OnStart has run, or while there is no model; the strings keep their values
// for a later call.
void GameStartingInfo::setValuesToUI() {
    auto model = Model();
    if (!isStartCalled || !model)
        return;
    Say(myNameText, ShownPlayerName(myNameStr));
    Say(opponentNameText, ShownPlayerName(opponentNameStr));
    Say(myWinScoreText, myWinScoreStr);
    Say(opponentWinScoreText, opponentWinScoreStr);
    Say(myTrophiesCount, myTrophiesCountStr);
    Say(opponentTrophiesCount, opponentTrophiesCountStr);
    if (messageStr.empty()) {
        if (auto* parent = ParentOf(messageText))
            parent->SetActive(false);
    } else {
        Say(messageText, messageStr);
        if (auto* parent = ParentOf(messageText))
            parent->SetActive(true);
    }
    // In a rematch the badges are left as they are, which after OnDisable means hidden.
    const bool rematch = model->getGameState() == ZolviGameState::GAMESTATE_GAME_REMATCH;
    if (!rematch) {
        for (const auto& badge : {myTrophyGo, oppTrophyGo}) {
            if (auto* b = badge.Get())
                b->SetActive(true);
        }
    }
    setMyImage();
    // Must run before setOpponentImage, which reads the sprite from the screen. Clearing the
    // static means the picture is handed over once; later calls find it on the screen.
    if (rematch && GamePlayUIScreen::rematchImage) {
        if (auto* screen = GamePlayUIScreen::Screen())
            screen->opponentPlayerSprite = GamePlayUIScreen::rematchImage;
        GamePlayUIScreen::rematchImage = nullptr;
    }
    setOpponentImage();
}

void GameStartingInfo::setMyImage() {
    auto* screen = GamePlayUIScreen::Screen();
    if (screen != nullptr && screen->myPlayerSprite)
        SetPicture(myPlayerImage.Get(), screen->myPlayerSprite);
}

void GameStartingInfo::setOpponentImage() {
    auto* screen = GamePlayUIScreen::Screen();
    if (screen != nullptr && screen->opponentPlayerSprite)
        SetPicture(opponentPlayerImage.Get(), screen->opponentPlayerSprite);
}

void GameStartingInfo::deactivePlayerMessage() {
    if (!isStartCalled)
        return;
    if (auto* parent = ParentOf(messageText))
        parent->SetActive(false);
}

void GameStartingInfo::OnEnable() {
    if (auto* app = MainApp::m_mainApp) {
        // Nothing raises this event; kept so a cancelled rematch would
        // lead back to the lobby.
        cancelRematch_ = app->OnCancelRematchSuccess.Add(
            [] { ScreenShell().checkIfSwitchToMainScene(true, false); });
    }
}

void GameStartingInfo::OnDisable() {
    if (auto* app = MainApp::m_mainApp; app != nullptr && cancelRematch_ != 0)
        app->OnCancelRematchSuccess.Remove(cancelRematch_);
    // Zero marks that no subscription is held, so a second disable removes nothing.
    cancelRematch_ = 0;
    for (const auto& badge : {myTrophyGo, oppTrophyGo}) {
        if (auto* b = badge.Get())
            b->SetActive(false);
    }
}

// Without a model it goes straight to the main scene. A rematch with a table id sends a cancel
// request; any other state, or an empty id, opens the exit dialog.
void GameStartingInfo::OnCrossClicked() {
    auto model = Model();
    if (!model) {
        ScreenShell().checkIfSwitchToMainScene(true, true);
        return;
    }
    if (model->getGameState() != ZolviGameState::GAMESTATE_GAME_REMATCH ||
        model->getTableId().empty()) {
        ScreenShell().showExitDialog();
        return;
    }
    model->sendCancelRematch();
}

}  // namespace mavrel

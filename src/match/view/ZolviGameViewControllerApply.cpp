/*
 * Carries out one view item: reads its kind, takes the payload that kind calls for, and makes the
 * matching calls on the battle view. Tutorial kinds are tried first through a table of member
 * functions; the rest go through a switch. Where a kind has a payload, it is read before the
 * battle is looked at, so a mismatch is logged even without a battle view. Some kinds also change
 * the game's player models, pass on a notice or leave the table, and one ends the controller
 * itself.
 */
#include "app/Shell.h"
#include "core/CurrentSession.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "match/view/GameViewBattle.h"
#include "match/view/ZolviGameViewController.h"

namespace mavrel {

namespace {

using K = ZolviGameAnimationEvent;

// The item's payload when it is of the type its kind carries; otherwise a
// log line, and the item is dropped.
template <class T>
const T* PayloadOf(const ZolviGameAnimations& item) {
    // The pointer aims into the item's own variant, so it is valid only while the item lives;
    // get_if gives null on a type mismatch instead of throwing.
    const T* p = std::get_if<T>(&item.item);
    if (!p)
        Log::Errorf("view item {} carries a payload of another type; dropped",
                    static_cast<int>(item.m_event));
    return p;
}

// Without a session the answer is false, so the spawn case below then takes the opponent as the
// owner.
bool IsCurrentUser(const std::string& id) {
    auto* session = CurrentSession::Instance();
    return session && session->isCurrentUser(id);
}

// Empty text is skipped here, so an error that carries no message raises no notice while the
// caller still goes on with its battle update.
void NotifyIfAny(const std::string& text) {
    if (!text.empty())
        NotifyGeneral(text);
}

// Used cards leave two lists, the local player's and the battle view's. The battle's list is
// updated even when there is no game or no local player.
void RemoveUsedCards(GameViewBattle& battle, const std::vector<std::int32_t>& cards) {
    if (auto game = ZolviDemoGame::getInstance())
        if (auto me = game->myPlayer())
            me->RemoveUsedCardsFromSequenceList(cards);
    battle.RemoveUsedCardsFromSequenceList(cards);
}

// The tutorial kinds and the battle operation each one calls.
using TutorialStep = void (GameViewBattle::*)(TutorialEventStruct);
TutorialStep TutorialStepOf(K kind) {
    switch (kind) {
        case K::TUTORIAL_SHOW_WELCOM:
            return &GameViewBattle::showTutorialWelcome;
        case K::TUTORIAL_SHOW_AIM:
            return &GameViewBattle::showTutorialAim;
        case K::TUTORIAL_OPEN_CARDS:
            return &GameViewBattle::showTutorialOpenCards;
        case K::TUTORIAL_SELECT_CARDS:
            return &GameViewBattle::showTutorialSelectCards;
        case K::TUTORIAL_SPELL:
            return &GameViewBattle::showTutorialSpell;
        case K::TUTORIAL_END:
            return &GameViewBattle::showTutorialEnd;
        default:
            // Null doubles as Apply's test for a kind outside the tutorial, so a new tutorial kind
            // needs a case above.
            return nullptr;
    }
}

}  // namespace

void ZolviGameViewController::Apply(const ZolviGameAnimations& item) {
    auto* battle = GameViewBattleInstance();
    if (auto step = TutorialStepOf(item.m_event)) {
        if (auto* s = PayloadOf<TutorialEventStruct>(item); s && battle)
            (battle->*step)(*s);
        // Also reached when the payload was dropped or there is no battle: a tutorial kind never
        // goes on to the switch.
        return;
    }
    switch (item.m_event) {
        case K::ANIMATE_PLAYER_AVATAR_UPDATED:
            if (auto* p = PayloadOf<PlayerAvatarData>(item); p && battle)
                battle->updatePlayerImages(*p);
            break;
        case K::ANIMATE_WINNER_COMES:
            if (auto* p = PayloadOf<ZolviGameResultStruct>(item); p && battle)
                battle->showResult(*p);
            break;
        case K::UPDATE_WINNER_SCREEN:
            if (auto* p = PayloadOf<std::string>(item); p && battle)
                battle->UpdateResultScreen(*p);
            break;
        case K::ANIMATE_TABLE_INFO_DIALOG:
            // The payload's value matters as well as its type: false leaves the battle alone, and
            // true calls startTimeNow with false, where the start-game kind below passes true.
            if (auto* p = PayloadOf<bool>(item); p && *p && battle)
                battle->startTimeNow(false);
            break;
        case K::ANIMATE_PLAYER_SPAWN:
            if (auto* p = PayloadOf<PlayerSpawnInfo>(item); p && battle) {
                // A saved character that now spawns is taken off its owner's saved list before the
                // battle gets the spawn. The battle call runs in either case, also when there is
                // no game or no owner.
                if (p->isSavedCharacterSpawned)
                    if (auto game = ZolviDemoGame::getInstance()) {
                        auto owner =
                            IsCurrentUser(p->playerId) ? game->myPlayer() : game->OpponentPlayer();
                        if (owner)
                            owner->removeFromSavedCharList(p->elementId);
                    }
                battle->setCharacterFromServer(*p);
            }
            break;
        case K::ANIMATE_PLAYER_SPELL:
            if (auto* p = PayloadOf<SpellReceivedInfoStruct>(item); p && battle)
                battle->spellFound(*p);
            break;
        case K::ANIMATE_PLAYER_BUY_SPELL_ERROR:
            if (auto* p = PayloadOf<std::string>(item); p && battle)
                battle->StopBuySpellAnimation(*p);
            break;
        case K::ANIMATE_PLAYER_BUY_SAVE_CHAR_SLOT_ERROR:
            if (auto* p = PayloadOf<std::string>(item); p && battle)
                battle->StopBuySaveCharSlotAnimation(*p);
            break;
        case K::ANIMATE_PLAYER_SPAWN_ERROR:
            // The battle is checked separately here, so the error text is passed on even when no
            // battle view exists.
            if (auto* p = PayloadOf<PlayerSpawnErrorInfo>(item)) {
                NotifyIfAny(p->errorStr);
                if (battle)
                    battle->setPlayerSpawnError(*p);
            }
            break;
        case K::ANIMATE_PLAYER_SPAWN_SUCCESS:
            // An absent selection becomes an empty list, so the removal still runs but names no
            // cards; the save case below has a plain list and needs no such default.
            if (auto* p = PayloadOf<PlayerSpawnInfo>(item); p && battle)
                RemoveUsedCards(*battle, p->cardSelected.value_or(std::vector<std::int32_t>{}));
            break;
        case K::ANIMATE_PLAYER_SAVE_ERROR:
            if (auto* p = PayloadOf<PlayerSpawnErrorInfo>(item)) {
                NotifyIfAny(p->errorStr);
                if (battle)
                    battle->setCharacterSaveError(*p);
            }
            break;
        case K::ANIMATE_PLAYER_SAVE_SUCCESS:
            if (auto* p = PayloadOf<SaveCharacterStruct>(item); p && battle) {
                RemoveUsedCards(*battle, p->cardSelected);
                battle->setSavedChar(*p);
            }
            break;
        case K::ANIMATE_CHARACTER_DESTROYED_ERROR:
            if (battle)
                battle->setSyncResultText("SYNC ERROR");
            break;
        case K::ANIMATE_CHARACTER_DESTROYEDS_SUCCESS:
            if (auto* p = PayloadOf<CharacterDestroyedInfo>(item); p && p->bToProcess && battle)
                battle->setSyncResultText("SYNC SUCCESS");
            break;
        case K::ANIMATE_START_GAME_RECEIVED:
            if (battle)
                battle->startTimeNow(true);
            break;
        case K::ANIMATE_TIME_SYNC_RECEIVED:
            if (auto* p = PayloadOf<std::int32_t>(item); p && battle)
                battle->CheckServerSyncTime(*p);
            break;
        case K::HIDE_GAME_TABLE:
            if (battle)
                battle->hideRematchReceived();
            // Unregistering and setting the flag happen whether or not the controller is attached;
            // only the Destroy request depends on that.
            Unregister();
            removed_ = true;
            // The engine removes the object at the end of the frame.
            if (attached_)
                GetEngine().Destroy(Object());
            break;
        case K::ANIMATE_PLAY_AGAIN_RECEIVED:
            if (battle)
                battle->OnRematchReceived();
            break;
        case K::ANIMATE_PLAY_AGAIN_ERROR:
            if (auto* p = PayloadOf<std::string>(item)) {
                NotifyGeneral(*p);
                if (auto game = ZolviDemoGame::getInstance())
                    game->leaveTable();
            }
            break;
        case K::ANIMATE_CANCEL_REMATCH_ERROR:
            if (auto* p = PayloadOf<std::string>(item))
                NotifyGeneral(*p);
            break;
        default:
            // The three-card table's kinds go to a table UI that this client
            // never attaches; every other kind has no effect here.
            break;
    }
}

}  // namespace mavrel

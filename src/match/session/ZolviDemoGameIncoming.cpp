// The match model's handling of each incoming kind.
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/format/NumberText.h"
#include "device/Log.h"
#include "match/session/AppDelegate.h"
#include "match/session/MatchPayloadKinds.h"
#include "match/session/MatchScreens.h"
#include "match/session/ZolviDemoGame.h"

#include <spdlog/fmt/fmt.h>

namespace mavrel {
namespace {

using In = IncomingNetworkEventForGame;
using Anim = ZolviGameAnimationEvent;

// The payload its producer gives this kind, or nullptr (logged) when the
// event carries another.
template <class T>
const T* PayloadOf(const IncomingNetworkEvent& e) {
    // The pointer leads into the event itself, so it may be used only while the event lives, which
    // in Handle is until the handler returns.
    const T* p = std::get_if<T>(&e.item);
    if (!p)
        Log::Errorf("match event {} carries a payload of another type; dropped",
                    static_cast<int>(e.m_event));
    return p;
}

bool IsCurrentUser(std::string_view address) {
    auto* session = CurrentSession::Instance();
    // Without a session nobody counts as the current user.
    return session && session->isCurrentUser(address);
}

std::vector<std::uint8_t> PictureOf(const ZolviGamePlayer& player) {
    // Gives a copy of the bytes, or an empty vector when the player has no contact or the contact
    // has no picture.
    if (player.contact)
        if (auto image = player.contact->AvatarImage())
            return *image;
    return {};
}

// Tutorial steps and the animations they become.
constexpr Anim TutorialAnimation(In kind) {
    switch (kind) {
        case In::TUTORIAL_SHOW_WELCOM:
            return Anim::TUTORIAL_SHOW_WELCOM;
        case In::TUTORIAL_SHOW_AIM:
            return Anim::TUTORIAL_SHOW_AIM;
        case In::TUTORIAL_OPEN_CARDS:
            return Anim::TUTORIAL_OPEN_CARDS;
        case In::TUTORIAL_SELECT_CARDS:
            return Anim::TUTORIAL_SELECT_CARDS;
        case In::TUTORIAL_SPELL:
            return Anim::TUTORIAL_SPELL;
        // TUTORIAL_END lands here. Handle calls this for the six tutorial kinds alone, so no other
        // kind is turned into an end.
        default:
            return Anim::TUTORIAL_END;
    }
}

}  // namespace

// Applies one event, called from the pass in applyIncomingNetworkEvent. Cases that are replies
// call Release before they read the payload, so an early return cannot leave the request in flight
// and block the list. Pushes do not call it. Model fields are mostly changed before the animation
// is handed to the hub, so a listener that reads the model at once sees the new values.
void ZolviDemoGame::Handle(const IncomingNetworkEvent& e) {
    if (!PayloadFits(e)) {
        Log::Errorf("match event {} of {} carries a payload of another type; dropped",
                    static_cast<int>(e.m_event), tableId);
        // The dropped event may still be the reply being waited for. Without this Release the
        // model would go on waiting for it, and neither the pushes behind it nor the next request
        // would move.
        if (Answers(m_outgoingEvent, e.m_event))
            Release();
        return;
    }
    // Read once per event, before a case can change the state. While it holds, battle events are
    // not applied or shown, but replies among them still release their request.
    const bool pinging = m_gameState == ZolviGameState::GAMESTATE_GAME_SEND_START_PING;
    switch (e.m_event) {
        case In::SEAT_SELECTION_SUCCESS: {
            Release();
            auto* session = CurrentSession::Instance();
            const auto* index = PayloadOf<std::string>(e);
            if (!index || !session || !session->GetCurrentUser())
                return;
            const auto seat = ParseInt32(*index).value_or(0);
            // The seat becomes the player's own when nobody sits there. The null entry holds the
            // place until a player is added, so getPlayerCount already counts it and loops over
            // activePlayers have to test for null.
            if (!getPlayerAtIndex(seat)) {
                myIndex = seat;
                activePlayers[seat] = nullptr;
            }
            return;
        }
        case In::SEAT_SELECTION_ERROR:
            Release();
            if (hub_)
                hub_->FireOnSyncZolviGameTable("An error has occured while selecting seat");
            return;
        case In::PLAYER_AVATAR_UPDATED: {
            const auto* avatar = PayloadOf<PlayerAvatarData>(e);
            if (!avatar)
                return;
            // Either of the two can be null. The first one whose full address equals the id takes
            // the picture; for an id that fits neither, nothing is shown.
            for (const auto& player : {myPlayer(), opponentPlayer}) {
                if (player && player->contact && player->contact->FriendJid() &&
                    player->contact->FriendJid()->Str() == avatar->id) {
                    // The bytes are copied into a vector of their own, because the event that
                    // holds them is gone once the pass moves on.
                    player->contact->SetAvatarImage(
                        std::make_shared<const std::vector<std::uint8_t>>(avatar->image.begin(),
                                                                          avatar->image.end()));
                    addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_AVATAR_UPDATED, *avatar);
                    return;
                }
            }
            return;
        }
        case In::TABLE_SEAT_UPDATE_RECEIVED: {
            const auto* seat = PayloadOf<SeatInfoStruct>(e);
            if (!seat)
                return;
            // Events other than "join" and "watch" change no player here, but they still clear the
            // turn index and reach the screen below.
            if (seat->m_event == "join") {
                createAndAddPlayerInGameWithInfo(*seat);
                showActionBarNotification(
                    fmt::format("{} has joined the table", seat->m_playerName), {});
            } else if (seat->m_event == "watch") {
                // The player is looked up before the stand-up, which may take them out of the
                // seat. If it is the user, their own index falls back to 0.
                auto at = getPlayerAtIndex(seat->m_index);
                if (at && at->contact && isItMe(*at->contact))
                    myIndex = 0;
                playerStandUpAtIndex(seat->m_index);
            }
            // A turn that pointed at the changed seat no longer holds: with the turn at "2", an
            // update of seat 2 sets it to "-1", while an update of seat 1 leaves it alone.
            ClearTurnIndexIf(seat->m_index);
            addZolviGameAnimationEvent(Anim::ANIMATE_TABLE_UPDATE_RECEIVED, *seat);
            return;
        }
        case In::PLAYER_TURN_UPDATE_RECEIVED: {
            const auto* turn = PayloadOf<ZolviGamePlayerTurnStruct>(e);
            if (!turn)
                return;
            // Taken only when the update names the seat whose turn it already is and the player
            // there is the user. Just the two side show fields are merged, so the rest of the
            // stored turn stays as it was.
            if (ParseInt32(turn->m_index).value_or(0) == getAnimatingPlayerKey() &&
                isItMe(turn->m_player)) {
                m_currentPlayerTurnInfo.m_showSideShowState = turn->m_showSideShowState;
                m_currentPlayerTurnInfo.m_previousPlayer = turn->m_previousPlayer;
                addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_TURN_UPDATE_RECEIVED, *turn);
            }
            return;
        }
        case In::TABLE_LEAVE_RECEIVED: {
            const auto* address = PayloadOf<std::string>(e);
            if (!address)
                return;
            playerLeaveTableWithPlayer(getPlayerForJabberIdFromAll(Jid(*address)));
            // The animation carries the address and not the player, so it goes out whether or not
            // a player was found.
            addZolviGameAnimationEvent(Anim::ANIMATE_TABLE_LEAVE_RECEIVED, *address);
            return;
        }
        case In::TABLE_LEAVE_SUCCESS: {
            Release();
            // The seat number is kept before myIndex is reset, as it is needed to find the player
            // who leaves.
            const auto old = myIndex;
            myIndex = 0;
            playerLeaveTableWithPlayer(getPlayerAtIndex(old));
            ClearTurnIndexIf(0);
            return;
        }
        case In::TABLE_LEAVE_ERROR:
        case In::TABLE_STANDUP_ERROR:
            Release();
            return;
        case In::TABLE_STANDUP_SUCCESS: {
            Release();
            const auto* now = PayloadOf<bool>(e);
            if (!now)
                return;
            // When the flag is false the turn stays with the player for now; the animation tells
            // the screen which of the two it is.
            if (*now)
                ClearTurnIndexIf(myIndex);
            addZolviGameAnimationEvent(Anim::ANIMATE_TABLE_STANDUP, *now);
            return;
        }
        case In::BOOT_INFO_RECEIVED: {
            const auto* boot = PayloadOf<BootInfo>(e);
            if (!boot)
                return;
            // Comes before the charge below, because it decides which players count as playing.
            makeActivePlayersPlayingAndResetTheirState(*boot);
            // A boot text that is no number gives 0, so the round still starts but no chips move.
            const auto value = ParseInt64(boot->bootValue_).value_or(0);
            std::int64_t playing = 0;
            for (const auto& [seat, player] : activePlayers) {
                if (player && player->isPlaying()) {
                    // With a boot value of 50 and two players playing, each loses 50 chips and the
                    // pot grows by 100. Null seats and players who are not playing pay nothing and
                    // are not counted.
                    player->totalChips -= value;
                    ++playing;
                }
            }
            m_moneyInPot += value * playing;
            // These four are queued in the order they are handed over: the new round, the dealer,
            // the boot and then the first bet.
            addZolviGameAnimationEvent(Anim::ANIMATE_STARTING_NEW_ROUND, *boot);
            addZolviGameAnimationEvent(Anim::ANIMATE_DEALER, std::monostate{});
            addZolviGameAnimationEvent(Anim::ANIMATE_BOOT_INFO_RECEIVED, *boot);
            addZolviGameAnimationEvent(Anim::ANIMATE_INITIAL_BET, *boot);
            return;
        }
        case In::LEADER_RECEIVED: {
            const auto* leader = PayloadOf<std::string>(e);
            if (!leader)
                return;
            const Jid address(*leader);
            // The flag is written for each seated player, so an earlier leader loses it without a
            // separate step.
            for (const auto& [seat, player] : activePlayers)
                if (player)
                    player->IsLeader = checkPlayerWithJid(*player, address);
            addZolviGameAnimationEvent(Anim::ANIMATE_LEADER_RECEIVED, *leader);
            // The screen has been told by now; an empty address just brings no notification.
            if (leader->empty())
                return;
            if (auto player = getPlayerForJabberIdFromAll(address)) {
                auto* session = CurrentSession::Instance();
                auto* user = session ? session->GetCurrentUser() : nullptr;
                // Picks the wording, "You got a crown" or the contact's name. Without a session or
                // user the player is named like anybody else.
                const bool mine = user && user->FriendJid() && user->FriendJid()->Str() == *leader;
                showActionBarNotification(
                    mine ? std::string("You got a crown")
                         : fmt::format("{} got a crown",
                                       player->contact ? player->contact->FriendName() : ""),
                    PictureOf(*player));
            }
            return;
        }
        case In::WINNER_RECEIVED: {
            Release();
            const auto* result = PayloadOf<ZolviGameResultStruct>(e);
            // Set before the payload is looked at, so the match counts as finished even when there
            // is no result to store; resultState then keeps what it had.
            m_gameState = ZolviGameState::GAMESTATE_GAME_RESULT;
            if (!result)
                return;
            // Stored before the animation goes out, so a screen that reads resultState in answer
            // to it finds the new result.
            resultState = *result;
            addZolviGameAnimationEvent(Anim::ANIMATE_WINNER_COMES, *result);
            return;
        }
        case In::UPDATE_WINNER_SCREEN: {
            const auto* values = PayloadOf<std::vector<std::string>>(e);
            // The second text is the one passed on. A list with fewer than two entries is ignored
            // without a log line.
            if (values && values->size() > 1)
                addZolviGameAnimationEvent(Anim::UPDATE_WINNER_SCREEN, (*values)[1]);
            return;
        }
        case In::PLAYER_INFO_SUCCESS:
            Release();
            // Takes the hub's fast route through insert, while the error below is added in the
            // normal way.
            insertZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_INFO_SUCCESS, e.item);
            return;
        case In::PLAYER_INFO_ERROR:
            Release();
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_INFO_ERROR, e.item);
            return;
        case In::PURCHASE_GIFT_ERROR:
            Release();
            if (hub_)
                hub_->FireOnSyncZolviGameTable("An error has occured while show.");
            return;
        case In::PURCHASE_GIFT_SUCCESS:
        case In::GAME_CHAT_ACTION_SET_ERROR:
        case In::SELECT_VARIATION_SUCCESS:
        case In::SELECT_VARIATION_ERROR:
        case In::TIME_SYNC_SUCCESS:
        case In::TIME_SYNC_ERROR:
            // These replies carry nothing the model uses; clearing the request is enough to let
            // the next one go out.
            Release();
            return;
        case In::GIFT_RECEIVED: {
            const auto* gift = PayloadOf<RecvGiftInfo>(e);
            if (!gift)
                return;
            // Looks among the active players only, so a gift for someone else sets no index and
            // shows no animation.
            if (auto player = getPlayerForJabberIdFromActive(gift->getToId())) {
                player->giftIndex = gift->getGiftIndex();
                addZolviGameAnimationEvent(Anim::ANIMATE_GIFT_RECEIVED, *gift);
            }
            return;
        }
        case In::GAME_CHAT_ACTION_SET_SUCCESS:
            Release();
            addZolviGameAnimationEvent(Anim::ANIMATE_GAME_CHAT_ACTION_SET_SUCCESS, e.item);
            return;
        case In::DEALER_MESSAGE_RECEIVED:
            addZolviGameAnimationEvent(Anim::ANIMATE_DEALER_MESSAGE_RECEIVED, e.item);
            return;
        case In::TABLE_PLAYER_MONEY_UPDATE_RECEIVED: {
            const auto* values = PayloadOf<std::vector<std::string>>(e);
            auto me = myPlayer();
            // Entry 1 is the address and entry 2 the change in chips, so at least three entries
            // are needed.
            if (!values || values->size() < 3 || !me)
                return;
            if ((*values)[1] == OwnBareAddress()) {
                // The text is a difference and not a new total: 1000 chips and "250" give 1250.
                // Text that is no number adds 0, though the animation is still sent.
                me->totalChips += ParseInt64((*values)[2]).value_or(0);
                addZolviGameAnimationEvent(Anim::ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED,
                                           (*values)[2]);
            }
            return;
        }
        case In::PLAYER_SPAWN_ERROR:
        case In::PLAYER_SAVE_ERROR:
            Release();
            // The request is already released, so a failed spawn or save during the ping is
            // dropped without holding up the list.
            if (!pinging)
                addZolviGameAnimationEvent(e.m_event == In::PLAYER_SPAWN_ERROR
                                               ? Anim::ANIMATE_PLAYER_SPAWN_ERROR
                                               : Anim::ANIMATE_PLAYER_SAVE_ERROR,
                                           e.item);
            return;
        case In::PLAYER_SPAWN_SUCCESS: {
            Release();
            const auto* spawn = PayloadOf<PlayerSpawnInfo>(e);
            if (pinging || !spawn)
                return;
            // Used cards leave the list once the server has confirmed the spawn; the error case
            // does not touch them. A spawn may come without a card selection, hence the second
            // test.
            if (auto me = myPlayer(); me && spawn->cardSelected)
                me->RemoveUsedCardsFromSequenceList(*spawn->cardSelected);
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_SPAWN_SUCCESS, *spawn);
            return;
        }
        case In::PLAYER_SAVE_SUCCESS: {
            Release();
            const auto* save = PayloadOf<SaveCharacterStruct>(e);
            if (pinging || !save)
                return;
            // Same rule as for a spawn, but a save record holds its cards directly, so there is no
            // selection to test for.
            if (auto me = myPlayer())
                me->RemoveUsedCardsFromSequenceList(save->cardSelected);
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_SAVE_SUCCESS, *save);
            return;
        }
        case In::CHARACTER_DESTROYED_ERROR:
        case In::CHARACTER_DESTROYED_SUCCESS:
            Release();
            if (!pinging)
                insertZolviGameAnimationEvent(e.m_event == In::CHARACTER_DESTROYED_ERROR
                                                  ? Anim::ANIMATE_CHARACTER_DESTROYED_ERROR
                                                  : Anim::ANIMATE_CHARACTER_DESTROYEDS_SUCCESS,
                                              e.item);
            return;
        case In::PLAYER_SPAWN_RECEIVED: {
            const auto* spawn = PayloadOf<PlayerSpawnInfo>(e);
            if (pinging || !spawn)
                return;
            auto me = myPlayer();
            // Both players must be known to book the spawn on one of them; the animation below is
            // sent either way.
            if (me && opponentPlayer) {
                // Anyone who is not the current user is taken for the opponent. The reference
                // names one of the two existing pointers, so nothing is copied.
                auto& owner = IsCurrentUser(spawn->playerId) ? me : opponentPlayer;
                owner->addPlayerSpawned(*spawn);
                // A character spawned from the saved ones leaves its owner's saved list, on
                // whichever side it was.
                if (spawn->isSavedCharacterSpawned)
                    owner->removeFromSavedCharList(spawn->elementId);
            }
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_SPAWN, *spawn);
            return;
        }
        case In::PLAYER_SPELL_RECEIVED:
            if (!pinging)
                addZolviGameAnimationEvent(Anim::ANIMATE_PLAYER_SPELL, e.item);
            return;
        case In::GAME_START_RECEIVED:
            // This ends the ping state, so battle events are applied from the next one on.
            m_gameState = ZolviGameState::GAMESTATE_GAME_RUNNING;
            addZolviGameAnimationEvent(Anim::ANIMATE_START_GAME_RECEIVED, e.item);
            return;
        case In::GAME_TIME_SYNC_RECEIVED:
            if (!pinging)
                if (const auto* tick = PayloadOf<std::int32_t>(e))
                    addZolviGameAnimationEvent(Anim::ANIMATE_TIME_SYNC_RECEIVED, *tick);
            return;
        case In::PLAYER_BUY_SPELL_SUCCESS:
        case In::PLAYER_BUY_SAVE_CHAR_SLOT_SUCCESS: {
            Release();
            const auto* gems = PayloadOf<std::int32_t>(e);
            if (pinging || !gems)
                return;
            // Sent ahead of the deduction, so a listener that runs at once still reads the old gem
            // total and gets the price as payload.
            insertZolviGameAnimationEvent(e.m_event == In::PLAYER_BUY_SPELL_SUCCESS
                                              ? Anim::ANIMATE_PLAYER_BUY_SPELL_SUCCESS
                                              : Anim::ANIMATE_PLAYER_BUY_SAVE_CHAR_SLOT_SUCCESS,
                                          *gems);
            if (auto me = myPlayer())
                me->totalGems -= *gems;
            return;
        }
        case In::PLAYER_BUY_SPELL_ERROR:
        case In::PLAYER_BUY_SAVE_CHAR_SLOT_ERROR:
            Release();
            if (!pinging)
                insertZolviGameAnimationEvent(e.m_event == In::PLAYER_BUY_SPELL_ERROR
                                                  ? Anim::ANIMATE_PLAYER_BUY_SPELL_ERROR
                                                  : Anim::ANIMATE_PLAYER_BUY_SAVE_CHAR_SLOT_ERROR,
                                              e.item);
            return;
        case In::TUTORIAL_SHOW_WELCOM:
        case In::TUTORIAL_SHOW_AIM:
        case In::TUTORIAL_OPEN_CARDS:
        case In::TUTORIAL_SELECT_CARDS:
        case In::TUTORIAL_SPELL:
        case In::TUTORIAL_END:
            // Tutorial steps are pushes: they release nothing, and the ping state does not hold
            // them back.
            if (const auto* step = PayloadOf<TutorialEventStruct>(e))
                addZolviGameAnimationEvent(TutorialAnimation(e.m_event), *step);
            return;
        case In::HIDE_GAME_TABLE_RECEVIED: {
            auto* screens = MatchScreensInstance();
            // In the rematch state the loading scene is shown and the loading panel is stored as
            // the one to open, so that both lead on to the next match.
            if (m_gameState == ZolviGameState::GAMESTATE_GAME_REMATCH) {
                if (screens)
                    screens->loadLoadingScene();
                try {
                    AppSettings::Instance().AddOrUpdateValue(Const::LOAD_PANEL,
                                                             std::int32_t{Const::PANEL_LOADING});
                } catch (const std::logic_error& err) {
                    Log::Errorf("the lobby's first panel was not stored: {}", err.what());
                }
            }
            // Without a game view controller there is no battle screen to act on the animation, so
            // the shell is asked to check for a switch to the main scene.
            if (!screens || !screens->HasGameViewController())
                if (auto* shell = Seam<Shell>::Instance())
                    shell->checkIfSwitchToMainScene(true, false);
            addZolviGameAnimationEvent(Anim::HIDE_GAME_TABLE, std::monostate{});
            // Comes last, after the animation, because it sends what is still queued and ends the
            // model. The pass that called this handler holds its own reference, so the object
            // outlives the call.
            destroy();
            return;
        }
        case In::PLAY_AGAIN_RECEIVED:
            // A push and not a reply, so unlike the two cases below it does not touch the request
            // in flight.
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAY_AGAIN_RECEIVED, std::monostate{});
            return;
        case In::PLAY_AGAIN_SUCCESS:
            Release();
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAY_AGAIN_SUCCESS, std::monostate{});
            return;
        case In::PLAY_AGAIN_ERROR:
            Release();
            // Errors pass their payload on to the screen, while the matching successes send an
            // empty one.
            addZolviGameAnimationEvent(Anim::ANIMATE_PLAY_AGAIN_ERROR, e.item);
            return;
        case In::CANCEL_REMATCH_ERROR:
            Release();
            addZolviGameAnimationEvent(Anim::ANIMATE_CANCEL_REMATCH_ERROR, e.item);
            return;
        case In::CANCEL_REMATCH_SUCCESS:
            Release();
            addZolviGameAnimationEvent(Anim::ANIMATE_CANCEL_REMATCH_SUCCESS, std::monostate{});
            return;
        default:
            // Kinds without a case of their own change nothing and leave no log line.
            return;
    }
}

}  // namespace mavrel

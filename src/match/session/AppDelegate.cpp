/*
 * Routes what arrives from the network to the running match, and the player's commands to that
 * same match. Handlers fetch the match on each call and give it a tagged event, through Push for
 * broadcasts and Reply for answers to requests; where a table id is at hand it is usually compared
 * first. Without a running match such events are dropped. Chat, money, invitations and the level
 * and promotion lists are dealt with here instead, through signals, the current user and stored
 * members.
 */
#include "match/session/AppDelegate.h"

#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/WalletPush.h"
#include "core/AppSettings.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/FriendStore.h"
#include "core/SaveLoadUpdateData.h"
#include "core/format/NumberFormatter.h"
#include "core/format/NumberText.h"
#include "device/Log.h"
#include "match/session/MatchController.h"
#include "match/session/MatchScreens.h"

#include <spdlog/fmt/fmt.h>

#include <cstdlib>

namespace mavrel {
namespace {

using In = IncomingNetworkEventForGame;

// Gives nullptr without a session, so callers have to test the result before use.
CurrentUser* User() {
    auto* session = CurrentSession::Instance();
    return session ? session->GetCurrentUser() : nullptr;
}

}  // namespace

// Registers a pointer to a member of this object, which is why the destructor has to take it back.
AppDelegate::AppDelegate() {
    retrieveSettings();
    RunningMatch::Register(&runningMatch_);
}

AppDelegate::~AppDelegate() {
    // Create handed this hub's address to the match, so that link is dealt with before the hub
    // goes away.
    ZolviDemoGame::ForgetHub(this);
    // Clears the registration only while it is still this hub's own. If a second hub registered
    // before this one is destroyed, the newer registration stays.
    if (RunningMatch::Instance() == &runningMatch_)
        RunningMatch::Register(nullptr);
}

// The flags are copied one by one, so an exception midway keeps those already read and leaves the
// rest as they were. It is caught here because the constructor calls this, and the hub has to come
// up even without settings.
void AppDelegate::retrieveSettings() {
    try {
        const auto& s = AppSettings::Instance();
        friendsActivityNotificationKey = s.IsFriendsNotificationActivityEnabled();
        playerActivityNotificationKey = s.IsPlayerNotificationActivityEnabled();
        isAllSoundsEnabled = s.IsGameSoundEnabled();
        timerOverNotificationSoundKey = s.IsTimeOverSoundEnabled();
        playerTurnTickSoundKey = s.IsPlayerTurnSoundSoundEnabled();
        playerTurnVibrateKey = s.IsPlayerTurnVibrateEnabled();
        effectSoundKey = s.IsGameEffectSoundsEnabled();
    } catch (const std::exception& e) {
        Log::Infof("match hub keeps its settings off: {}", e.what());
    }
}

// True also means that a match exists, and the command methods further down rely on it when they
// use getInstance() without a test of their own. An empty id never matches, even if the match's
// own id were empty.
bool AppDelegate::matchTableId(const std::string& tableId) {
    auto game = ZolviDemoGame::getInstance();
    return game && !tableId.empty() && game->getTableId() == tableId;
}

bool AppDelegate::isTablePlayer(const Jid& address) {
    auto game = ZolviDemoGame::getInstance();
    return game && game->getPlayerForJabberIdFromAll(address) != nullptr;
}

// For events the server sends unasked. Reply below takes the outcomes of requests and enters them
// through a different method of the match, so a new handler has to pick the one that fits its
// event. In both, the payload type depends on the kind, and the reader must expect the same
// pairing.
void AppDelegate::Push(In kind, MatchPayload payload) {
    if (auto game = ZolviDemoGame::getInstance())
        game->addOnIncomingNetworkEvent({kind, std::move(payload)});
}

void AppDelegate::Reply(In kind, MatchPayload payload) {
    if (auto game = ZolviDemoGame::getInstance())
        game->insertOnIncomingNetworkEvent({kind, std::move(payload)});
}

void AppDelegate::OnTableInformationReceived(const ZolviGameTableInfoStruct& table) {
    auto game = ZolviDemoGame::Create(table, this);
    // When no match can be made from the table's data, the match published before and the screens
    // stay as they are.
    if (!game)
        return;
    // Published before the table is shown, so that listeners of OnShowGameTable who look up the
    // running match find the new one.
    ZolviDemoGame::Publish(game);
    showZolviGameTable(game);
}

void AppDelegate::showZolviGameTable(const std::shared_ptr<ZolviDemoGame>& game) {
    OnShowGameTable.Raise();
    auto* screens = MatchScreensInstance();
    // The pending invitation is cleared only once a view controller has taken the match. Until
    // then it stays set and still affects how seat kills and leave answers are handled.
    if (screens && screens->HasGameViewController()) {
        screens->setZolviGame(game);
        toJoinTableId_.reset();
    }
}

// The match is told to close its table in either case. The signal carrying the message is raised
// only when the player goes back to the lobby.
void AppDelegate::hideZolviGameTable(const std::string& msg, bool switchToMainScene) {
    Log::Infof("closing the game table: \"{}\" (to the lobby: {})", msg, switchToMainScene);
    Push(In::HIDE_GAME_TABLE_RECEVIED);
    if (switchToMainScene)
        OnHideGameTable.Raise(msg);
}

void AppDelegate::OnTableSeatUpdateReceived(const std::string& tableId, const SeatInfoStruct& seat,
                                            bool killed) {
    auto game = ZolviDemoGame::getInstance();
    Log::Infof("seat update of {}: match {}, same table {}, kill {}, invitation pending {}",
               tableId, game != nullptr, matchTableId(tableId), killed, toJoinTableId_.has_value());
    // Done before the table is compared, so a kill at another table hides the rematch notice too.
    if (killed)
        if (auto* screens = MatchScreensInstance())
            screens->hideRematchNotification();
    // A kill closes the table only while no invitation is pending. With one pending, the update
    // falls through and reaches the match as an ordinary seat update, and the table stays open for
    // the move to the new one.
    if (game && matchTableId(tableId) && killed && !toJoinTableId_) {
        // When the opponent left, listeners get their own signal and the player is not sent to the
        // lobby. Any other message, an empty one included, closes the table and switches to the
        // lobby.
        if (!seat.m_killMessage.empty() && seat.m_killMessage == "oppleft") {
            OnOpponentLeft.Raise(seat.m_killMessage);
            hideZolviGameTable(seat.m_killMessage, false);
        } else {
            hideZolviGameTable(seat.m_killMessage, true);
        }
        // Keeps a kill that has closed the table from also being queued as a seat update.
        return;
    }
    if (matchTableId(tableId))
        Push(In::TABLE_SEAT_UPDATE_RECEIVED, seat);
}

void AppDelegate::OnTableLeaveReceived(const std::string& tableId, const std::string& player) {
    if (matchTableId(tableId))
        Push(In::TABLE_LEAVE_RECEIVED, player);
}

void AppDelegate::OnPlayerLeaveTableSuccess(const PlayerLeaveStruct& leave) {
    if (matchTableId(leave.tableId)) {
        // The match gets the answer to its leave request before it gets the event that hides the
        // table.
        Reply(In::TABLE_LEAVE_SUCCESS, leave.tableId);
        hideZolviGameTable("", true);
    }
    // This runs whether or not the table left was the running one: leaving was the step before
    // joining the invited table, so the invitation is answered now. The pending id is not cleared
    // here; showZolviGameTable does that when the new table is shown, and onInvitationChanged when
    // the invitation is removed.
    if (toJoinTableId_) {
        OnRetrievingTable.Raise();
        if (auto* c = MatchControllerInstance())
            c->replyInviteToPrivateTable(InviteReply{toJoinTableId_->Str(), "", true, ""});
    }
}

void AppDelegate::OnPlayerLeaveTableError(const std::string& tableId) {
    Reply(In::TABLE_LEAVE_ERROR, tableId);
}

// Success carries the now flag as payload, while the error below carries the table id, so the two
// kinds must be read differently.
void AppDelegate::OnPlayerStandUpFromTableSuccess(const std::string& tableId, bool now) {
    if (matchTableId(tableId))
        Reply(In::TABLE_STANDUP_SUCCESS, now);
}

void AppDelegate::OnPlayerStandUpFromTableError(const std::string& tableId) {
    if (matchTableId(tableId))
        Reply(In::TABLE_STANDUP_ERROR, tableId);
}

void AppDelegate::OnSelectDesiredSeatSuccess(const std::string& tableId, const std::string& index) {
    if (matchTableId(tableId))
        Reply(In::SEAT_SELECTION_SUCCESS, index);
}

void AppDelegate::OnSelectDesiredSeatError(const std::string& tableId, const std::string& index,
                                           const std::string& error) {
    // The strings go in a fixed order: table id, seat index, error text.
    if (matchTableId(tableId))
        Reply(In::SEAT_SELECTION_ERROR, std::vector<std::string>{tableId, index, error});
}

void AppDelegate::OnLeaderPlayerReceived(const std::string& tableId, const std::string& player) {
    if (matchTableId(tableId))
        Push(In::LEADER_RECEIVED, player);
}

void AppDelegate::OnPlayerTurnReceived(const ZolviGamePlayerTurnStruct& turn) {
    if (matchTableId(turn.m_tableId))
        Push(In::PLAYER_TURN_RECEIVED, turn);
}

void AppDelegate::OnPlayerTurnUpdateReceived(const ZolviGamePlayerTurnStruct& turn) {
    if (matchTableId(turn.m_tableId))
        Push(In::PLAYER_TURN_UPDATE_RECEIVED, turn);
}

void AppDelegate::saveUpdateResult(const ZolviGameResultStruct& result) {
    Log::Info("Going to save the result data : >>>>>> ");
    SaveLoadUpdateData::SaveorUpdate(result);
}

void AppDelegate::OnWinnerReceived(const ZolviGameResultStruct& result) {
    // Another table's result would be stored as this battle's report and
    // shown on its result screen: it is only logged.
    if (!matchTableId(result.m_tableId)) {
        Log::Infof("result of {} dropped: not the running match's table", result.m_tableId);
        return;
    }
    // Saved before the match hears of the result, so whatever the event opens can already read the
    // stored report.
    saveUpdateResult(result);
    Push(In::WINNER_RECEIVED, result);
}

// The answer goes two ways, as an event to the match and as a signal to other listeners. An answer
// for another table reaches neither.
void AppDelegate::OnGetPlayerInfoSuccess(const GetPlayerInfoTaskData& info) {
    if (!matchTableId(info.tableId.Str()))
        return;
    Reply(In::PLAYER_INFO_SUCCESS, info);
    OnPlayerInfoSuccess.Raise(info);
}

void AppDelegate::OnGetPlayerInfoError(const Jid& tableId, const std::string& player) {
    if (!matchTableId(tableId.Str()))
        return;
    Reply(In::PLAYER_INFO_ERROR, player);
    OnPlayerInfoError.Raise(player);
}

void AppDelegate::onGameChatActionSetSuccess(const GameChatActionStruct& action) {
    if (matchTableId(action.m_tableId))
        Reply(In::GAME_CHAT_ACTION_SET_SUCCESS, action);
}

void AppDelegate::onGameChatActionSetError(const GameChatActionStruct& action) {
    if (matchTableId(action.m_tableId))
        Reply(In::GAME_CHAT_ACTION_SET_ERROR, action);
}

void AppDelegate::handleTablePlayerMoneyUpdateReceived(const std::string& tableId,
                                                       const std::string& player,
                                                       const std::string& money) {
    if (matchTableId(tableId))
        Push(In::TABLE_PLAYER_MONEY_UPDATE_RECEIVED,
             std::vector<std::string>{tableId, player, money});
}

// No table is compared here, nor in the save, destroy and time sync answers that follow: the event
// goes to the match running when it arrives.
void AppDelegate::OnPlayerSpawnSuccess(const PlayerSpawnInfo& spawn) {
    Reply(In::PLAYER_SPAWN_SUCCESS, spawn);
}

void AppDelegate::OnPlayerSpawnError(const PlayerSpawnErrorInfo& error) {
    Reply(In::PLAYER_SPAWN_ERROR, error);
}

void AppDelegate::OnPlayerSaveSuccess(const SaveCharacterStruct& save) {
    Reply(In::PLAYER_SAVE_SUCCESS, save);
}

void AppDelegate::OnPlayerSaveError(const PlayerSpawnErrorInfo& error) {
    Reply(In::PLAYER_SAVE_ERROR, error);
}

void AppDelegate::OnCharacterDestroyedSuccess(const CharacterDestroyedInfo& info) {
    Reply(In::CHARACTER_DESTROYED_SUCCESS, info);
}

void AppDelegate::OnCharacterDestroyedError(const std::string& error) {
    Reply(In::CHARACTER_DESTROYED_ERROR, error);
}

void AppDelegate::OnTimeSyncSuccess(const std::string& text) {
    Reply(In::TIME_SYNC_SUCCESS, text);
}

void AppDelegate::OnTimeSyncError(const std::string& error) {
    Reply(In::TIME_SYNC_ERROR, error);
}

// Carries the same payload type as OnPlayerSpawnSuccess, so only the kind tells a broadcast spawn
// from the answer to the player's own.
void AppDelegate::OnPlayerSpawnReceived(const PlayerSpawnInfo& spawn) {
    Push(In::PLAYER_SPAWN_RECEIVED, spawn);
}

void AppDelegate::OnPlayerSpellReceived(const SpellReceivedInfoStruct& spell) {
    Push(In::PLAYER_SPELL_RECEIVED, spell);
}

void AppDelegate::OnStartGameReceived(const GameStartStruct& start) {
    Push(In::GAME_START_RECEIVED, start);
}

void AppDelegate::HandleTimeSyncReceived(std::int32_t tick) {
    Push(In::GAME_TIME_SYNC_RECEIVED, tick);
}

void AppDelegate::OnBuySpellSuccess(std::int32_t diamond) {
    Reply(In::PLAYER_BUY_SPELL_SUCCESS, diamond);
}

void AppDelegate::OnBuySpellError(const std::string& error) {
    Reply(In::PLAYER_BUY_SPELL_ERROR, error);
}

void AppDelegate::OnBuySaveCharSlotSuccess(std::int32_t diamond) {
    Reply(In::PLAYER_BUY_SAVE_CHAR_SLOT_SUCCESS, diamond);
}

void AppDelegate::OnBuySaveCharSlotError(const std::string& error) {
    Reply(In::PLAYER_BUY_SAVE_CHAR_SLOT_ERROR, error);
}

void AppDelegate::OnPlayAgainReceived(const Jid& table, const std::string& player) {
    if (matchTableId(table.Str()))
        Push(In::PLAY_AGAIN_RECEIVED, player);
}

void AppDelegate::OnPlayAgainSuccess(const Jid& table) {
    if (matchTableId(table.Str()))
        Reply(In::PLAY_AGAIN_SUCCESS);
}

void AppDelegate::OnPlayAgainError(const Jid&, const std::string& error) {
    Reply(In::PLAY_AGAIN_ERROR, error);
}

void AppDelegate::OnCancelRematchSuccess() {
    Reply(In::CANCEL_REMATCH_SUCCESS);
}

void AppDelegate::OnCancelRematchError(const std::string& error) {
    Reply(In::CANCEL_REMATCH_ERROR, error);
}

// The six tutorial handlers share one payload type, so the kind alone tells the match which step
// to show.
void AppDelegate::OnShowWelcomNoteTutorial(const TutorialEventStruct& step) {
    Push(In::TUTORIAL_SHOW_WELCOM, step);
}

void AppDelegate::OnShowTutorialAim(const TutorialEventStruct& step) {
    Push(In::TUTORIAL_SHOW_AIM, step);
}

void AppDelegate::OnShowTutorialOpenCard(const TutorialEventStruct& step) {
    Push(In::TUTORIAL_OPEN_CARDS, step);
}

void AppDelegate::OnShowTutorialSelectCard(const TutorialEventStruct& step) {
    Push(In::TUTORIAL_SELECT_CARDS, step);
}

void AppDelegate::OnShowTutorialSpellLearn(const TutorialEventStruct& step) {
    Push(In::TUTORIAL_SPELL, step);
}

void AppDelegate::OnShowTutorialEnd(const TutorialEventStruct& step) {
    Push(In::TUTORIAL_END, step);
}

void AppDelegate::onPlayerImage(const std::string& friendId, const std::string& image,
                                const std::string& fileName) {
    // The friend is not compared with the table's players here, so the match is handed avatars of
    // people who may not be sitting at it.
    Push(In::PLAYER_AVATAR_UPDATED, PlayerAvatarData{friendId, image, fileName});
}

void AppDelegate::OnBuyGiftItemError(std::int32_t value) {
    Reply(In::PURCHASE_GIFT_ERROR, value);
}

void AppDelegate::OnBuyGiftItemSuccess(std::int32_t value) {
    Reply(In::PURCHASE_GIFT_SUCCESS, value);
}

void AppDelegate::onSelectVariationSuccess(const std::string& tableId) {
    if (matchTableId(tableId))
        Reply(In::SELECT_VARIATION_SUCCESS);
}

void AppDelegate::OnMessageReceived(const Jid& from, const std::string& text,
                                    MessageReceivedType type, bool delayed) {
    auto* session = CurrentSession::Instance();
    auto* store = session ? session->GetFriendStore() : nullptr;
    // Without a session or friend store the sender counts as unknown.
    auto known = store ? store->GetFriendByJabberId(std::optional<Jid>(from)) : nullptr;
    bool handled = false;
    // A listener that sets handled takes the message over, and then it is neither announced nor
    // stored here.
    OnChatMessageReceived.Raise(from, text, type, delayed, handled);
    if (handled)
        return;
    // A message from an unknown sender is only announced, never written to the chat database. One
    // from a friend is stored below without this notice.
    if (!known) {
        OnShowMessageNotification.Raise(fmt::format("{} says: {}", "Someone", text));
        return;
    }
    auto* user = User();
    // Bare addresses leave out the resource part, so messages from a friend's different devices
    // fall under one address. The own address is stored as an empty string when the user or its
    // address is absent.
    if (auto* c = MatchControllerInstance())
        c->addChatToDataBase(from.BareJid().Str(),
                             user && user->FriendJid() ? user->FriendJid()->BareJid().Str() : "",
                             known->FriendName(), GameMessageType::RECEIVED_MSG, text, false);
}

void AppDelegate::OnPlayerUpdateMoneyReceived(const PlayerInfoData& info) {
    // The message is optional and decides only whether a notice is raised; the wallet change is
    // applied either way.
    if (info.message && !info.message->empty())
        OnPlayerMoneyUpdateNotification.Raise(*info.message);
    ApplyWalletPush(User(), info);
}

void AppDelegate::onInvitationChanged(const Jid& removedTableId) {
    // Only the removal of the invitation being joined cancels the join. Listeners are told of the
    // change in every case.
    if (toJoinTableId_ && *toJoinTableId_ == removedTableId)
        toJoinTableId_.reset();
    OnInvitationChanged.Raise();
}

void AppDelegate::OnGetZolviGameLevelsListSuccess(const std::vector<ZolviGameLevelStruct>& levels) {
    levels_ = levels;
}

// Drops the earlier list, so lookups by boot amount find nothing rather than old levels. A failed
// promotions request, by contrast, is only reported and leaves games_ as it was.
void AppDelegate::OnGetZolviGameLevelsListError(const std::string&) {
    levels_.reset();
}

void AppDelegate::onPromotionalGamesList(const std::vector<PromotionalGame>& games) {
    games_ = games;
}

void AppDelegate::onPromotionalGamesListError(const std::string&) {
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->ReportError("Cross_Promo_Error", "Promotional games list error");
}

// Just one branch runs. A running match is handed the cost to do its own accounting; without one,
// the user's balance is set directly, so 5000 less a cost of 200 becomes 4800.
void AppDelegate::buyGiftItemSuccess(std::int64_t giftCost) {
    if (auto game = ZolviDemoGame::getInstance()) {
        game->updateMyMoneyInGame(giftCost, 0);
    } else if (auto* user = User()) {
        setMoney(user->Money() - giftCost);
    }
}

void AppDelegate::leaveTable(const std::string& tableId) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->leaveTable();
}

// There is no table id to compare, so a running match is the only condition.
void AppDelegate::sendBuySpell(std::int32_t diamond) {
    if (auto game = ZolviDemoGame::getInstance())
        game->sendBuySpell(diamond);
}

void AppDelegate::sendBuySaveCharSlot(std::int32_t diamond) {
    if (auto game = ZolviDemoGame::getInstance())
        game->sendBuySaveCharSlot(diamond);
}

void AppDelegate::signalGetPlayerInfo(const std::string& tableId, const std::string& player) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->signalGetPlayerInfo(player);
}

void AppDelegate::signalOpenChestInfo(const std::string& tableId, const std::string& chestId) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->signalGetPlayerInfo(chestId);
}

void AppDelegate::standUpFromTable(const std::string& tableId, bool now, std::int32_t set) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->standUpFromTable(now, set);
}

void AppDelegate::setBet(const std::string& tableId, std::int32_t val) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->setBet(tableId, val);
}

void AppDelegate::selectDesiredSeat(const std::string& tableId, std::int32_t index) {
    if (!matchTableId(tableId))
        return;
    // Raised before the match is asked for the seat, and not for another table's id. The outcome
    // comes back separately through OnSelectDesiredSeatSuccess or OnSelectDesiredSeatError.
    OnSetSitting.Raise();
    ZolviDemoGame::getInstance()->selectDesiredSeatAtIndex(index);
}

void AppDelegate::seeCards(const std::string& tableId) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->seeCards();
}

void AppDelegate::show(const std::string& tableId, std::int32_t value) {
    if (matchTableId(tableId))
        ZolviDemoGame::getInstance()->show(tableId, value);
}

void AppDelegate::setGameChatAction(const Jid& tableId, const std::string& player,
                                    const std::string& action) {
    if (auto game = ZolviDemoGame::getInstance())
        game->setGameChatAction(tableId, player, action);
}

// The unnamed flag has no effect. The index is passed on unchecked, and nullptr comes back when no
// match is running.
std::shared_ptr<ZolviGamePlayer> AppDelegate::getGamePlayerAtIndex(std::int32_t i, bool) const {
    auto game = ZolviDemoGame::getInstance();
    return game ? game->getPlayerAtIndex(i) : nullptr;
}

std::optional<ZolviGameLevelStruct> AppDelegate::getZolviGameLevelInfoFromBootAmount(
    std::int32_t bootValue) const {
    if (!levels_)
        return std::nullopt;
    // The boot value is stored as text, so "500" is parsed before it is compared with 500. Text
    // that yields no number equals no boot value and is passed over. If two levels share a value,
    // the first in the list is returned.
    for (const auto& level : *levels_)
        if (ParseInt64(level.m_bootVal) == std::optional<std::int64_t>(bootValue))
            return level;
    return std::nullopt;
}

// The sign is dropped before formatting, so -1500 and 1500 give the same text. A caller that needs
// to show a loss has to add the sign itself.
std::string AppDelegate::getChipsInFormat(std::int64_t chips) {
    return NumberFormatter::FormatNumber(chips < 0 ? -chips : chips);
}

void AppDelegate::setMoney(std::int64_t money) {
    if (auto* user = User())
        user->SetMoney(money);
}

void AppDelegate::setGems(std::int64_t gems) {
    if (auto* user = User())
        user->SetGems(gems);
}

void AppDelegate::setMyLevel(const std::string& level) {
    const auto value = ParseInt64(level);
    // The text is kept as given when it parses to a number other than zero; text that does not
    // parse is stored as "0".
    m_level = value && *value != 0 ? level : "0";
}

// Gives "0" when there is no current user.
std::string AppDelegate::getMyLevel() {
    auto* user = User();
    return std::to_string(user ? user->Level() : 0);
}

void AppDelegate::showOtherGamePromotionsDialog() {
    // With an empty list, as before the first successful answer, no dialog is asked for.
    if (!games_.empty())
        OnShowOtherGamePromotionsDialog.Raise();
}

void AppDelegate::playSoundEffect(std::int32_t tag) {
    // Tests the copy made by retrieveSettings, so a setting changed later has no effect until the
    // flag is refreshed. Only the overall sound flag counts here, not effectSoundKey.
    if (isAllSoundsEnabled)
        OnPlaySoundEffect.Raise(tag);
}

void AppDelegate::showActionBarNotification(const std::string& tableId, const std::string& message,
                                            const std::vector<std::uint8_t>& image) {
    auto* c = MatchControllerInstance();
    // The notice is meant for a player who is away from the application, so it is skipped in the
    // foreground. Without a controller that state cannot be known, and nothing is shown.
    if (!c || !c->IsApplicationRunningInBackground())
        return;
    if (auto* screens = MatchScreensInstance())
        screens->showActionBarNotification(tableId, message, image);
}

}  // namespace mavrel

// Table and match replies and pushes. Table-scoped ones go to the match hub,
// which compares them with the running match; a battle result and a seat
// update are checked here as well, before anything of the controller's own
// changes for them.
#include "app/HubForward.h"
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Screens.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/platform/AppRater.h"
#include "device/Log.h"

#include <algorithm>

namespace mavrel {

using C = CallbackMessages;

namespace {

// How many battle ids are remembered: results come one per battle.
constexpr std::size_t kRememberedBattles = 64;

}  // namespace

void MainApp::HandleActiveTableRetrieved(const CallbackValues& v) {
    const Jid& table = v.At<Jid>(1);
    // An empty address means there is no unfinished table. It becomes nullopt, and the event below
    // is raised either way, so listeners learn that the check is over as well as its result.
    tableReceivedId_ = table.IsEmpty() ? std::nullopt : std::optional<Jid>(table);
    // An unfinished table wins over a pending deep link, whichever of the
    // two replies came first.
    if (tableReceivedId_ && m_gameStuffData)
        AppSettings::Instance().SetDeepLink("");
    OnActiveTableRetrieveSuccess.Raise(tableReceivedId_);
}

void MainApp::FireOnActiveTableRetrieveError(const CallbackValues& v) {
    const std::string& text = v.At<std::string>(1);
    // A table from an earlier reply is forgotten, so a failed lookup cannot lead to rejoining a
    // stale one.
    tableReceivedId_.reset();
    OnActiveTableRetrieveError.Raise(text);
}

void MainApp::FireOnRejoinTableSuccess(const CallbackValues& v) {
    OnRejoinTableSuccess.Raise(v.At<Jid>(1), v.At<bool>(2));
}

void MainApp::FireOnRejoinTableError(const CallbackValues& v) {
    (void)v.At<Jid>(1);
    (void)v.At<bool>(2);
    // The table and the join flag fill the first two values, in the order RejoinTable queues them;
    // listeners are given the text alone.
    OnRejoinTableError.Raise(v.At<std::string>(3));
}

// The id is cut to its bare form, so "t1@host/ann" is kept as "t1@host". HandleTableSeatUpdate
// cuts incoming ids the same way; comparing full addresses would miss updates that differ only in
// the part after the slash.
void MainApp::HandleJoinTableSuccess(const CallbackValues& v) {
    // The snapshot push that follows starts the match; until then the
    // table's seat updates are the player's own.
    waitingTableId_ = Jid(v.At<std::string>(1)).BareJid().Str();
}

void MainApp::FireOnJoinPublicTableError(const CallbackValues& v) {
    // The values are a text and two flags, the layout joinTable queues when it cannot post.
    // Changing one side means changing the other.
    OnJoinPublicTableError.Raise(v.At<std::string>(1), v.At<bool>(2), v.At<bool>(3));
}

void MainApp::HandleCancelJoinTableSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    // From here on, seat updates of the abandoned table no longer pass as the player's own through
    // the waiting id.
    waitingTableId_.clear();
    if (auto* screen = Seam<MatchMakingScreen>::Instance())
        screen->HideScreen();
}

// The waiting id is kept: the cancel failed, so the player may still be seated and the table's
// updates still matter.
void MainApp::HandleCancelJoinTableError(const CallbackValues& v) {
    NotifyGeneral(v.At<std::string>(1));
}

void MainApp::HandleCreateTableSuccess(const CallbackValues& v) {
    const auto& table = v.At<TableData>(1);
    HideWaitingOverlay();
    // Noted before the listeners and the hub hear of the table, so its seat updates already count
    // as the player's while guests are still joining.
    waitingTableId_ = Jid(table.tableId_).BareJid().Str();
    OnCreatePrivateTableSuccess.Raise(table);
    if (auto* hub = Hub())
        hub->onCreatePrivateTableSuccess(table);
}

void MainApp::HandleCreateTableError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    const bool convertGems = v.At<bool>(2);
    const bool showVideo = v.At<bool>(3);
    HideWaitingOverlay();
    if (auto* screen = Seam<MatchMakingScreen>::Instance())
        screen->DeactivatePanel();
    // Either flag selects the dialog, with the gem button ahead of the video one if both are set.
    // An offline refusal queues false and false and so ends as a plain notification. The text
    // reaches the event listeners in both cases.
    if (convertGems || showVideo) {
        std::vector<DialogButtonType> buttons;
        if (convertGems)
            buttons.push_back(DialogButtonType::BUY_GEMS);
        if (showVideo)
            buttons.push_back(DialogButtonType::WATCH_VIDEO);
        if (auto* shell = Seam<Shell>::Instance())
            shell->showDialogWithButtons("Out of trophies", "Please  watch video to play more",
                                         DialogType::VIDEO_GEMS, buttons);
    } else {
        NotifyGeneral(text);
    }
    OnCreateTableError.Raise(text);
}

void MainApp::HandleJoinTournamentSuccess(const CallbackValues& v) {
    const auto& table = v.At<std::string>(1);
    // The reply echoes the joined tournament's id; the first value is the
    // table's address, which no tournament entry carries.
    const auto& id = v.At<std::string>(2);
    HideWaitingOverlay();
    // The list may not have arrived yet. The join is still remembered below, so
    // UpdateTournamentInfoAfterGame can find the entry once there is a list.
    if (tournamentInfo_) {
        for (const auto& t : *tournamentInfo_) {
            if (t->tournamentId == id) {
                t->setTournamentState(TournamentStateEnum::IN_PROGRESS);
                break;
            }
        }
    }
    // This picks the tournament that takes the win and loss counts after a game; without it the
    // first one under way in the list would take them.
    joinedTournamentId_ = id;
    OnJoinTournamentTableSuccess.Raise(table, id);
}

// No tournament state and no remembered id change here, so an earlier successful join keeps
// receiving its results.
void MainApp::HandleJoinTournamentError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    HideWaitingOverlay();
    NotifyGeneral(text);
    OnJoinTournamentTableError.Raise(text);
}

void MainApp::HandleLeaderPlayerReceived(const CallbackValues& v) {
    ForwardToHub<std::string, std::string>(v, &MatchHub::OnLeaderPlayerReceived);
}

void MainApp::HandlePlayerTurnReceived(const CallbackValues& v) {
    ForwardToHub<ZolviGamePlayerTurnStruct>(v, &MatchHub::OnPlayerTurnReceived);
}

// The snapshot ends the waiting phase: the waiting id is cleared and the hub takes over the table.
// Later seat updates are then recognised through the hub's matchTableId and no longer through the
// waiting id.
void MainApp::HandleTableInformationReceived(const CallbackValues& v) {
    const auto& table = v.At<ZolviGameTableInfoStruct>(1);
    HideWaitingOverlay();
    OnJoinPublicTableSuccess.Raise();
    waitingTableId_.clear();
    if (auto* hub = Hub())
        hub->OnTableInformationReceived(table);
    if (auto* shell = Seam<Shell>::Instance())
        shell->hideNotification(NotificationType::REMATCH);
    isActiveTableReceived_ = true;
}

void MainApp::HandleTableLeaveReceived(const CallbackValues& v) {
    ForwardToHub<std::string, std::string>(v, &MatchHub::OnTableLeaveReceived);
}

void MainApp::HandleTableSeatUpdate(const CallbackValues& v) {
    const auto& table = v.At<std::string>(1);
    const auto& seat = v.At<SeatInfoStruct>(2);
    const bool killed = v.At<bool>(3);
    auto* hub = Hub();
    // The screens hear of every table's seats (the lobby shows a private
    // table's guests); only the player's own table reaches the match.
    OnHandleTableSeatUpdateReceived.Raise(table, seat, killed);
    // Two phases are covered: the hub knows a running match, the waiting id a table joined but not
    // started. The emptiness test stops an id that reduces to nothing from matching when no table
    // is awaited.
    const bool ours = (hub != nullptr && hub->matchTableId(table)) ||
                      (!waitingTableId_.empty() && Jid(table).BareJid().Str() == waitingTableId_);
    if (!ours) {
        Log::Infof("seat update of table {} not passed to the match: not the player's table",
                   table);
        return;
    }
    // The waiting id can make the table ours while there is no hub; the screens have been told by
    // then, and the match part is skipped.
    if (hub != nullptr)
        hub->OnTableSeatUpdateReceived(table, seat, killed);
}

void MainApp::HandleWinnerReceived(const CallbackValues& v) {
    const auto& result = v.At<ZolviGameResultStruct>(1);
    auto* hub = Hub();
    // A result counts once. It counts also after the player left the table
    // (the chest won, the tournament, the games played); only the battle
    // screen's part needs the match still running.
    if (!result.unique_ID.empty()) {
        // A plain search is enough for at most 64 ids. Results without a battle id bypass this
        // check, so a repeat of one would be applied again.
        if (std::find(resultBattleIds_.begin(), resultBattleIds_.end(), result.unique_ID) !=
            resultBattleIds_.end()) {
            Log::Infof("result of battle {} dropped: applied already", result.unique_ID);
            return;
        }
        // The id is recorded before the result is applied, and the oldest goes first: a 65th
        // battle pushes out the first one, whose result would then no longer be recognised as a
        // repeat.
        resultBattleIds_.push_back(result.unique_ID);
        if (resultBattleIds_.size() > kRememberedBattles)
            resultBattleIds_.erase(resultBattleIds_.begin());
    }
    if (m_chestInfo) {
        // Null tells the chest state that the battle won no chest. Otherwise the pointer leads
        // into the queued reply itself, so it must not be used after this handler returns.
        m_chestInfo->UpdateWinnerReceived(result.m_winChestDetails ? &*result.m_winChestDetails
                                                                   : nullptr);
        // The chest-info event is reused to refresh the screens after a battle; the loading step
        // that goes with it in HandleChestInfoSuccess is not repeated.
        OnChestInfoSuccess.Raise(*m_chestInfo);
    }
    if (result.isTournament)
        UpdateTournamentInfoAfterGame(result.tournamentWinCount, result.tournamentLoseCount);
    // The table test comes after the chest and tournament updates on purpose: moved to the top, it
    // would cost the player those rewards after leaving early.
    if (hub != nullptr && hub->matchTableId(result.m_tableId))
        hub->OnWinnerReceived(result);
    else
        Log::Infof("result of table {} not shown: not the running match", result.m_tableId);
    // Repeats have returned above, so a result carrying an id adds one game, whether or not it was
    // shown.
    AppRater::IncrementGameCount();
}

void MainApp::HandlePlayerTurnUpdateReceived(const CallbackValues& v) {
    ForwardToHub<ZolviGamePlayerTurnStruct>(v, &MatchHub::OnPlayerTurnUpdateReceived);
}

void MainApp::HandleTablePlayerMoneyUpdate(const CallbackValues& v) {
    ForwardToHub<std::string, std::string, std::string>(
        v, &MatchHub::handleTablePlayerMoneyUpdateReceived);
}

void MainApp::HandlePlayerInfoSuccess(const CallbackValues& v) {
    ForwardToHub<GetPlayerInfoTaskData>(v, &MatchHub::OnGetPlayerInfoSuccess);
}

// The hub takes the table and the player separately, and those are the two fields PlayerInfo fills
// in when it queues a failure of its own.
void MainApp::HandlePlayerInfoError(const CallbackValues& v) {
    const auto& info = v.At<GetPlayerInfoTaskData>(1);
    if (auto* hub = Hub())
        hub->OnGetPlayerInfoError(info.tableId, info.player);
}

// leaveTable notes a table per request, and each reply takes the oldest note. The ignored return
// value below still matters for that: after leaving A and then B, A's success removes A's note, so
// a following error is matched with B.
void MainApp::HandleLeaveTableSuccess(const CallbackValues& v) {
    const auto& leave = v.At<PlayerLeaveStruct>(1);
    // The reply names its table; the hub matches it.
    (void)ReplyForRunningMatch(C::MSG_LEAVE_SUCCESS);
    if (leave.isTournament)
        UpdateTournamentInfoAfterGame(leave.tournamentWinCount, leave.tournamentLoseCount);
    // A late reply for a table left earlier does not clear the wait for a newer one, because the
    // ids must agree.
    if (Jid(leave.tableId).BareJid().Str() == waitingTableId_)
        waitingTableId_.clear();
    if (auto* hub = Hub())
        hub->OnPlayerLeaveTableSuccess(leave);
    // Raised with or without a hub, so the screens can react to the leave even when no match is
    // running.
    OnHandleLeaveTableSuccess.Raise();
}

void MainApp::HandleLeaveTableError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    // The error names no table, so the noted one stands in for it. Notes are filed under the
    // success code for both outcomes, which is why an error looks them up with MSG_LEAVE_SUCCESS.
    if (hub != nullptr && ReplyForRunningMatch(C::MSG_LEAVE_SUCCESS))
        hub->OnPlayerLeaveTableError(text);
}

void MainApp::HandleReplyInviteSuccess(const CallbackValues& v) {
    const auto& reply = v.At<InviteReply>(1);
    HideWaitingOverlay();
    // A declined invitation needs nothing beyond the overlay coming down: no table is awaited and
    // the scene stays.
    if (!reply.isAccept)
        return;
    // Set before the scene changes, so seat updates arriving during the switch already count as
    // the player's.
    waitingTableId_ = Jid(reply.tableId_).BareJid().Str();
    HideWaitingOverlay();
    if (auto* menu = Seam<MainMenuScreen>::Instance())
        menu->changeScene(reply.playerId);
}

void MainApp::HandleReplyInviteError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    HideWaitingOverlay();
    NotifyGeneral(v.At<std::string>(2));
}

void MainApp::HandlePlayAgainReceived(const CallbackValues& v) {
    ForwardToHub<Jid, std::string>(v, &MatchHub::OnPlayAgainReceived);
}

void MainApp::HandlePlayAgainSuccess(const CallbackValues& v) {
    ForwardToHub<Jid>(v, &MatchHub::OnPlayAgainSuccess);
}

// This error does name its table, so it is compared directly and needs no noted request, unlike
// the cancel-rematch errors.
void MainApp::HandlePlayAgainError(const CallbackValues& v) {
    const auto& table = v.At<Jid>(1);
    const auto& text = v.At<std::string>(2);
    auto* hub = Hub();
    if (hub == nullptr)
        return;
    if (!hub->matchTableId(table.Str())) {
        Log::Infof("play-again error of table {} dropped: not the running match", table.Str());
        return;
    }
    hub->OnPlayAgainError(table, text);
}

void MainApp::HandleCancelRematchSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    auto* hub = Hub();
    // cancelRematch noted the table when it sent the request. If nothing is noted for this login,
    // ReplyForRunningMatch answers true and the hub decides.
    if (hub != nullptr && ReplyForRunningMatch(C::MSG_GET_CANCEL_REMATCH_SUCCESS))
        hub->OnCancelRematchSuccess();
}

void MainApp::HandleCancelRematchError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    // The lookup uses the success code because cancelRematch files its note there; under the error
    // code no note would be found and an error of an old match would get through.
    if (hub != nullptr && ReplyForRunningMatch(C::MSG_GET_CANCEL_REMATCH_SUCCESS))
        hub->OnCancelRematchError(text);
}

void MainApp::HandleRematchCancelled(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* shell = Seam<Shell>::Instance();
    // The scene is loaded before the notice goes out, and the rematch prompt is withdrawn last,
    // since its rematch no longer exists.
    if (shell != nullptr)
        shell->loadScene(0);
    NotifyGeneral(text);
    if (shell != nullptr)
        shell->hideNotification(NotificationType::REMATCH);
}

}  // namespace mavrel

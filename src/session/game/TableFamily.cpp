/*
 * Connects the messages about game tables to network tasks, in the same pattern as the social
 * family: read the payload, make the task, relay its events, pass the arguments, start. Five
 * handlers send requests to create, join, cancel, leave or answer an invitation. Four more wait
 * for pushes about a table's state, its players' money and the start of a game. AddTableFamily
 * enters the first group by message code and the second by listener slot.
 */
#include "protocol/match/CancelJoinPublicTableTask.h"
#include "protocol/match/CreatePrivateZolviGameTableTask.h"
#include "protocol/match/JoinPublicTableTask.h"
#include "protocol/match/PlayerLeaveTableTask.h"
#include "protocol/match/ReplyInviteToPrivateTableTask.h"
#include "protocol/match/StartGameListnerTask.h"
#include "protocol/match/TableInformationListenerTask.h"
#include "protocol/match/TablePlayerMoneyUpdateListenerTask.h"
#include "protocol/match/TableUpdateListenerTask.h"
#include "session/game/GameDispatchTable.h"

namespace mavrel {

namespace {

using Text1 = GenericMessage1<std::string>;
using Text2 = GenericMessage2<std::string, std::string>;

void CreateTable(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage3<TableData, std::string, std::string>>();
    auto task = w.Make<CreatePrivateZolviGameTableTask>();
    w.Relay(task->onCreatePriveteTableSuccess, w.Self().OnCreatePriveteTableSuccess);
    w.Relay(task->onCreatePriveteTableError, w.Self().OnCreatePriveteTableError);
    // The table's data goes first and the game second, with the two strings after them.
    task->CreatePrivateZolviGameTable(d.Data(), w.Game(), d.Data2(), d.Data3());
    task->Start();
}

void JoinTable(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage2<std::string, TableData>>();
    auto task = w.Make<JoinPublicTableTask>();
    // Both outcomes of a join are relayed with their own log level and text. For a cancelled join
    // only the success has them.
    w.Relay(task->OnJoinSuccess, w.Self().OnJoinSuccess, LogLevel::Error, "JoinSuccess");
    w.Relay(task->OnJoinError, w.Self().OnJoinError, LogLevel::Error, "JoinError");
    // The payload holds the string before the table data, and the call keeps that order after the
    // game.
    task->JoinPublicTable(w.Game(), d.Data(), d.Data2());
    task->Start();
}

void CancelJoin(const GameWiring& w) {
    const auto& d = w.Data<Text2>();
    auto task = w.Make<CancelJoinPublicTableTask>();
    w.Relay(task->OnCancelJoinSuccess, w.Self().OnCancelJoinSuccess, LogLevel::Error,
            "CancelJoinSuccess");
    w.Relay(task->OnCancelJoinError, w.Self().OnCancelJoinError);
    task->CancelJoinPublicTable(w.Game(), d.Data(), d.Data2());
    task->Start();
}

void LeaveTable(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<PlayerLeaveTableTask>();
    w.Relay(task->OnPlayerLeaveTableSuccess, w.Self().OnPlayerLeaveTableSuccess);
    w.Relay(task->OnPlayerLeaveTableError, w.Self().OnPlayerLeaveTableError);
    // Leaving needs only the payload's string; the game is not passed, unlike in joining and
    // cancelling.
    task->LeaveTable(d.Data());
    task->Start();
}

void ReplyInvite(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage1<InviteReply>>();
    auto task = w.Make<ReplyInviteToPrivateTableTask>();
    w.Relay(task->OnReplyInviteToPrivateTableSuccess, w.Self().OnReplyInviteToPrivateTableSuccess);
    w.Relay(task->OnReplyInviteToPrivateTableError, w.Self().OnReplyInviteToPrivateTableError);
    // The reply travels as one InviteReply object, handed on whole.
    task->ReplyInvite(d.Data());
    task->Start();
}

void TableInformation(const GameWiring& w) {
    // False keeps a time-out from forcing a logout, which matters for a push that may be long in
    // coming.
    auto task = w.Make<TableInformationListenerTask>(false);
    w.Relay(task->OnTableInformationReceived, w.Self().OnTableInformationReceived);
    task->Start();
}

void TableUpdate(const GameWiring& w) {
    auto task = w.Make<TableUpdateListenerTask>(false);
    // One listener serves two events, so a player leaving and a seat changing share slot 11.
    w.Relay(task->OnTableLeaveReceived, w.Self().OnTableLeaveReceived);
    w.Relay(task->OnTableSeatUpdateReceived, w.Self().OnTableSeatUpdateReceived);
    task->Start();
}

void TableMoney(const GameWiring& w) {
    auto task = w.Make<TablePlayerMoneyUpdateListenerTask>(false);
    w.Relay(task->OnTablePlayerMoneyUpdateReceived, w.Self().OnTablePlayerMoneyUpdateReceived);
    task->Start();
}

void StartGame(const GameWiring& w) {
    auto task = w.Make<StartGameListnerTask>(false);
    // The event changes its name on the way: subscribers have to listen for
    // OnGameStartSpawnReceived.
    w.Relay(task->OnGameStartReceived, w.Self().OnGameStartSpawnReceived);
    task->Start();
}

}  // namespace

// Reaching, leaving and watching a table.
void AddTableFamily(GameDispatchTable& table) {
    table.Add(MSG_CREATE_TABLE, CreateTable);
    table.Add(MSG_JOIN_PUBLIC_TABLE, JoinTable);
    table.Add(MSG_CANCEL_JOIN_PUBLIC_TABLE, CancelJoin);
    table.Add(MSG_LEAVE_TABLE, LeaveTable);
    table.Add(MSG_REPLY_GAME_REQUEST, ReplyInvite);
    // Slots continue the numbering that AddSocialFamily also draws from; neither family repeats a
    // number of the other.
    table.AddListener(10, TableInformation);
    table.AddListener(11, TableUpdate);
    table.AddListener(16, TableMoney);
    table.AddListener(23, StartGame);
}

}  // namespace mavrel

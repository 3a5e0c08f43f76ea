// Table and match requests and pushes. Table-scoped ones go to the match
// hub, which compares them with the running match.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"
#include "core/AppData.h"

namespace mavrel {

void MainApp::RejoinTable(const Jid& table, bool join) {
    if (m_jabber)
        m_jabber->RejoinActiveTable(table, join, std::string(AppData::PLATFORM));
}

void MainApp::HandleActiveTableRetrieved(const CallbackValues& v) {
    const Jid& table = v.At<Jid>(1);
    tableReceivedId_ = table.IsEmpty() ? std::nullopt : std::optional<Jid>(table);
    OnActiveTableRetrieveSuccess.Raise(tableReceivedId_);
}

void MainApp::FireOnActiveTableRetrieveError(const CallbackValues& v) {
    const std::string& text = v.At<std::string>(1);
    tableReceivedId_.reset();
    OnActiveTableRetrieveError.Raise(text);
}

void MainApp::FireOnRejoinTableSuccess(const CallbackValues& v) {
    OnRejoinTableSuccess.Raise(v.At<Jid>(1), v.At<bool>(2));
}

void MainApp::FireOnRejoinTableError(const CallbackValues& v) {
    (void)v.At<Jid>(1);
    (void)v.At<bool>(2);
    OnRejoinTableError.Raise(v.At<std::string>(3));
}

void MainApp::FireOnJoinPublicTableError(const CallbackValues& v) {
    OnJoinPublicTableError.Raise(v.At<std::string>(1), v.At<bool>(2), v.At<bool>(3));
}

void MainApp::HandleCancelJoinTableSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleCancelJoinTableError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleCreateTableSuccess(const CallbackValues& v) {
    OnCreatePrivateTableSuccess.Raise(v.At<TableData>(1));
}

void MainApp::HandleCreateTableError(const CallbackValues& v) {
    OnCreateTableError.Raise(v.At<std::string>(1));
}

void MainApp::HandleJoinTournamentSuccess(const CallbackValues& v) {
    OnJoinTournamentTableSuccess.Raise(v.At<std::string>(1), v.At<std::string>(2));
}

void MainApp::HandleJoinTournamentError(const CallbackValues& v) {
    OnJoinTournamentTableError.Raise(v.At<std::string>(1));
}

void MainApp::HandleLeaderPlayerReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnLeaderPlayerReceived(v.At<std::string>(1), v.At<std::string>(2));
}

void MainApp::HandlePlayerTurnReceived(const CallbackValues&) {}

void MainApp::HandleTableInformationReceived(const CallbackValues& v) {
    const auto& table = v.At<ZolviGameTableInfoStruct>(1);
    isActiveTableReceived_ = true;
    OnJoinPublicTableSuccess.Raise();
    if (auto* hub = Hub())
        hub->OnTableInformationReceived(table);
}

void MainApp::HandleTableLeaveReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnTableLeaveReceived(v.At<std::string>(1), v.At<std::string>(2));
}

void MainApp::HandleTableSeatUpdate(const CallbackValues& v) {
    const auto& table = v.At<std::string>(1);
    const auto& seat = v.At<SeatInfoStruct>(2);
    const bool killed = v.At<bool>(3);
    if (auto* hub = Hub())
        hub->OnTableSeatUpdateReceived(table, seat, killed);
    OnHandleTableSeatUpdateReceived.Raise(table, seat, killed);
}

void MainApp::HandleWinnerReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnWinnerReceived(v.At<ZolviGameResultStruct>(1));
}

void MainApp::HandlePlayerTurnUpdateReceived(const CallbackValues&) {}

void MainApp::HandleTablePlayerMoneyUpdate(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->handleTablePlayerMoneyUpdateReceived(v.At<std::string>(1), v.At<std::string>(2),
                                                  v.At<std::string>(3));
}

void MainApp::HandlePlayerInfoSuccess(const CallbackValues&) {}
void MainApp::HandlePlayerInfoError(const CallbackValues&) {}

void MainApp::HandleLeaveTableSuccess(const CallbackValues& v) {
    const auto& leave = v.At<PlayerLeaveStruct>(1);
    OnHandleLeaveTableSuccess.Raise();
    if (auto* hub = Hub())
        hub->OnPlayerLeaveTableSuccess(leave);
}

void MainApp::HandleLeaveTableError(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayerLeaveTableError(v.At<std::string>(1));
}

void MainApp::HandleReplyInviteSuccess(const CallbackValues& v) {
    (void)v.At<InviteReply>(1);
}

void MainApp::HandleReplyInviteError(const CallbackValues& v) {
    (void)v.At<std::string>(2);
}

void MainApp::HandlePlayAgainReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayAgainReceived(v.At<Jid>(1), v.At<std::string>(2));
}

void MainApp::HandlePlayAgainSuccess(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayAgainSuccess(v.At<Jid>(1));
}

void MainApp::HandlePlayAgainError(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayAgainError(v.At<Jid>(1), v.At<std::string>(2));
}

void MainApp::HandleCancelRematchSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    if (auto* hub = Hub())
        hub->OnCancelRematchSuccess();
}

void MainApp::HandleCancelRematchError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    if (auto* hub = Hub())
        hub->OnCancelRematchError();
}

void MainApp::HandleRematchCancelled(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

}  // namespace mavrel

// The table and match requests of the screens, the shell and the match
// model. Each forwards to one request of the protocol client; the reply
// comes back through the callback queue.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Screens.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppData.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/Engine.h"

namespace mavrel {

using C = CallbackMessages;

namespace {

const std::string kPlatform(AppData::PLATFORM);
const std::string kNoConnectionText(MainApp::kNoConnection);

// The player's deck at this moment: the default characters' ids.
std::string DeckText() {
    return CharacterUIManager::Instance().getDefalutCharacterString();
}

}  // namespace

void MainApp::joinTable(const std::string& tableId, bool IsTournament_) {
    TableData data;
    data.isTournament = IsTournament_;
    data.tableId_ = tableId;
    data.defaultCharStr = DeckText();
    if (CanPost(C::MSG_JOIN_TABLE_ERROR, kNoConnectionText, false, false))
        m_jabber->JoinPublicTable(kPlatform, data);
    if (auto* shell = Seam<Shell>::Instance())
        shell->switchToMavrelScene();
    // The game controller and the search screen go on into the battle scene.
    auto& engine = engine::Engine::Current();
    if (auto* controller = engine.FindWithTag("GameController"))
        engine.KeepAlive(*controller);
    if (auto* screen = Seam<MatchMakingScreen>::Instance()) {
        screen->KeepAcrossScenes();
        screen->enableMatchMaking(false);
    }
}

void MainApp::CreateZolviGamePrivateTable(TableData data) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showWaitingForServerUI("Waiting For Server");
    data.defaultCharStr = DeckText();
    if (CanPost(C::MSG_CREATE_TABLE_ERROR, kNoConnectionText, false, false))
        m_jabber->CreateZolviGameTable(data, kPlatform, AppData::VERSION());
}

void MainApp::CancelJoinTable() {
    if (CanPost(C::MSG_CANCEL_JOIN_TABLE_ERROR, kNoConnectionText))
        m_jabber->CancelJoinPublicTable("cancel", kPlatform);
}

void MainApp::leaveTable(const std::string& tableId) {
    if (CanPost(C::MSG_LEAVE_ERROR, kNoConnectionText))
        m_jabber->LeaveZolviGameTable(tableId);
}

// Without a connection the protocol client raises the rejoin's and the
// active table's errors itself.
void MainApp::RejoinTable(const Jid& table, bool join) {
    if (m_jabber)
        m_jabber->RejoinActiveTable(table, join, kPlatform);
    else
        Enqueue(C::MSG_REJOIN_TABLE_ERROR, table, join, kNoConnectionText);
}

void MainApp::GetActiveTables() {
    if (m_jabber)
        m_jabber->GetActiveTable();
    else
        Enqueue(C::MSG_ACTIVE_TABLES_ERROR, kNoConnectionText);
}

void MainApp::JoinTournamentTable(const std::string& tournamentId_) {
    if (CanPost(C::MSG_JOIN_TOURNAMENT_ERROR, kNoConnectionText))
        m_jabber->JoinTournament(tournamentId_, AppData::VERSION());
}

void MainApp::replyInviteToPrivateTable(InviteReply inviteReply) {
    inviteReply.defaultCharStr = DeckText();
    if (CanPost(C::MSG_REPLY_INVITE_TO_PRIVATE_TABLE_ERROR, inviteReply.tableId_,
                kNoConnectionText))
        m_jabber->replyInviteToPrivateTable(inviteReply);
}

void MainApp::InviteFriendToPrivateTable(const std::string& tableId, const std::string& frndList) {
    if (CanPost(C::MSG_INVITE_TO_PRIVATE_TABLE_ERROR, tableId, kNoConnectionText))
        m_jabber->InviteFriendToPrivateTable(tableId, frndList);
}

void MainApp::PlayAgain(const Jid& tableId) {
    if (CanPost(C::MSG_PLAY_AGAIN_ERROR, tableId, kNoConnectionText))
        m_jabber->PlayAgain(tableId);
}

void MainApp::cancelRematch(const std::string& tableId) {
    if (CanPost(C::MSG_GET_CANCEL_REMATCH_ERROR, kNoConnectionText))
        m_jabber->cancelRematch(Jid(tableId));
}

void MainApp::PlayerInfo(const Jid& tableId, const std::string& player) {
    GetPlayerInfoTaskData failed;
    failed.tableId = tableId;
    failed.player = player;
    if (CanPost(C::MSG_PLAYER_INFO_ERROR, failed))
        m_jabber->PlayerInfo(tableId, player);
}

MatchHub* MainApp::getAppDelegate() const {
    return Hub();
}

void MainApp::fireOnGetCancelRematchSuccess() {
    OnCancelRematchSuccess.Raise();
}

void MainApp::fireOnGetCancelRematchError(const std::string& text) {
    OnCancelRematchError.Raise(text);
}

void MainApp::UpdateTournamentInfoAfterGame(std::int32_t winCount, std::int32_t loseCount) {
    if (!tournamentInfo_)
        return;
    std::shared_ptr<TournamentStruct> played;
    for (const auto& t : *tournamentInfo_) {
        // The one the player joined; without a join in this run, the first
        // one under way, as the server's list gives them.
        const bool underWay = t->tournamentState == TournamentStateEnum::IN_PROGRESS ||
                              t->tournamentState == TournamentStateEnum::TO_BE_CLAIM;
        if (joinedTournamentId_.empty() ? underWay : t->tournamentId == joinedTournamentId_) {
            played = t;
            break;
        }
    }
    if (!played)
        return;
    played->setWinCount(winCount);
    played->setLoseCount(loseCount);
    played->setState();
    if (auto* shell = Seam<Shell>::Instance())
        shell->switchCurrentScreenOnMainMenu(ScreenEnum::TOURNAMENT);
}

}  // namespace mavrel

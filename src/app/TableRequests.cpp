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
#include "device/Log.h"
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
    NoteRequestTable(C::MSG_LEAVE_SUCCESS, Jid(tableId));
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
    NoteRequestTable(C::MSG_GET_CANCEL_REMATCH_SUCCESS, Jid(tableId));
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

void MainApp::NoteRequestTable(CallbackMessages replyCode, const Jid& table) {
    requestTables_[replyCode].push_back(SentFor{CurrentLogin(), table.Str()});
}

bool MainApp::ReplyForRunningMatch(CallbackMessages replyCode) {
    auto& sent = requestTables_[replyCode];
    // Requests of an earlier login get no reply in this one.
    while (!sent.empty() && sent.front().login != CurrentLogin())
        sent.pop_front();
    if (sent.empty())
        return true;  // nothing noted: the hub decides alone
    const std::string table = std::move(sent.front().table);
    sent.pop_front();
    auto* hub = Hub();
    if (hub != nullptr && hub->matchTableId(table))
        return true;
    Log::Infof("{} of table {} dropped: not the running match", CallbackName(replyCode), table);
    return false;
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
    // The one the player joined; when this run saw no join, or the list no
    // longer holds it, the first one under way, as the server lists them.
    // Either way only a tournament under way takes the counts.
    const auto underWay = [](const TournamentStruct& t) {
        return t.tournamentState == TournamentStateEnum::IN_PROGRESS ||
               t.tournamentState == TournamentStateEnum::TO_BE_CLAIM;
    };
    std::shared_ptr<TournamentStruct> joined;
    std::shared_ptr<TournamentStruct> firstUnderWay;
    for (const auto& t : *tournamentInfo_) {
        if (!joined && !joinedTournamentId_.empty() && t->tournamentId == joinedTournamentId_)
            joined = t;
        if (!firstUnderWay && underWay(*t))
            firstUnderWay = t;
    }
    const auto played = joined ? joined : firstUnderWay;
    if (!played || !underWay(*played))
        return;
    played->setWinCount(winCount);
    played->setLoseCount(loseCount);
    played->setState();
    if (auto* shell = Seam<Shell>::Instance())
        shell->switchCurrentScreenOnMainMenu(ScreenEnum::TOURNAMENT);
}

void MainApp::ClearTableState() {
    waitingTableId_.clear();
    requestTables_.clear();
    ThemeStore.reset();
    GiftStore.reset();
    DestroyDealers();
}

}  // namespace mavrel

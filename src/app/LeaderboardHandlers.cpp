// The friends leaderboard with its cache, the wallet and profile push,
// admin notices, predefined chat messages and promoted games.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/WholeNumber.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/JidTOidConvertor.h"
#include "device/Clock.h"
#include "device/Log.h"
#include "session/GenderParser.h"

#include <chrono>

namespace mavrel {

using C = CallbackMessages;

namespace {

constexpr std::chrono::minutes kLeaderboardCacheTime{30};

template <class T>
std::optional<T> NumberOf(const std::optional<std::string>& text) {
    return text ? WholeNumber<T>(*text) : std::nullopt;
}

std::chrono::sys_seconds Now() {
    return std::chrono::floor<std::chrono::seconds>(Clock::Get().WallNow());
}

}  // namespace

void MainApp::getLeaderBoard(bool isForceRef) {
    if (isForceRef)
        m_friendStore.CreatedAt = FriendStore::kMinDate;
    if (Now() - m_friendStore.CreatedAt > kLeaderboardCacheTime) {
        if (CanPost())
            m_jabber->getLeaderBoard();
        else
            Enqueue(C::MSG_LEADER_BOARD_ERROR, std::string("No Network Connection"));
        return;
    }
    // From the cache: the stamp stays the last reply's.
    const std::vector<LeaderboardItemInfo> rows = fbConnFrnd;
    ApplyLeaderBoard(rows);
}

void MainApp::HandleLeaderBoardSuccess(const CallbackValues& v) {
    const auto& rows = v.At<LeaderboardItemInfoList>(1);
    m_friendStore.CreatedAt = Now();
    ApplyLeaderBoard(rows);
}

void MainApp::ApplyLeaderBoard(const std::vector<LeaderboardItemInfo>& rows) {
    fbConnFrnd.clear();
    const std::string currentId = m_currentUser ? m_currentUser->FriendId() : std::string();
    for (const LeaderboardItemInfo& row : rows) {
        fbConnFrnd.push_back(row);
        if (row.JidStr.empty())
            continue;
        const Jid address(row.JidStr);
        const bool own = isCurrentUser(address.BareJid().Str());
        auto stored = m_friendStore.GetFriendByJabberId(row.JidStr);
        const std::string id = JidTOidConvertor::getIdFromJabberId(address).value_or("");
        auto fill = [&row](Friend& player) {
            player.Level = row.Level;
            player.Money = row.Money;
            player.Gems = row.Gems;
            player.Trophies = row.Trophies;
            player.Rank = row.Rank;
            player.Hash = row.Hash;
        };
        if (stored && !own) {
            fill(*stored);
        } else if (!stored && !own) {
            stored = std::make_shared<Friend>(GenderParser::GetGenderFromString(row.Gender),
                                              row.Name, id, row.JidStr);
            fill(*stored);
            m_friendStore.AddFriend(stored);
        }
        const bool ownFile = m_currentUser && !currentId.empty() && id == currentId;
        if (auto bytes = PictureCache::Read(AvatarFile(row.JidStr, ownFile))) {
            auto avatar = std::make_shared<const std::vector<std::uint8_t>>(*bytes);
            if (own && m_currentUser)
                m_currentUser->SetAvatarImage(avatar);
            else if (stored)
                stored->SetAvatarImage(avatar);
        }
    }
    const std::vector<std::shared_ptr<Friend>> players = m_friendStore.RealBuddyList();
    OnLeaderBoardSuccess.Raise(players);
}

void MainApp::HandleLeaderBoardError(const CallbackValues& v) {
    OnLeaderBoardError.Raise(v.At<std::string>(1));
}

void MainApp::HandleUpdateLB(const CallbackValues& v) {
    if (v.At<bool>(1) && FbLogin == FB_LOGGED_IN)
        getLeaderBoard(true);
}

void MainApp::getLeaderboardFriendTableInfo(const std::string& jabberId) {
    auto player = m_friendStore.GetFriendByJabberId(jabberId);
    if (player && player->IsOnline() && CanPost()) {
        m_jabber->getLeaderboardFriendTableInfo(jabberId);
        return;
    }
    PlayerTableInfo info;
    info.m_player = jabberId;
    Enqueue(C::MSG_LEADER_BOARD_FRIEND_INFO_SUCCESS, info);
}

void MainApp::HandlePlayerLeaderBoardInfo(const CallbackValues& v) {
    PlayerTableInfo info = v.At<PlayerTableInfo>(1);
    for (const auto& player : m_friendStore.RealBuddyList()) {
        if (!player->FriendJid() || player->FriendJid()->Str() != info.m_player)
            continue;
        if (!player->IsOnline())
            info.m_message = "Friend Is Offline";
        player->PlayerTableInfo = std::make_shared<PlayerTableInfo>(info);
        break;
    }
    OnLeaderBoardPlayerInfoRetrieved.Raise(info);
}

void MainApp::HandlePlayerMoneyUpdate(const CallbackValues& v) {
    Log::Error("       MSG_PLAYER_MONEY_UPDATE_RECEIVED        ");
    const auto& info = v.At<PlayerInfoData>(1);
    // The match hub applies the push to the current user and shows its
    // money message.
    if (auto* hub = Hub())
        hub->OnPlayerUpdateMoneyReceived(info);
    const bool wasEnabled = tournamentInfoData_.enableTournament;
    tournamentInfoData_ = info;
    if (info.enableTournament != wasEnabled)
        OnTournamentEnableChange.Raise(info.enableTournament);
    if (info.IsVariationEnabled && CanPost())
        m_jabber->getVariationModes(AppData::VERSION());
    if (m_chestInfo && info.crownWon > 0) {
        m_chestInfo->m_crownChestData.current = std::to_string(info.crownWon);
        OnHandleCrownChestUpdate.Raise();
    }
    tournamentDisableReason = info.tournamentDisableReason.value_or("");
    isTournamentEnabled = info.isTournamentEnabled;
    if (tournamentInfo_) {
        tournamentInfo_->isTournamentEnable = isTournamentEnabled;
        tournamentInfo_->tournamentDisableReason = tournamentDisableReason;
    }
    AdvanceLoading(LoadingStep::Wallet);
}

void MainApp::HandleAdminMessage(const CallbackValues& v) {
    OnAdminMsgReceived.Raise(v.At<AdminMessageStruct>(1));
}

void MainApp::GetPdmsList() {
    if (CanPost())
        m_jabber->GetPdmsList();
    else
        Enqueue(C::MSG_GET_PDMS_LIST_ERROR, std::string("No Network Connection"));
}

void MainApp::HandlePdmsList(const CallbackValues& v) {
    pdmList_.clear();
    for (GetPdmDataStruct entry : v.At<std::vector<GetPdmDataStruct>>(1)) {
        entry.freq = AppSettings::Instance().GetCurrentfrequency(entry.Id);
        pdmList_.push_back(std::move(entry));
    }
}

void MainApp::HandlePdmsListError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    pdmList_.clear();
}

void MainApp::HandlePromotionGamesSuccess(const CallbackValues& v) {
    const auto& games = v.At<std::vector<PromotionalGame>>(1);
    if (auto* hub = Hub())
        hub->onPromotionalGamesList(games);
    dowloadPromoImages(games);
}

void MainApp::HandlePromotionGamesError(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->onPromotionalGamesListError(v.At<std::string>(1));
}

}  // namespace mavrel

// Login per account type, the logged-in handler with the post-login fetch,
// the push token and account linking.
#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/format/NumberFormatter.h"
#include "core/format/TimeParser.h"
#include "core/platform/DeviceHelper.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/Log.h"
#include "match/tutorial/Tutorial.h"
#include "session/VCardManager.h"
#include "xmpp/engine/GameCenterAuth.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <fmt/chrono.h>

namespace mavrel {

namespace {

const std::string kPlatform(AppData::PLATFORM);

void LoadingText(const std::string& text) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->changeLoadingText(text);
}

std::string UserName(const std::string& id) {
    if (auto* login = Seam<LoginOrchestration>::Instance())
        return login->getUserName(id);
    return "Guest_" + id;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void MainApp::doLoginAsGuest(const std::string& name_, const std::string& image) {
    if (!isLoggedOut())
        return;
    auto& settings = AppSettings::Instance();
    if (!settings.GoogleAccountId().empty())
        settings.ClearGoogleLoginCredentials();
    if (settings.GuestId().empty())
        settings.SetGuestId(DeviceHelper::GetDeviceId());
    guestAvatarData_.emplace(name_, image);
    doLoginAsGuest();
}

void MainApp::doLoginAsGuest() {
    if (!isLoggedOut())
        return;
    const std::string guestId = AppSettings::Instance().GuestId();
    if (guestId.empty())
        return;
    SetAccount(DeviceHelper::CalculateMD5Hash(guestId), guestId, "guest");
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->LogGuestLoginEvent();
    LoadingText("Logging as guest");
    DoLogin();
}

void MainApp::DoLoginAsGoogle() {
    auto& settings = AppSettings::Instance();
    settings.SetGuestId("");
    SetAccount(settings.GoogleAccountId(), settings.GoogleAccessToken(), "google");
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->LogGoogleLoginEvent();
    LoadingText("Sign in with google");
    DoLogin();
}

void MainApp::SetAccount(const std::string& user, const std::string& pass,
                         const std::string& authType) {
    m_config.set_User(user);
    m_config.set_Pass(pass);
    m_config.set_Host(mavrel::Config::Current().chatHost);
    m_config.set_AuthType(authType);
}

void MainApp::DoLogin() {
    if (!isLoggedOut() || m_isLoggingIn || !m_jabber)
        return;
    if (!DeviceNetworkInformation::IsNetworkAvailable.load()) {
        loginHeld_ = false;
        if (auto* shell = Seam<Shell>::Instance())
            shell->checkIfSwitchToMainScene(false, true);
        return;
    }
    // After a failed attempt the next one waits; the frame step lets it go
    // when the wait is over.
    if (Clock::NowMs() < nextLoginAtMs_) {
        loginHeld_ = true;
        return;
    }
    loginHeld_ = false;
    m_isLoggingIn = true;
    loading_.Reset();
    m_jabber->SetSettings(m_config);
    m_jabber->DoLogin();
}

void MainApp::DoLoginAsGameCenter() {
    auto& settings = AppSettings::Instance();
    m_config.set_Pass("");
    m_config.set_User("");
    m_config.set_gcAuthDetail(gameCenterAuth(
        settings.PublicUrl(), settings.TimeStamp(), settings.Signature(), settings.Salt(),
        settings.GameCenterPlayerID(), mavrel::Config::Current().packageName));
    m_config.set_AuthType("ios");
    LoadingText("Logging with game center");
    DoLogin();
}

void MainApp::DoLoginAsFacebook() {
    auto& settings = AppSettings::Instance();
    const std::string id = settings.FacebookAccountId();
    m_config.set_User("fb_" + id);
    m_config.set_Pass(settings.FacebookAccessToken());
    SetCurrentUser(std::make_shared<CurrentUser>(Gender::Unknown, "", id, ""));
    DoLogin();
}

void MainApp::GameCenterSyncWithServer() {
    if (!m_jabber)
        return;
    auto& settings = AppSettings::Instance();
    m_jabber->SyncWithGameCenter(settings.PublicUrl(), settings.TimeStamp(), settings.Signature(),
                                 settings.Salt(), settings.GameCenterPlayerID(), kPlatform,
                                 AppData::VERSION(), mavrel::Config::Current().packageName);
}

void MainApp::SetServer(const std::string& server, std::uint16_t port) {
    auto address = TalkSocketAddress::CreateTalkSocketAddress(server, port);
    m_config.set_Server(address);
    if (m_jabber) {
        m_jabber->SetServer(address);
        m_jabber->SetSettings(m_config);
    }
    auto& settings = AppSettings::Instance();
    settings.SetPreviousServer(server);
    settings.SetPreviousPort(port);
}

void MainApp::SetLoggingInAsFacebook() {
    m_config.set_Host(mavrel::Config::Current().chatHost);
}

void MainApp::OnGetPermissionResult(const std::string& permissionResult) {
    const auto colon = permissionResult.find(':');
    if (colon == std::string::npos)
        return;
    const bool granted = permissionResult.substr(colon + 1) == "true";
    if (permissionResult.substr(0, colon) == "android.permission.WRITE_EXTERNAL_STORAGE")
        Log::Debugf("storage permission {}", granted ? "granted" : "refused");
}

void MainApp::setVcardForIos(const std::string& name) {
    if (!m_currentUser || !m_jabber)
        return;
    std::string nick = name;
    if (nick.empty())
        nick = "GUEST_" + (m_currentUser->FriendJid() ? m_currentUser->FriendJid()->Node()
                                                      : m_currentUser->FriendId());
    m_currentUser->SetFriendName(nick);
    VCardInfoStrt card;
    card.m_nick = nick;
    card.m_id = m_currentUser->FriendId() + "@" + m_config.Host();
    card.m_mine = true;
    m_jabber->SetVCard(card);
}

void MainApp::updateUserAvtar(const std::string& name, const std::string& image) {
    guestAvatarData_.emplace(name, image);
}

void MainApp::HandleLoggedIn(const CallbackValues& v) {
    const Jid& jid = v.At<Jid>(1);
    const std::string userId = jid.BareJid().Node();
    // Only the user id leaves the controller; the password stays here.
    if (auto* notifier = Seam<InstallNotifier>::Instance())
        notifier->TrackLogInInfo(userId);
    retryLoginCount = 0;
    m_isLoggingIn = false;
    loggedInAtMs_ = Clock::NowMs();
    try {
        // A new tutorial for every login; the old one unsubscribes as it goes.
        tutorial_.reset();
        tutorial_ = std::make_unique<Tutorial>();
        SetCurrentUser(
            std::make_shared<CurrentUser>(Gender::Unknown, UserName(userId), userId, jid.Str()));
        HideWaitingOverlay();
        getFeedFromServer();
        NumberFormatter::SetLocale();
    } catch (const std::exception& e) {
        Log::Errorf("exception caught {}", e.what());
    }
}

void MainApp::getFeedFromServer() {
    LoadingText("Fetching data");
    VCardManager::Clear();
    SetPushToken();
    auto& settings = AppSettings::Instance();
    if (settings.FirstLoggedInTime().empty()) {
        const auto now = TimeParser::LocalNow();
        settings.SetFirstLoggedInTime(
            fmt::format("{:%Y%m%dT%H:%M:%S}",
                        std::chrono::sys_seconds(
                            std::chrono::floor<std::chrono::seconds>(now).time_since_epoch())));
    }
    if (!settings.GuestId().empty() &&
        (settings.GoogleAccountId().empty() || settings.Signature().empty()) && m_currentUser)
        m_currentUser->SetFriendName("Guest_" + m_currentUser->FriendId());
    if (!m_jabber)
        return;
    m_jabber->getGameStuff();
    m_jabber->getGameMessage();
    m_jabber->getArenaDetails();
    m_jabber->getCharacterDetails();
    m_jabber->GetPdmsList();
    m_jabber->GetActiveTable();
    m_jabber->getAchievementData();
    m_jabber->getChestInfo();
    GetInAppProductList();
    m_jabber->GetTournamentData();
    NumberFormatter::SetLocale();
}

void MainApp::GetInAppProductList() {
    if (CanPost())
        m_jabber->getInAppProductList(kPlatform);
    else  // as a failed catalogue request: nothing waits for it
        Enqueue(CallbackMessages::MSG_INAPP_PRODUCT_LIST, std::optional<InAppProductStruct>());
}

void MainApp::SetPushToken() {
    auto& settings = AppSettings::Instance();
    const std::string token = settings.PushNotificationOn() ? settings.PushToken() : std::string();
    if (IsLoggedIn())
        m_jabber->SetPushToken(token);
}

void MainApp::ChangePushNotificationSetting(bool on) {
    AppSettings::Instance().SetPushNotificationOn(on);
    SetPushToken();
}

void MainApp::GoogleSyncWithServer() {
    if (m_jabber)
        m_jabber->SyncWithGoogle(AppSettings::Instance().GoogleAccessToken(), kPlatform,
                                 AppData::VERSION());
}

void MainApp::GoogleSyncWithServer(const std::string& authCode, const std::string& accountId) {
    pendingGoogleLink_ = GoogleLink{authCode, accountId};
    if (m_jabber)
        m_jabber->SyncWithGoogle(authCode, kPlatform, AppData::VERSION());
}

void MainApp::KeepPendingGoogleLink() {
    if (!pendingGoogleLink_)
        return;
    auto& settings = AppSettings::Instance();
    settings.SetGoogleAccessToken(pendingGoogleLink_->authCode);
    settings.SetGoogleAccountId(pendingGoogleLink_->accountId);
    pendingGoogleLink_.reset();
}

void MainApp::FbSyncWithServer(bool isLogOut) {
    if (m_jabber)
        m_jabber->AssociateFB(isLogOut, AppSettings::Instance().FacebookAccessToken(), kPlatform,
                              AppData::VERSION());
}

void MainApp::handleSwitchAccountCase(bool UserResponse) {
    auto& settings = AppSettings::Instance();
    if (UserResponse) {
        KeepPendingGoogleLink();
        settings.SetGuestId("");
        DoLogout(false);
        return;
    }
    pendingGoogleLink_.reset();
    settings.SetGoogleAccessToken("");
    settings.SetGoogleAccountId("");
    if (auto* login = Seam<LoginOrchestration>::Instance())
        login->LogoutFromGPGM();
    getFeedFromServer();
}

void MainApp::handleGoogleLogout(bool isLogOut) {
    if (!isLogOut)
        return;
    if (auto* login = Seam<LoginOrchestration>::Instance())
        login->LogoutFromGPGM();
    DoLogout(false);
    auto& settings = AppSettings::Instance();
    settings.SetGoogleAccessToken("");
    settings.SetGoogleAccountId("");
}

void MainApp::HandleGoogleAccountSyncSuccess(const CallbackValues&) {
    AppSettings::Instance().SetGuestId("");
    HideWaitingOverlay();
    if (m_currentUser && m_currentUser->FriendJid())
        m_currentUser->SetFriendName(UserName(m_currentUser->FriendJid()->BareJid().Str()));
    handleSwitchAccountCase(true);
}

void MainApp::HandleGoogleAccountSyncError(const CallbackValues& v) {
    const std::string& text = v.At<std::string>(1);
    HideWaitingOverlay();
    if (Trim(text) != "switch account") {
        // Refused: the player stays the guest he was.
        pendingGoogleLink_.reset();
        return;
    }
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Switch Account",
                          "Account already exists. Do you want to download your game progress? "
                          "Or tap 'Cancel' to continue as 'Guest'",
                          DialogType::SWITCH_ACCOUNT);
}

void MainApp::HandleAssoFBSuccess(const CallbackValues& v) {
    const std::string& text = v.At<std::string>(1);
    HideWaitingOverlay();
    if (text != "Deassociate Successful") {
        FbLogin = FB_LOGGED_IN;
        // The Facebook friends now count in the leaderboard and may have
        // invited the player.
        getLeaderBoard(false);
        GetGameInvitationsList();
    } else {
        FbLogin = FB_LOGGED_OUT;
        AppSettings::Instance().clearFbLoginCredentials();
    }
    OnFbLoginResult.Raise();
}

void MainApp::HandleAssoFBError(const CallbackValues& v) {
    std::string text = v.At<std::string>(1);
    HideWaitingOverlay();
    if (text != "Deassociate Unsuccessful") {
        auto& settings = AppSettings::Instance();
        settings.SetFacebookAccessToken("");
        settings.SetFacebookAccountId("");
    }
    FbLogin = FB_LOGGED_OUT;
    OnFbLoginResult.Raise();
    if (text.empty())
        text = "Oops ! Unable to verify your account. Try Again !";
    auto* shell = Seam<Shell>::Instance();
    if (shell == nullptr)
        return;
    if (shell->ActiveSceneIndex() == 0 && shell->DataLoadingFill() >= 1.0f)
        shell->showDialog("Error", text, DialogType::GENERAL);
    else
        shell->queueAdminMessage("Error", text, "general");
}

}  // namespace mavrel

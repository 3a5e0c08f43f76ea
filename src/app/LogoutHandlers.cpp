// Logout, the lost connection and its pages, network changes and the
// engine's state relay.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/ReloginDecision.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/characters/CharacterUIManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Clock.h"
#include "device/Log.h"
#include "session/VCardManager.h"

#include <optional>
#include <random>

namespace mavrel {

namespace {

// Compared only with the subcode of an ERROR_STREAM close; with another error the same number has
// no special meaning here.
constexpr int kReplacedByNewConnection = 100;

// Accepts three exact spellings of each value. Anything else, such as an empty string or "true"
// with a trailing space, gives nullopt, so a garbled notice is not mistaken for going offline.
std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true" || text == "True" || text == "TRUE")
        return true;
    if (text == "false" || text == "False" || text == "FALSE")
        return false;
    return std::nullopt;
}

void ReportError(int subcode, const std::string& message) {
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->ReportError(std::to_string(subcode), message);
}

}  // namespace

// Only asks the client to close. Session data is cleared in HandleLoggedOut, when the logged-out
// item is dispatched, so callers must not expect a clean state on return.
void MainApp::DoLogout(bool logout) {
    Log::Error("DoLogout");
    if (m_jabber)
        m_jabber->DoLogout(logout, false);
}

void MainApp::StartSinglePing() {
    if (m_jabber)
        m_jabber->StartSinglePing();
}

void MainApp::OnMaintainanceModeChecked(const std::optional<std::string>& text) {
    const bool maintenance = text && *text == "true";
    // Set before the item below is built, because that item carries the client's flag as its
    // "final" value.
    if (maintenance && m_jabber)
        m_jabber->SetDoLogout(true);
    // After the code at index 0, the values sit where HandleLoggedOut reads them: 1 error, 2
    // subcode, 3 unused, 4 final, 5 failed ping.
    Enqueue(CallbackMessages::MSG_LOGGEDOUT, ERROR_NONE, -1, false,
            m_jabber ? m_jabber->GetDoLogout() : maintenance, false);
    if (maintenance)
        OnInMaintainanceMode.Raise();
}

void MainApp::OnNetworkChange(const std::string& isNetworkAvail) {
    const auto available = ParseBool(isNetworkAvail);
    if (!available) {
        Log::Errorf("network change with an unreadable value ignored");
        return;
    }
    // A repeated "offline" stops here, so it neither raises the event nor asks for a logout again.
    // A repeated "online" passes and is raised each time.
    if (!*available && !DeviceNetworkInformation::IsNetworkAvailable.load())
        return;
    // Stored before the event goes out, so listeners that read the flag already see the new state.
    DeviceNetworkInformation::IsNetworkAvailable.store(*available);
    OnNetworkStateChange.Raise(*available);
    if (!*available && !isLoggedOut())
        DoLogout(false);
}

// Changes queued before one dispatch all report the state current then.
void MainApp::HandleStateChange(const CallbackValues&) {
    RaiseStateChange(GetJabberState());
}

void MainApp::RaiseStateChange(XmppState state) {
    OnJabberStateChange.Raise(state);
}

// Forgets what belonged to the ended session but keeps the m_currentUser object, whose fields
// HandleLoggedOut blanks at its end. It runs before a page is chosen, so the next page does not
// start from the old friends, tables or caches.
void MainApp::ClearAfterLogout() {
    m_isLoggingIn = false;
    pendingGoogleLink_.reset();
    tableReceivedId_.reset();
    isActiveTableReceived_ = false;
    pdmList_.clear();
    VCardManager::Clear();
    gotinvitationList_ = false;
    m_friendStore.ClearStore();
    ClearAreaCaches();
    CharacterUIManager::Instance().clearAll();
    ClearTableState();
    if (auto* shell = Seam<Shell>::Instance())
        shell->hideWaitingForServerUI();
}

void MainApp::HandleLoggedOut(const CallbackValues& v) {
    const auto error = v.At<XmppError>(1);
    const int subcode = v.At<int>(2);
    (void)v.At<bool>(3);
    // Whether the close was final, as the engine decided it at the close.
    const bool final = v.At<bool>(4);
    pingFailedAtClose_ = v.At<bool>(5);
    // Must come before the pages below: ShowLoginPage reads the failure count, and the login it
    // holds waits for the time set here.
    NoteLoginFailure(error, pingFailedAtClose_);
    ClearAfterLogout();
    if (final) {
        // The flag is used up by this close. Clearing it first matters because LogoutFinalClose
        // may itself call DoLogout(true), and a later reset could undo that request.
        if (m_jabber)
            m_jabber->SetDoLogout(false);
        LogoutFinalClose(error, subcode);
    } else {
        // A timer left running would still queue MSG_TRY_LOGIN, beside any login that
        // ShowLoginPage holds.
        if (m_loginRetryTimer.IsStarted())
            m_loginRetryTimer.Stop();
        FbLogin = FB_LOGGED_OUT;
        if (!DeviceNetworkInformation::IsNetworkAvailable.load()) {
            if (auto* battle = Seam<BattleView>::Instance())
                battle->HandleLoggedOut(false);
            else
                ShowMainPage();
        } else if (auto* battle = Seam<BattleView>::Instance()) {
            battle->HandleLoggedOut(false);
        } else {
            ShowLoginPage();
        }
    }
    // The object is blanked rather than replaced, so pointers to it stay valid. Without a jid,
    // isCurrentUser answers false for every address.
    if (m_currentUser) {
        m_currentUser->SetFriendName("");
        m_currentUser->SetFriendJid(std::nullopt);
        m_currentUser->SetMoney(0);
        m_currentUser->SetLevel(0);
    }
}

void MainApp::LogoutFinalClose(XmppError error, int subcode) {
    auto& settings = AppSettings::Instance();
    // A stream error with another subcode goes to the switch instead, which leaves FbLogin alone
    // and ends at the battle or the login page.
    if (error == ERROR_STREAM && subcode == kReplacedByNewConnection) {
        ReportError(subcode, "User Logged-in from other location");
        settings.AddOrUpdateValue(Const::LOAD_PANEL, Const::PANEL_LOGIN);
        // Without a guest id the Google sign-in is undone and its credentials are cleared; with
        // one, the client is asked for a full logout.
        if (settings.GuestId().empty()) {
            if (auto* login = Seam<LoginOrchestration>::Instance())
                login->LogoutFromGPGM();
            settings.ClearGoogleLoginCredentials();
        } else {
            DoLogout(true);
        }
        if (FbLogin == FB_LOGGED_IN) {
            settings.clearFbLoginCredentials();
            FbLogin = FB_LOGGED_OUT;
        }
        // The only place the battle view is passed true; the other closes pass false.
        if (auto* battle = Seam<BattleView>::Instance())
            battle->HandleLoggedOut(true);
        else
            ShowRetryLoginPage();
        return;
    }
    // Stream and TLS errors keep the Facebook status; the other errors reset it.
    switch (error) {
        case ERROR_STREAM:
            break;
        case ERROR_VERSION:
            ReportError(subcode, "version of Jabber running on the remote sever is not supported.");
            FbLogin = FB_LOGGED_OUT;
            break;
        case ERROR_UNAUTHORIZED:
            ReportError(subcode, "XmppError.ERROR_UNAUTHORIZED");
            FbLogin = FB_LOGGED_OUT;
            break;
        case ERROR_TLS:
            ReportError(subcode, "TLS could not be negotiated");
            break;
        default:
            FbLogin = FB_LOGGED_OUT;
            break;
    }
    if (auto* battle = Seam<BattleView>::Instance())
        battle->HandleLoggedOut(false);
    else
        ShowLoginPage();
}

// Turns one close into the wait before the next automatic login. For example, with now at 50,000,
// a login at 20,000 and a decided wait of 4,000, the session is 30,000 ms, the next attempt may go
// at 54,000 and the log says 4.0 s.
void MainApp::NoteLoginFailure(XmppError error, bool timedOut) {
    const std::int64_t now = Clock::NowMs();
    // -1 means no login succeeded since the previous close; the reset below keeps an old login
    // time from being counted twice.
    const std::int64_t session = loggedInAtMs_ ? now - *loggedInAtMs_ : -1;
    loggedInAtMs_.reset();
    static thread_local std::mt19937_64 draws{std::random_device{}()};
    const double jitter = std::uniform_real_distribution<double>(0.0, 1.0)(draws);
    const ReloginDecision d =
        ReloginDecision::Decide(error, timedOut, session, loginFailures_, jitter);
    // Stored even when the close was no failure, so the decision can also lower the count. The
    // early return then leaves nextLoginAtMs_ as it was.
    loginFailures_ = d.failures;
    if (d.failure == ReloginDecision::Failure::None)
        return;
    nextLoginAtMs_ = now + d.waitMs;
    Log::Infof("login failed ({}); the next attempt in {:.1f} s", ReloginDecision::Words(d.failure),
               static_cast<double>(d.waitMs) / 1000.0);
}

void MainApp::LoginAskedByPlayer() {
    // Zero is always in the past, so a login already held goes out at the next Step. The hold
    // itself is not lifted here.
    nextLoginAtMs_ = 0;
}

void MainApp::RunHeldLogin() {
    if (!loginHeld_ || Clock::NowMs() < nextLoginAtMs_)
        return;
    // Dropped before the call, so a hold set while DoLogin runs is not erased.
    loginHeld_ = false;
    DoLogin();
}

void MainApp::ShowRetryLoginPage() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Sign In Issue",
                          "You have been logout, because your account has been signed in from "
                          "another location. Do you want to retry login or exit ?",
                          DialogType::LOGIN_EXIT);
}

// The result tells whether the last close was a failed ping, not whether a dialog appeared: it is
// true even with no shell registered.
bool MainApp::ShowNetworkInCaseOfTaskTimeout() {
    if (!pingFailedAtClose_)
        return false;
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("No Network Connection", "Internet Is Not Available.",
                          DialogType::NO_INTERNET);
    return true;
}

void MainApp::ShowLoginPage() {
    if (pingFailedAtClose_) {
        // The dialog only tells the player, once for a run of failed
        // attempts rather than once each; the connection still comes back
        // by itself, after the wait, with the account it had.
        if (loginFailures_ <= 1)
            ShowNetworkInCaseOfTaskTimeout();
        // RunHeldLogin picks this up from Step. Returning here skips the scene switch, so the
        // player stays on the current screen while waiting.
        loginHeld_ = true;
        return;
    }
    if (!shouldSwtichToMainScene())
        return;
    if (auto* shell = Seam<Shell>::Instance())
        shell->checkIfSwitchToMainScene(false, true);
}

void MainApp::ShowMainPage() {
    ShowLoginPage();
}

// False only outside scene 0 while a battle that is not the tutorial is registered. With no shell,
// the battle alone decides.
bool MainApp::shouldSwtichToMainScene() {
    auto* shell = Seam<Shell>::Instance();
    if (shell != nullptr && shell->ActiveSceneIndex() == 0)
        return true;
    auto* battle = Seam<BattleView>::Instance();
    return battle == nullptr || battle->InTutorial();
}

}  // namespace mavrel

/*
 * Signs the player in with Google and passes the resulting server auth code on to the game's
 * login. The client's callbacks just set flags and store the code and account id; Update reads the
 * flags and takes the next step: login or link, one more try, or giving up. InitGoogleConfig is
 * the entry point, and the flags start cleared at each OnEnable.
 */
#include "platform/GooglePlayGamesManager.h"

#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/scene/SceneSingleton.h"
#include "device/Config.h"
#include "device/Log.h"
#include "device/PlayGamesClient.h"
#include "platform/LoginController.h"
#include "platform/LoginhandleManager.h"
#include "platform/Track.h"

namespace mavrel {
namespace {

PlayGamesClient& Client() {
    return PlayGamesClient::getInstance();
}

}  // namespace

GooglePlayGamesManager& GooglePlayGamesManager::Instance() {
    return FindOrCreateSceneSingleton<GooglePlayGamesManager>("GLM");
}

void GooglePlayGamesManager::OnEnable() {
    authDone = false;
    authFail = false;
    authFailAgain = false;
    authTry = false;
}

void GooglePlayGamesManager::InitGoogleConfig() {
    // The client is configured and activated once, while the sign-in below runs at each call.
    if (!m_bAlreadyInit) {
        PlayGamesConfig config;
        config.scopes = {"email", "profile"};
        config.requestEmail = true;
        config.requestServerAuthCode = true;
        config.forceRefreshOfCode = false;
        config.webClientId = Config::Current().googleWebClientId;
        Client().Initialize(config);
        // The client's own log may show what it exchanges with Google.
#ifdef NDEBUG
        Client().SetDebugLog(false);
#else
        Client().SetDebugLog(true);
#endif
        Client().Activate();
        m_bAlreadyInit = true;
    }
    GetGoogleAuthToken();
}

void GooglePlayGamesManager::GetGoogleAuthToken() {
    // With a session already open there is nothing to ask the player, so a fresh code is requested
    // directly.
    if (Client().IsAuthenticated()) {
        GetAnotherServerAuthCode();
        return;
    }
    Client().Authenticate([this](bool success) {
        if (success) {
            Track([](Analytics& a) { a.LogGoogleAuthSuccessEvent(); });
            GetServerAuthCode();
            return;
        }
        Track([](Analytics& a) { a.LogGoogleAuthCancelEvent(); });
        // A cancelled sign-in goes straight to the final failure, without the second try that an
        // empty code gets.
        authFailAgain = true;
        authTry = false;
        playerFailedToAuthenticateEvent.Raise("usercancelled");
    });
}

void GooglePlayGamesManager::GetServerAuthCode() {
    authTry = true;
    m_authCodeDetail = Client().GetServerAuthCode();
    m_goAcntId = Client().GetUserId();
    authTry = false;
    if (m_authCodeDetail.empty()) {
        Log::Infof("google sign-in of {}: the server auth code is empty", m_goAcntId);
        authFail = true;
    } else {
        Log::Infof("google sign-in of {}: server auth code received", m_goAcntId);
        authDone = true;
    }
}

void GooglePlayGamesManager::GetAnotherServerAuthCode() {
    authTry = true;
    Client().GetAnotherServerAuthCode(true, [this](std::string code) {
        m_authCodeDetail = std::move(code);
        m_goAcntId = Client().GetUserId();
        if (m_authCodeDetail.empty()) {
            authTry = false;
            // The first empty code sets authFail, which makes Update ask once more. If that answer
            // is empty too, authFail is still set, so authFailAgain follows and Update gives up.
            if (authFail)
                authFailAgain = true;
            else
                authFail = true;
        } else {
            authDone = true;
            authTry = false;
        }
    });
}

void GooglePlayGamesManager::SelectAuthOrSyncingbasedOnCurrentLogin() {
    if (LoginController::Current().isGuestLoggedIn()) {
        // The code and account id are stored once the server has accepted
        // the link: a refused one must not leave them to log in with next.
        LoginhandleManager::Instance().SyncWithServer(m_authCodeDetail, m_goAcntId);
        return;
    }
    auto& settings = AppSettings::Instance();
    // Both values are stored before the login starts, since DologinWithAuth is given neither.
    settings.SetGoogleAccessToken(m_authCodeDetail);
    settings.SetGoogleAccountId(m_goAcntId);
    LoginhandleManager::Instance().DologinWithAuth();
}

void GooglePlayGamesManager::ReportGoogleAchievement(const std::string& achievementId) {
    // Signing in comes first, and without it nothing is reported. 100.0 reports the achievement as
    // complete; the outcome of the report is ignored.
    Client().Authenticate([achievementId](bool success) {
        if (success)
            Client().ReportProgress(achievementId, 100.0, [](bool) {});
    });
}

void GooglePlayGamesManager::LoginAsGuest() {
    LoginhandleManager::Instance().LoginAsGuest();
}

engine::Routine GooglePlayGamesManager::checkingAgain() {
    co_await engine::WaitSeconds(3);
}

void GooglePlayGamesManager::Update() {
    if (authDone) {
        // The guest id stays until the account is given up for Google: a
        // Google login empties it itself, and a link empties it once the
        // server has confirmed it, so a refused link leaves the guest whole.
        SelectAuthOrSyncingbasedOnCurrentLogin();
        authDone = false;
        authFail = false;
    } else if (authFail && !authTry) {
        // Raised before the request so that the following frames do not send another while this
        // one is unanswered. The callback lowers it again.
        authTry = true;
        GetAnotherServerAuthCode();
    }
    if (authFailAgain) {
        // Giving up depends on the state: a logged-out player is logged in as a guest, while one
        // who is already in just gets the waiting overlay removed. Both flags are then cleared, so
        // a later sign-in has its two tries again.
        if (LoginController::Current().isLoggedOut())
            LoginhandleManager::Instance().LoginAsGuest();
        else
            HideWaitingOverlay();
        authFailAgain = false;
        authFail = false;
    }
}

}  // namespace mavrel

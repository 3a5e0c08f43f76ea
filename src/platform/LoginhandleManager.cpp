/*
 * Chooses how the player logs in and passes the choice on to the login controller. A guest login
 * goes there directly; a Google one starts in the sign-in component, whose failure event comes
 * back here and ends in a guest login, a hidden overlay or a retry dialog. Stored settings steer
 * the choice: a non-empty Google account id means Google, an empty one a guest unless a sync is
 * asked for. The avatar file is made on demand along the way.
 */
#include "platform/LoginhandleManager.h"

#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/media/ImageHelper.h"
#include "core/platform/DeviceHelper.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "core/scene/SceneSingleton.h"
#include "core/utils/Util.h"
#include "device/Log.h"
#include "device/PlayGamesClient.h"
#include "platform/GooglePlayGamesManager.h"
#include "platform/GuestAvatars.h"
#include "platform/LoginController.h"
#include "platform/Track.h"

#include <filesystem>
#include <system_error>

namespace mavrel {
namespace {

LoginController& Controller() {
    return LoginController::Current();
}

}  // namespace

LoginhandleManager& LoginhandleManager::Instance() {
    return FindOrCreateSceneSingleton<LoginhandleManager>("LoginhandleManager");
}

void LoginhandleManager::OnCreate() {
    m_bIfAppFirstLogin = true;
    Seam<LoginOrchestration>::Register(this);
    LoginManager::Register(this);
}

// Subscribes to sign-in failures and keeps the token, which OnDestroy needs to remove the handler.
void LoginhandleManager::OnStart() {
    auto& signIn = GooglePlayGamesManager::Instance();
    signIn_ = &signIn;
    authFailedToken_ = signIn.playerFailedToAuthenticateEvent.Add(
        [this](const std::string& error) { OnPlayerAuthentiacteFail(error); });
}

void LoginhandleManager::OnDestroy() {
    // The sign-in component may be gone first, so it is reached through the stored reference.
    // Removing the handler matters because it captures this object.
    if (auto* signIn = signIn_.Get())
        signIn->playerFailedToAuthenticateEvent.Remove(authFailedToken_);
    // Each registration is cleared only if it still points here, so one made by another object
    // since then survives.
    if (Seam<LoginOrchestration>::Instance() == this)
        Seam<LoginOrchestration>::Register(nullptr);
    if (LoginManager::Instance() == this)
        LoginManager::Register(nullptr);
}

void LoginhandleManager::loginWithPlatformSupport(bool isSync) {
    Track([](Analytics& a) { a.LogCheckNetworkBeforeLoginEvent(); });
    // Both network checks must pass; if either fails, the player gets a dialog and no login
    // starts.
    if (!DeviceNetworkInformation::IsNetworkAvailable.load() || !Util::IsNetworkAvailable()) {
        if (auto* shell = Seam<Shell>::Instance())
            shell->showDialog("No Network Connection", "Internet Is Not Available.",
                              DialogType::NO_INTERNET);
        return;
    }
    Track([](Analytics& a) { a.LogNetworkAvailableBeforeLoginEvent(); });
    // Called ahead of the choice, so the avatar file is also prepared when the Google path, which
    // does not use the returned path, is taken.
    const std::string image = RandomImageGenerator();
    const std::string name = "Guest_" + AppSettings::Instance().GuestId();
    Log::Infof("login with platform support, sync {}", isSync);
    // With no stored account, isSync false gives a guest login and isSync true a Google sign-in;
    // with a stored account both lead to Google.
    if (!isSync && AppSettings::Instance().GoogleAccountId().empty()) {
        Controller().doLoginAsGuest(name, image);
        return;
    }
    if (isSync)
        Track([](Analytics& a) { a.LogGoogleAuthTriggerManualEvent(); });
    else
        Track([](Analytics& a) { a.LogGoogleAuthTriggerEvent(); });
    GooglePlayGamesManager::Instance().InitGoogleConfig();
}

// Drops the Google credentials and takes the device id as the guest id, which must be stored
// before the name is built from it: id "abc" gives "Guest_abc".
void LoginhandleManager::LoginAsGuest() {
    auto& settings = AppSettings::Instance();
    settings.ClearGoogleLoginCredentials();
    settings.SetGuestId(DeviceHelper::GetDeviceId());
    const std::string image = RandomImageGenerator();
    Controller().doLoginAsGuest("Guest_" + settings.GuestId(), image);
}

void LoginhandleManager::GPGLoginCancelCase() {
    AppSettings::Instance().ClearGoogleLoginCredentials();
    // With no connection open the player still needs a login, so a guest one follows. With one
    // open, the session stays and only the waiting overlay goes.
    if (Controller().isLoggedOut())
        LoginAsGuest();
    else
        HideWaitingOverlay();
}

void LoginhandleManager::OnPlayerAuthentiacteFail(const std::string& errorStr) {
    // The client is signed out on every failure, before the cases part, so a retry or guest login
    // does not start from a half-finished sign-in.
    LogoutFromGPGM();
    if (errorStr == "usercancelled") {
        GPGLoginCancelCase();
        return;
    }
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Login as Guest",
                          " Unable to comunicate with google server ! Do you want to retry ?",
                          DialogType::GENERAL, "", "", "",
                          {DialogButtonType::LOGIN_AS_GUEST, DialogButtonType::RETRY});
}

void LoginhandleManager::LogoutFromGPGM() {
    PlayGamesClient::getInstance().SignOut();
}

std::string LoginhandleManager::RandomImageGenerator() {
    const auto path = ImageHelper::AvatarFile();
    std::error_code ec;
    // The overload with an error code does not throw; if the check itself fails it returns false,
    // and the picture is made as if the file were missing.
    if (std::filesystem::exists(path, ec))
        return path.string();
    if (auto texture = GuestAvatars::Texture(GuestAvatars::Draw()))
        ImageHelper::saveAvatarImage(path, texture->EncodePng());
    // The path is returned whether or not a picture was written, so it is no proof that the file
    // exists.
    return path.string();
}

// The id counts only without a stored Google account; otherwise the name comes from the Play Games
// client.
std::string LoginhandleManager::getUserName(const std::string& id) {
    if (AppSettings::Instance().GoogleAccountId().empty())
        return "Guest_" + id;
    return PlayGamesClient::getInstance().GetUserDisplayName();
}

void LoginhandleManager::UpdateUserAvatarData() {
    Controller().updateUserAvtar(getUserName("123345"), ImageHelper::AvatarFile().string());
    // Listeners are told last, after the controller has been given the new name and picture path.
    OnAvatarImageUpdate.Raise(this);
}

void LoginhandleManager::FireGoogleAchievement(const std::string& achievementId,
                                               bool /*showLocally*/) {
    // A guest session has no Google account to credit, so nothing is reported. The showLocally
    // argument has no effect.
    if (Controller().isGuestLoggedIn())
        return;
    GooglePlayGamesManager::Instance().ReportGoogleAchievement(achievementId);
}

void LoginhandleManager::DologinWithAuth() {
    Controller().DoLoginAsGoogle();
}

void LoginhandleManager::SyncWithServer(const std::string& authCode, const std::string& accountId) {
    Controller().GoogleSyncWithServer(authCode, accountId);
}

void LoginhandleManager::updateUserAccount() {
    Controller().getFeedFromServer();
}

void LoginhandleManager::updteIosProfilePic(const std::string& name) {
    Controller().setVcardForIos(name);
}

void LoginhandleManager::getdetailfromGamecenter() {
    // A stored signature ends the call early, with neither the avatar file nor the card touched.
    if (!AppSettings::Instance().Signature().empty())
        return;
    // Called for its side effect alone: the avatar file is in place, if it can be written, before
    // the controller is called.
    RandomImageGenerator();
    Controller().setVcardForIos("");
}

}  // namespace mavrel

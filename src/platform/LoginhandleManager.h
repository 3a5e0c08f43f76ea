#pragma once

#include "app/PlatformServices.h"
#include "core/LoginManager.h"
#include "device/Event.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace mavrel {

// Decides, whenever the application needs to log in, between a guest login
// and Google Play Games sign-in, makes sure the avatar file exists, and hands
// the choice to the controller, which owns the connection. A cancelled
// Google sign-in turns into a guest login (or, with a connection open, into
// nothing); other sign-in failures into a dialog. It also reports completed
// achievements to Google Play Games.
//
// One instance, on a long-lived object made on first use; it registers
// itself as the controller's login orchestration and the core's login
// manager while it lives. Main thread only.
class LoginhandleManager : public engine::Component,
                           public LoginOrchestration,
                           public LoginManager {
public:
    static LoginhandleManager& Instance();

    // LoginOrchestration.
    void loginWithPlatformSupport(bool isSync) override;
    void LoginAsGuest() override;
    void GPGLoginCancelCase() override;
    void FireGoogleAchievement(const std::string& achievementId, bool showLocally) override;
    std::string getUserName(const std::string& id) override;
    void LogoutFromGPGM() override;
    // LoginManager.
    void UpdateUserAvatarData() override;

    void OnPlayerAuthentiacteFail(const std::string& errorStr);
    // The avatar file's path, after making it from a random default picture
    // when it is missing.
    std::string RandomImageGenerator();
    void DologinWithAuth();
    // Links the logged-in guest to the Google account of this code.
    void SyncWithServer(const std::string& authCode, const std::string& accountId);
    void updateUserAccount();
    void updteIosProfilePic(const std::string& name);
    void getdetailfromGamecenter();

    Event<LoginhandleManager*> OnAvatarImageUpdate;
    bool m_bIfAppFirstLogin = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<class GooglePlayGamesManager> signIn_;
    Event<const std::string&>::Token authFailedToken_ = 0;
};

}  // namespace mavrel

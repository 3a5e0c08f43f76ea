#pragma once

#include "device/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

namespace mavrel {

// The Google Play Games sign-in for the login orchestration: configures the
// client once per process, signs the player in, gets a server auth code
// (the password of a Google login), retries an empty code once, and reports
// achievements. The client's answers only set the flags below; the
// per-frame step applies them, so every consequence of a sign-in happens
// here, on the main thread, in a fixed order. The code is a credential and
// never reaches the log.
//
// One instance, on the long-lived object "GLM" made on first use.
class GooglePlayGamesManager : public engine::Component {
public:
    static GooglePlayGamesManager& Instance();

    void InitGoogleConfig();
    void GetGoogleAuthToken();
    void GetServerAuthCode();
    void GetAnotherServerAuthCode();
    void CheckAgainForAuthToken() { GetAnotherServerAuthCode(); }
    void SelectAuthOrSyncingbasedOnCurrentLogin();
    void ReportGoogleAchievement(const std::string& achievementId);
    void LoginAsGuest();
    // Waits 3 s; nothing starts it.
    engine::Routine checkingAgain();
    // The per-frame step.
    void Update();

    // Raised with "usercancelled" when sign-in is refused.
    Event<const std::string&> playerFailedToAuthenticateEvent;

    bool authDone = false;
    bool authFail = false;
    bool authFailAgain = false;
    bool authTry = false;

protected:
    void OnEnable() override;
    void OnFrame() override { Update(); }

private:
    std::string m_authCodeDetail;
    std::string m_goAcntId;
    bool m_bAlreadyInit = false;
};

}  // namespace mavrel

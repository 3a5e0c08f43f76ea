#pragma once

#include <string>

namespace mavrel {

// What the login orchestration asks of the application controller, in one
// narrow place. The program's form forwards to the running MainApp (with
// no controller a login has nowhere to go and nothing is open); a test may
// install one that watches the calls on their way to the real controller.
class LoginController {
public:
    virtual ~LoginController() = default;

    virtual bool isLoggedOut() = 0;
    virtual bool isGuestLoggedIn() = 0;
    virtual void doLoginAsGuest(const std::string& name, const std::string& image) = 0;
    virtual void DoLoginAsGoogle() = 0;
    virtual void GoogleSyncWithServer(const std::string& authCode,
                                      const std::string& accountId) = 0;
    virtual void updateUserAvtar(const std::string& name, const std::string& image) = 0;
    virtual void getFeedFromServer() = 0;
    virtual void setVcardForIos(const std::string& name) = 0;

    // The installed controller, or the one that forwards to MainApp.
    static LoginController& Current();
    // Install(nullptr) restores the forwarding one; the installed object
    // must outlive its installation.
    static void Install(LoginController* controller);
};

// Forwards every call to MainApp::m_mainApp.
class MainAppLoginController : public LoginController {
public:
    bool isLoggedOut() override;
    bool isGuestLoggedIn() override;
    void doLoginAsGuest(const std::string& name, const std::string& image) override;
    void DoLoginAsGoogle() override;
    void GoogleSyncWithServer(const std::string& authCode, const std::string& accountId) override;
    void updateUserAvtar(const std::string& name, const std::string& image) override;
    void getFeedFromServer() override;
    void setVcardForIos(const std::string& name) override;
};

}  // namespace mavrel

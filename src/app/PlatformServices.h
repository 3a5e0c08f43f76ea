#pragma once

#include <string>

namespace mavrel {

// The login orchestration of the platform layer.
class LoginOrchestration {
public:
    virtual ~LoginOrchestration() = default;

    // "Guest_" + id without a stored Google account, else the Google Play
    // Games display name.
    virtual std::string getUserName(const std::string& id) = 0;
    virtual void LogoutFromGPGM() = 0;
};

// The install-referrer notifier. It is handed the account's user id only:
// no password, token or guest id ever leaves the controller.
class InstallNotifier {
public:
    virtual ~InstallNotifier() = default;

    virtual void TrackInstall() = 0;
    virtual void TrackLogInInfo(const std::string& userId) = 0;
};

// The analytics service.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogGuestLoginEvent() = 0;
    virtual void LogGoogleLoginEvent() = 0;
    virtual void ReportError(const std::string& errorId, const std::string& message) = 0;
    virtual void StartSession(const std::string& iosKey, const std::string& androidKey) = 0;
};

// Keys pressed in this frame, read by the debug keys of a debug build.
class DebugKeys {
public:
    virtual ~DebugKeys() = default;

    virtual bool KeyDown(char key) = 0;
};

}  // namespace mavrel

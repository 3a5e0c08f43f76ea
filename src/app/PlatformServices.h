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
    // Reports a platform achievement; showLocally pops the platform's own
    // banner.
    virtual void FireGoogleAchievement(const std::string& /*googleHash*/, bool /*showLocally*/) {}
};

// The install-referrer notifier. It is handed the account's user id only:
// no password, token or guest id ever leaves the controller.
class InstallNotifier {
public:
    virtual ~InstallNotifier() = default;

    virtual void TrackInstall() = 0;
    virtual void TrackLogInInfo(const std::string& userId) = 0;
};

// The analytics service. Every event is a no-op by default: a caller never
// depends on an event being recorded, and a fake overrides only the events
// its test looks at.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogGuestLoginEvent() {}
    virtual void LogGoogleLoginEvent() {}
    virtual void ReportError(const std::string& /*errorId*/, const std::string& /*message*/) {}
    virtual void StartSession(const std::string& /*iosKey*/, const std::string& /*androidKey*/) {}
    // "offer_receieved": a bought offer arrived.
    virtual void LogOfferReceived(const std::string& /*productId*/) {}
};

// The platform's purchase controller, as far as the controller calls it.
class Purchases {
public:
    virtual ~Purchases() = default;

    // Asks the store's billing to consume the owned product.
    virtual void consumeProduct(const std::string& productId) = 0;
};

// Keys pressed in this frame, read by the debug keys of a debug build.
class DebugKeys {
public:
    virtual ~DebugKeys() = default;

    virtual bool KeyDown(char key) = 0;
};

}  // namespace mavrel

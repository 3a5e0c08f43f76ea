/*
 * Provides the world a login test runs in: a real MainApp and login controller on a stepped
 * engine, with recorders and fakes around them. Calls from the orchestration pass through
 * WatchingController, which notes them and hands them on, while the shell and analytics recorders
 * stand behind their seams and only note what they get. PlatformServer is the other end of the
 * connection and has to exist first, because its port goes into the harness's constructor. Tests
 * step frames and then compare the recorded lines.
 */
#pragma once

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "device/FakeDeviceIdentity.h"
#include "device/FakeInstallReferrer.h"
#include "device/FakeLocalNotifier.h"
#include "device/FakePlayGamesClient.h"
#include "device/FakePluginInterface.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/DevServer.h"
#include "engine/Engine.h"
#include "platform/LoginController.h"
#include "testkit/TempDir.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// Records dialogs, overlays and loading texts as "call:args" lines.
class RecordingShell : public Shell {
public:
    void showWaitingForServerUI(const std::string& text) override { Add("wait:" + text); }
    void hideWaitingForServerUI() override { Add("hideWait"); }
    void showDialog(const std::string& heading, const std::string& text, DialogType type) override {
        // A dialog without buttons ends at its type, as in "dialog:heading|text|8".
        Add("dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type)));
    }
    void showDialog(const std::string& heading, const std::string& text, DialogType type,
                    const std::string&, const std::string&, const std::string&,
                    const std::vector<DialogButtonType>& buttons) override;
    void showNotification(const std::string& text, bool, NotificationType) override {
        Add("notify:" + text);
    }
    // These calls are swallowed without a line, so that tests which compare the whole list are not
    // disturbed by them.
    void queueAdminMessage(const std::string&, const std::string&, const std::string&) override {}
    void changeLoadingText(const std::string&) override {}
    void updateDataLoading(float) override {}
    void checkIfSwitchToMainScene(bool force, bool showNoConnection) override {
        // Writes the two flags as digits: force without showNoConnection gives "switch:10".
        Add(std::string("switch:") + (force ? "1" : "0") + (showNoConnection ? "1" : "0"));
    }
    int ActiveSceneIndex() override { return 0; }
    float DataLoadingFill() override { return 0; }

    std::vector<std::string> calls;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

// The login-related analytics events, by their logged names, in order.
class RecordingAnalytics : public Analytics {
public:
    void LogGuestLoginEvent() override { events.push_back("guest_login"); }
    void LogGoogleLoginEvent() override { events.push_back("google_login"); }
    void LogCheckNetworkBeforeLoginEvent() override {
        events.push_back("check_network_before_login");
    }
    void LogNetworkAvailableBeforeLoginEvent() override {
        events.push_back("network_available_before_login");
    }
    void LogGoogleAuthTriggerEvent() override { events.push_back("google_auth_trigger"); }
    void LogGoogleAuthTriggerManualEvent() override {
        events.push_back("google_auth_trigger_manual");
    }
    void LogGoogleAuthSuccessEvent() override { events.push_back("google_auth_success"); }
    void LogGoogleAuthCancelEvent() override { events.push_back("google_auth_cancel"); }

    // Tests compare this list as a whole, so a repeated or misplaced event fails them.
    std::vector<std::string> events;
};

// Watches the login orchestration's calls on their way to the real
// controller; `guestLoggedIn` and `loggedOut`, when set, answer instead of it.
class WatchingController : public LoginController {
public:
    // Takes the place of the installed controller for as long as it lives, and leaves none behind
    // when it goes.
    WatchingController() { LoginController::Install(this); }
    ~WatchingController() override { LoginController::Install(nullptr); }

    // The argument of value_or is evaluated in any case, so the real controller is asked even when
    // the override answers.
    bool isLoggedOut() override { return loggedOut.value_or(real_.isLoggedOut()); }
    bool isGuestLoggedIn() override { return guestLoggedIn.value_or(real_.isGuestLoggedIn()); }
    void doLoginAsGuest(const std::string& name, const std::string& image) override {
        // The line is added before the call is passed on, so anything the real controller sets off
        // in turn is recorded after it.
        calls.push_back("guest:" + name + "|" + image);
        real_.doLoginAsGuest(name, image);
    }
    void DoLoginAsGoogle() override {
        calls.push_back("google");
        real_.DoLoginAsGoogle();
    }
    void GoogleSyncWithServer(const std::string& authCode, const std::string& accountId) override {
        // The code and the account id are passed on but not recorded, so a test sees only that a
        // link was asked for.
        calls.push_back("sync");
        real_.GoogleSyncWithServer(authCode, accountId);
    }
    void updateUserAvtar(const std::string& name, const std::string& image) override {
        calls.push_back("avatar:" + name + "|" + image);
        real_.updateUserAvtar(name, image);
    }
    // Passed on without a line; tests that expect an empty list do not see these calls.
    void getFeedFromServer() override { real_.getFeedFromServer(); }
    void setVcardForIos(const std::string& name) override { real_.setVcardForIos(name); }

    // Left unset, the real state decides. A set value changes only the answer to the question, not
    // the real controller's state, so a login passed on still acts on the real one.
    std::optional<bool> loggedOut;
    std::optional<bool> guestLoggedIn;
    std::vector<std::string> calls;

private:
    MainAppLoginController real_;
};

// The real controller on the engine's long-lived object, pointed at a test
// server on loopback (or at nothing), with the platform's device services
// faked and the login orchestration, the sign-in and the notifications
// manager made as start-up makes them.
class PlatformHarness {
public:
    explicit PlatformHarness(std::uint16_t port = 1);
    ~PlatformHarness();

    // Runs frames until the condition holds (a few seconds at most).
    bool StepUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool StepUntilHandled(const std::string& callbackName, std::size_t times = 1);
    std::size_t Handled(const std::string& callbackName) const;
    void Frames(int n);

    // Declared first, so it is made before the other members and destroyed after them, and their
    // log lines fall within its life.
    LogCapture log;
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    // A pointer, because the store is made in the constructor's body, once the configuration and
    // folder are set.
    std::unique_ptr<ProtectedKeyStore> keys;
    FakeDeviceIdentity device;
    FakePluginInterface plugin;
    FakePlayGamesClient playGames;
    FakeLocalNotifier notifier;
    FakeInstallReferrer referrer;
    RecordingShell shell;
    RecordingAnalytics analytics;
    WatchingController controller;
    // A pointer, so that the destructor can drop the engine ahead of all other members.
    std::unique_ptr<engine::Engine> engine;
    // Owned by the engine's object; valid only as long as the engine exists.
    MainApp* app = nullptr;

private:
    // Declared after the recorders they expose. Both seams are filled before the constructor's
    // body starts the login parts, and they are released before the recorders go.
    ScopedSeam<Shell> shellSeam_{shell};
    ScopedSeam<Analytics> analyticsSeam_{analytics};
};

// The test server with the least answers to the post-login requests and
// the account-linking family.
struct PlatformServer {
    PlatformServer();

    DevServer server;
    // Set by the constructor when the server starts; a harness made for this server has to be
    // built after that.
    std::uint16_t port = 0;
};

}  // namespace mavrel

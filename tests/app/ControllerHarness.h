#pragma once

#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "device/FakeDeviceIdentity.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/BattleFamily.h"
#include "devserver/DevServer.h"
#include "devserver/LoginFamily.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "devserver/TableFamily.h"
#include "engine/Engine.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Records what the controller asked of the shell, as "call:args" lines.
class FakeShell : public Shell {
public:
    void showWaitingForServerUI(const std::string& text) override { Add("wait:" + text); }
    void hideWaitingForServerUI() override { Add("hideWait"); }
    using Shell::showDialog;
    void showDialog(const std::string& heading, const std::string& text, DialogType type) override {
        Add("dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type)));
    }
    void showNotification(const std::string& text, bool, NotificationType) override {
        Add("notify:" + text);
    }
    void queueAdminMessage(const std::string& header, const std::string& message,
                           const std::string& type) override {
        Add("admin:" + header + "|" + message + "|" + type);
    }
    void changeLoadingText(const std::string& text) override { Add("loading:" + text); }
    void updateDataLoading(float percent) override { loaded += percent; }
    void checkIfSwitchToMainScene(bool force, bool showNoConnection) override {
        Add(std::string("switch:") + (force ? "1" : "0") + (showNoConnection ? "1" : "0"));
    }
    int ActiveSceneIndex() override { return scene; }
    float DataLoadingFill() override { return fill; }
    void showDialogWithButtons(const std::string& heading, const std::string& text, DialogType type,
                               const std::vector<DialogButtonType>& buttons) override {
        std::string line =
            "dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type)) + "|";
        for (DialogButtonType b : buttons)
            line += std::to_string(static_cast<int>(b)) + ";";
        Add(line);
    }
    void hideNotification(NotificationType type) override {
        Add("hideNotify:" + std::to_string(static_cast<int>(type)));
    }
    void switchToMavrelScene() override { Add("battleScene"); }
    void switchCurrentScreenOnMainMenu(ScreenEnum screen) override {
        Add("menuScreen:" + std::to_string(static_cast<int>(screen)));
    }
    void loadScene(int index) override { Add("loadScene:" + std::to_string(index)); }
    void showAlertDialog(const std::string& text) override { Add("alert:" + text); }
    void leaveStalledBattle() override { Add("leaveStalled"); }

    std::vector<std::string> Calls(const std::string& prefix) const;

    std::vector<std::string> calls;
    float loaded = 0;
    int scene = 0;
    float fill = 0;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

class FakeBattleView : public BattleView {
public:
    void HandleLoggedOut(bool retry) override { loggedOut.push_back(retry); }
    bool InTutorial() override { return tutorial; }

    std::vector<bool> loggedOut;
    bool tutorial = false;
};

class FakeAnalytics : public Analytics {
public:
    void LogGuestLoginEvent() override { events.push_back("guest_login"); }
    void LogGoogleLoginEvent() override { events.push_back("google_login"); }
    void ReportError(const std::string& id, const std::string& message) override {
        events.push_back("error:" + id + "|" + message);
    }
    void StartSession(const std::string&, const std::string&) override {
        events.push_back("session");
    }
    std::vector<std::string> events;
};

class FakeInstallNotifier : public InstallNotifier {
public:
    void TrackInstall() override {}
    void TrackLogInInfo(const std::string& userId) override { users.push_back(userId); }
    std::vector<std::string> users;
};

// A match hub that takes every callback and does nothing; fakes override
// what their test looks at.
class QuietHub : public MatchHub {
public:
    void OnMessageReceived(const Jid&, const std::string&, MessageReceivedType, bool) override {}
    void OnTableInformationReceived(const ZolviGameTableInfoStruct&) override {}
    void OnTableSeatUpdateReceived(const std::string&, const SeatInfoStruct&, bool) override {}
    void OnTableLeaveReceived(const std::string&, const std::string&) override {}
    void OnLeaderPlayerReceived(const std::string&, const std::string&) override {}
    void handleTablePlayerMoneyUpdateReceived(const std::string&, const std::string&,
                                              const std::string&) override {}
    void OnWinnerReceived(const ZolviGameResultStruct&) override {}
    void OnPlayerLeaveTableSuccess(const PlayerLeaveStruct&) override {}
    void OnPlayerLeaveTableError(const std::string&) override {}
    void OnStartGameReceived(const GameStartStruct&) override {}
    void OnPlayerSpawnReceived(const PlayerSpawnInfo&) override {}
    void OnPlayerSpawnSuccess(const PlayerSpawnInfo&) override {}
    void HandleTimeSyncReceived(std::int32_t) override {}
    void OnPlayAgainReceived(const Jid&, const std::string&) override {}
    void OnPlayAgainSuccess(const Jid&) override {}
    void OnPlayAgainError(const Jid&, const std::string&) override {}
    void OnCancelRematchSuccess() override {}
    void OnCancelRematchError(const std::string&) override {}
};

// The controller on the engine's long-lived object, with the settings, the
// device id and the shell's services faked. With a server it points the
// connection settings at it.
class ControllerHarness {
public:
    explicit ControllerHarness(std::uint16_t port = 1);
    ~ControllerHarness();

    // Runs frames until the condition holds (real time, a few seconds at
    // most); false when it never did.
    bool StepUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Runs frames until the controller has handled a callback of that name.
    bool StepUntilHandled(const std::string& callbackName, std::size_t times = 1);
    // How often the controller handled a callback of that name.
    std::size_t Handled(const std::string& callbackName) const;

    LogCapture log;
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    FakeDeviceIdentity device;
    FakeShell shell;
    FakeAnalytics analytics;
    FakeInstallNotifier notifier;
    std::unique_ptr<engine::Engine> engine;
    MainApp* app = nullptr;

private:
    ScopedSeam<Shell> shellSeam_{shell};
    ScopedSeam<Analytics> analyticsSeam_{analytics};
    ScopedSeam<InstallNotifier> notifierSeam_{notifier};
};

// How many requests of that query namespace the server received.
inline std::size_t Requests(const DevServer& server, std::string_view ns) {
    std::size_t n = 0;
    for (const auto& s : server.Stanzas()) {
        if (const XmlElement* first = s->FirstElement();
            first != nullptr && first->Name().Namespace() == ns)
            ++n;
    }
    return n;
}

// The test server with the families a login needs; the families with
// real answers to the post-login requests replace the least ones.
struct LoginServer {
    explicit LoginServer(DevServerOptions options = {});
    LoginServer(DevServerOptions options, TableFamilyOptions tableOptions);

    DevServer server;
    TableFamily tables{server};
    LoginFamily login{server};
    // After the least answers, so that its own replace them.
    BattleFamily battle{server, tables};
    std::uint16_t port = 0;
};

// A guest logged in to the test server through the controller, its chest
// information in: where the tests of what follows a login start.
class OnlineGuestTest : public ::testing::Test {
protected:
    OnlineGuestTest() : h(peer.port) {}

    void SetUp() override;

    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
};

}  // namespace mavrel

#pragma once

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "device/FakeDeviceIdentity.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/DevServer.h"
#include "devserver/LoginFamily.h"
#include "devserver/TableFamily.h"
#include "engine/Engine.h"
#include "testkit/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class WebViewManager;

// Records what the platform services asked of the shell, as "call:args"
// lines, and hands out the web view it was given.
class StoreShell : public Shell {
public:
    void showWaitingForServerUI(const std::string& text) override { Add("wait:" + text); }
    void hideWaitingForServerUI() override { Add("hideWait"); }
    void showDialog(const std::string& heading, const std::string& text, DialogType type) override {
        Add("dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type)));
    }
    void showDialog(const std::string& heading, const std::string& text, DialogType type,
                    const std::string& url, const std::string&, const std::string&,
                    const std::vector<DialogButtonType>&) override {
        Add("dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type)) + "|" +
            url);
    }
    void showNotification(const std::string& text, bool, NotificationType) override {
        Add("notify:" + text);
    }
    void showToast(const std::string& text) override { Add("toast:" + text); }
    void queueAdminMessage(const std::string&, const std::string&, const std::string&) override {}
    void changeLoadingText(const std::string&) override {}
    void updateDataLoading(float) override {}
    void checkIfSwitchToMainScene(bool, bool) override {}
    int ActiveSceneIndex() override { return 0; }
    float DataLoadingFill() override { return 1; }

    WebViewManager* getWebView() override { return webView; }
    void FireInventoryReceived() override { Add("inventory"); }
    void openMenu() override { Add("openMenu"); }
    void openCharDeatil(int id) override { Add("openCharDeatil:" + std::to_string(id)); }
    void playGame() override { Add("playGame"); }
    void chalangeFriend() override { Add("chalangeFriend"); }
    void openLeaderBoard() override { Add("openLeaderBoard"); }
    void openAchivement() override { Add("openAchivement"); }
    void openGameMessage() override { Add("openGameMessage"); }
    void openBattleReport() override { Add("openBattleReport"); }
    void joinTournamnet() override { Add("joinTournamnet"); }
    void openOffer() override { Add("openOffer"); }
    void FBLoginDeepLink() override { Add("FBLoginDeepLink"); }

    std::vector<std::string> calls;
    WebViewManager* webView = nullptr;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

// The test server with what a guest login needs.
struct StoreServer {
    StoreServer();

    DevServer server;
    TableFamily tables{server};
    LoginFamily login{server};
    std::uint16_t port = 0;
};

// The real controller on the engine's long-lived object, the settings in
// memory, the device id faked and the recording shell registered; with a
// server, LogIn signs in as a guest.
class StoreHarness {
public:
    explicit StoreHarness(std::uint16_t port = 1);
    ~StoreHarness();

    // Runs frames until the condition holds (a few seconds at most).
    bool StepUntil(const std::function<bool()>& condition);
    bool LogIn();

    LogCapture log;
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    FakeDeviceIdentity device;
    StoreShell shell;
    std::unique_ptr<engine::Engine> engine;
    MainApp* app = nullptr;

private:
    ScopedSeam<Shell> shellSeam_{shell};
};

}  // namespace mavrel

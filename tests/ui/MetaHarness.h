#pragma once

#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/CurrentUser.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/testing/EngineTestKit.h"
#include "testkit/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace mavrel {

// Records what the screens asked of the shell as "call:args" lines.
class RecordingShell : public Shell {
public:
    void showWaitingForServerUI(const std::string& text) override {
        calls.push_back("wait:" + text);
    }
    void hideWaitingForServerUI() override { calls.push_back("hideWait"); }
    using Shell::showDialog;
    void showDialog(const std::string& heading, const std::string&, DialogType) override {
        calls.push_back("dialog:" + heading);
    }
    void showNotification(const std::string& text, bool, NotificationType) override {
        calls.push_back("notify:" + text);
    }
    void queueAdminMessage(const std::string&, const std::string&, const std::string&) override {}
    void changeLoadingText(const std::string&) override {}
    void updateDataLoading(float) override {}
    void checkIfSwitchToMainScene(bool, bool) override {}
    int ActiveSceneIndex() override { return 0; }
    float DataLoadingFill() override { return 1; }
    WebViewManager* getWebView() override { return webView; }
    void showToast(const std::string& text) override { calls.push_back("toast:" + text); }

    std::vector<std::string> calls;
    WebViewManager* webView = nullptr;
};

// The real controller, logged out, on an engine with a manual clock, with
// the settings in memory and the data folder in a fresh temporary folder.
// Replies reach it as queued callbacks, one per frame, as from the network.
class MetaHarness {
public:
    MetaHarness();
    ~MetaHarness();

    // A logged-in player of that name, id and coins as the current user.
    std::shared_ptr<CurrentUser> SignIn(const std::string& name, const std::string& id,
                                        std::int64_t coins = 0);
    // Queues a callback and runs frames until the controller has taken it.
    template <class... V>
    void Deliver(CallbackMessages code, V... values) {
        app->Enqueue(code, std::move(values)...);
        StepUntilQueueEmpty();
    }
    void StepUntilQueueEmpty();
    // Marks the player's Facebook account linked (the association reply).
    void LinkFacebook();
    engine::GameObject& Make(const std::string& name, bool active = true);

    LogCapture log;
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    RecordingShell shell;

private:
    std::unique_ptr<engine::EngineTestKit> kit_ = std::make_unique<engine::EngineTestKit>();

public:
    engine::EngineTestKit& kit = *kit_;
    MainApp* app = nullptr;

private:
    ScopedSeam<Shell> shellSeam_{shell};
};

}  // namespace mavrel

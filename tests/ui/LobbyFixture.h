#pragma once

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/CurrentUser.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/testing/EngineTestKit.h"
#include "testkit/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace mavrel::testkit {

// Analytics events the lobby screens log, by name.
class RecordingAnalytics : public Analytics {
public:
    std::vector<std::string> events;

    void LogCardDeckScreenOpen() override { events.push_back("deck open"); }
    void LogCloseCardDeckScreen() override { events.push_back("deck close"); }
    void LogMainMenuStart(EEvent) override { events.push_back("main menu start"); }
    void LogStartBattle(std::int64_t money, const std::string& arena) override {
        events.push_back("battle " + std::to_string(money) + " " + arena);
    }
    void LogStartChallenge(std::int64_t money) override {
        events.push_back("challenge " + std::to_string(money));
    }
    void LogWhatsappChallenge() override { events.push_back("whatsapp"); }
    void LogFbChallenge() override { events.push_back("fb"); }
    void LogCancelChallenge() override { events.push_back("cancel challenge"); }
};

// The dialogs the shell hands on, none of them shown.
class RecordingDialogs : public DialogHost {
public:
    std::vector<DialogInfoStruct> shown;
    void addDialogToUI(const DialogInfoStruct& info) override { shown.push_back(info); }
    bool isDialogShown() override { return false; }
    void OnBackPressed() override {}
};

// The lobby's surroundings: the settings store, a controller that is not
// logged in with a current user, and a shell that is never started (its
// object stays inactive), reachable as the screens reach them. Engine on a
// manual clock.
class LobbyFixture {
public:
    LobbyFixture() {
        // The lobby is scene 0.
        kit.engine.RegisterScene(0, "lobby", [](engine::Engine&) {});
        kit.engine.LoadScene(0);
        kit.Step(0);
        AppData::SetFolders(folder.path());
        keys = std::make_unique<ProtectedKeyStore>(folder.path());
        AppSettings::Install(store, *keys);
        auto& controller = kit.Make("GameController");
        kit.engine.KeepAlive(controller);
        app = &controller.AddComponent<MainApp>(store);
        kit.Step(0);
        user = std::make_shared<CurrentUser>(Gender::Male, "Ann", "u1", "u1@127.0.0.1");
        user->SetMoney(1500);
        user->SetGems(30);
        user->SetLevel(4);
        app->SetCurrentUser(user);
        auto& shellObject = kit.Make("Shell");
        shellObject.SetActive(false);
        shell = &shellObject.AddComponent<MainApplication>(store);
        MainApplication::mApp = shell;
    }
    ~LobbyFixture() {
        MainApplication::mApp = nullptr;
        AppSettings::Reset();
    }
    LobbyFixture(const LobbyFixture&) = delete;
    LobbyFixture& operator=(const LobbyFixture&) = delete;

    testkit::TempDir folder;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    engine::EngineTestKit kit;
    RecordingAnalytics analytics;
    ScopedSeam<Analytics> analyticsSeam{analytics};
    MainApp* app = nullptr;
    std::shared_ptr<CurrentUser> user;
    MainApplication* shell = nullptr;
};

}  // namespace mavrel::testkit

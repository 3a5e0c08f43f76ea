// The program's lobby against the test server on loopback, made as the
// program makes it: its services, the shell on the game-controller object and
// the lobby scene, which logs in as a guest.
#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/ClientServices.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/AppShell.h"
#include "core/Const.h"
#include "core/characters/CharacterUIManager.h"
#include "core/characters/ContentBundleManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "device/MainThreadQueue.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/BundledServer.h"
#include "engine/Engine.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "testkit/TempDir.h"
#include "ui/lobby/ClientLoadingPanelServices.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/LobbyScene.h"
#include "ui/lobby/TutorialStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel {
namespace {

// The test server as the bundled program runs it.
struct Peer {
    Peer() { port = bundled.Start(); }

    BundledServer bundled;
    std::uint16_t port = 0;
};

class ProgramLobbyTest : public ::testing::Test {
protected:
    ProgramLobbyTest() {
        Config config;
        config.chatHost = "127.0.0.1";
        config.chatPort = peer.port;
        Config::SetCurrent(config);
        DeviceNetworkInformation::IsNetworkAvailable = true;
        AppData::SetFolders(folder.path());
        keys = std::make_unique<ProtectedKeyStore>(folder.path());
        AppSettings::Install(store, *keys);
        services = std::make_unique<ClientServices>(engine);
        engine.RegisterTemplate(
            std::string(Const::TAG_GAME_CONTROLLER), [this](engine::GameObject& root) {
                root.SetTag(std::string(Const::TAG_GAME_CONTROLLER));
                services->AttachShell(root.AddComponent<MainApplication>(store));
            });
        engine.RegisterScene(0, "lobby", [](engine::Engine& e) { BuildLobbyScene(e); });
        engine.AddFrameHook([] { MainThreadQueue::Instance().DrainAll(); });
        engine.LoadScene(0);
    }
    ~ProgramLobbyTest() override {
        Seam<Shell>::Register(nullptr);
        if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
            engine.DestroyNow(*controller);
        services.reset();
        AppSettings::Reset();
        // The bundles loaded from this test's server go with it.
        ContentBundleManager::Reset();
    }

    // Put back last, once the engine and with it the controller's network
    // thread, which reads the configuration, are gone.
    struct ConfigRestore {
        ~ConfigRestore() { Config::SetCurrent(Config()); }
    } configRestore;
    Peer peer;
    testkit::TempDir folder;
    testkit::ScopedDataFolder dataFolder;
    LogCapture log;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    engine::Engine engine;
    std::unique_ptr<ClientServices> services;

    DATALoadingPanel* Bar() {
        return GameInitializer::Instance != nullptr ? GameInitializer::Instance->dataLoadingPanelObj
                                                          ->GetComponent<DATALoadingPanel>()
                                                    : nullptr;
    }
    bool MainPanelShown() {
        auto* panel = GameInitializer::Instance != nullptr
                          ? GameInitializer::Instance->mainPanel.Get()
                          : nullptr;
        return panel != nullptr && panel->ActiveInHierarchy();
    }

    // Where the bar stopped, for a failure's message.
    std::string Stalled() {
        ClientLoadingPanelServices loading;
        auto* bar = Bar();
        return "fill " + std::to_string(bar != nullptr ? bar->getCurrentImageFill() : -1) +
               " target " + std::to_string(bar != nullptr ? bar->targetDataFill : -1) + " data " +
               std::to_string(loading.CachedDataShare()) + " models " +
               std::to_string(loading.AllModelsLoaded());
    }
};

TEST_F(ProgramLobbyTest, AGuestsLoginBringsEveryShareOfTheLoadingBarsData) {
    ClientLoadingPanelServices loading;
    // Profile, chests, characters, products, tournaments, game data and the
    // active tables.
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return loading.CachedDataShare() >= 80; }))
        << Stalled();
    EXPECT_FALSE(log.ContainsAnywhere("the shipped model list is missing"));
    auto* catalogue = CharacterUIManager::Find();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FALSE(catalogue->GetCharacterCompleteMap().empty());
}

TEST_F(ProgramLobbyTest, TheLoadingBarStartsTheFirstBattleThroughTheLoginsTutorial) {
    auto* starter = Seam<TutorialStarter>::Instance();
    ASSERT_NE(starter, nullptr);
    starter->StartTutorial();  // before any login: nothing to start
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [] {
        return MainApp::m_mainApp != nullptr && MainApp::m_mainApp->TutorialManager() != nullptr;
    }));
    auto* tutorial = MainApp::m_mainApp->TutorialManager();
    EXPECT_FALSE(tutorial->started());
    starter->StartTutorial();
    EXPECT_TRUE(tutorial->started());
}

// The whole road of a guest who has played the first battle: every model and
// face comes from the test server's bundles, the bar fills to the end and
// hands over to the main panel.
TEST_F(ProgramLobbyTest, AGuestReachesTheMainPanelOnceTheServedBundlesAreLoaded) {
    AppSettings::Instance().AddOrUpdateValue(ClientLoadingPanelServices::kShowTutorialKey, 1);
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    auto* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getCurrentImageFill(), 1.0f);
    EXPECT_FALSE(bar->Object().ActiveSelf()) << "the bar hands over";

    auto* catalogue = CharacterUIManager::Find();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_FALSE(catalogue->GetCharacterCompleteMap().empty());
    for (const auto& [id, record] : catalogue->GetCharacterCompleteMap()) {
        SCOPED_TRACE(record->m_name);
        ASSERT_NE(record->m_model, nullptr);
        EXPECT_EQ(record->m_model->name, record->modelName);
        ASSERT_NE(record->m_faceSprite, nullptr);
        EXPECT_NE(record->m_faceSprite, AppShell::DefaultImage());
    }
    const auto& http = peer.bundled.bundles.Http();
    EXPECT_EQ(http.RequestsFor("/bundles/manifest.json"), 1);
    EXPECT_EQ(http.RequestsFor("/bundles/units"), 1);
    EXPECT_EQ(http.RequestsFor("/bundles/spells"), 1);
}

// A guest on a fresh machine: the full bar starts the first battle instead.
TEST_F(ProgramLobbyTest, AFreshGuestsFullBarStartsTheTutorial) {
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        auto* app = MainApp::m_mainApp;
        return app != nullptr && app->TutorialManager() != nullptr &&
               app->TutorialManager()->started();
    })) << Stalled();
    EXPECT_FLOAT_EQ(Bar()->getCurrentImageFill(), 1.0f);
    EXPECT_FALSE(MainPanelShown());
}

}  // namespace
}  // namespace mavrel

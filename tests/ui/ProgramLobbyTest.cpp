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
#include "core/Const.h"
#include "core/characters/CharacterUIManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "device/MainThreadQueue.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/BattleFamily.h"
#include "devserver/DevServer.h"
#include "devserver/LoginFamily.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "devserver/TableFamily.h"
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

struct Peer {
    Peer() {
        MetaFamily::Install(server, DevServerOptions{}.gameDomain);
        SocialFamily::Install(server, DevServerOptions{}.gameDomain);
        port = server.Start();
    }
    ~Peer() { server.Stop(); }

    DevServer server;
    LoginFamily login{server};
    TableFamily tables{server};
    BattleFamily battles{server, tables};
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

    // Where the bar stopped, for a failure's message.
    std::string Stalled() {
        ClientLoadingPanelServices loading;
        auto* bar =
            GameInitializer::Instance != nullptr
                ? GameInitializer::Instance->dataLoadingPanelObj->GetComponent<DATALoadingPanel>()
                : nullptr;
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

}  // namespace
}  // namespace mavrel

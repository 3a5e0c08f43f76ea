#pragma once

#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/ClientServices.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/characters/ContentBundleManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "device/MainThreadQueue.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/BundledServer.h"
#include "engine/Engine.h"
#include "testkit/TempDir.h"
#include "testkit/TestStoreKey.h"
#include "ui/lobby/ClientLoadingPanelServices.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/LobbyScene.h"

#include <memory>
#include <string>

namespace mavrel::testkit {

// The test server as the bundled program runs it.
struct LobbyPeer {
    LobbyPeer() { port = bundled.Start(); }

    BundledServer bundled{0, kTestStoreKey};
    std::uint16_t port = 0;
};

// The program's lobby against the test server on loopback, made as the
// program makes it: its services, the shell on the game-controller object and
// the lobby scene, which logs in as a guest as the frames run.
class ProgramLobby {
protected:
    ProgramLobby() {
        Config config;
        config.chatHost = "127.0.0.1";
        config.chatPort = peer.port;
        // The store key of the program's settings, which the test server
        // checks the desktop store's purchases with.
        config.storePublicKey = kTestStoreKey;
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
    ~ProgramLobby() {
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
    LobbyPeer peer;
    TempDir folder;
    ScopedDataFolder dataFolder;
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

}  // namespace mavrel::testkit

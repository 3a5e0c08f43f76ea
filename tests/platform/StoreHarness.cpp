/*
 * Builds and tears down the global state that the platform tests run on. The server fixture
 * installs its request families before it starts listening. The harness puts configuration, data
 * folder, settings and network flag in place, and only then adds the app component to an engine
 * object and runs one frame; its helpers step that same engine until a condition holds.
 */
#include "platform/StoreHarness.h"

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "testkit/FrameSteps.h"

#include <chrono>
#include <thread>

namespace mavrel {

StoreServer::StoreServer() {
    const std::string game = ZolviGameJabber::GAME_SERVER().Domain();
    MetaFamily::Install(server, game);
    SocialFamily::Install(server, game);
    port = server.Start();
}

StoreHarness::StoreHarness(std::uint16_t port) {
    Config config;
    config.chatPort = port;
    config.deepLinkHost = "links.mavrel.test";
    config.webViewHosts = {"pages.mavrel.test"};
    config.storePublicKey = "STOREKEY";
    Config::SetCurrent(config);
    AppData::SetFolders(folder.path());
    keys = std::make_unique<ProtectedKeyStore>(folder.path());
    AppSettings::Install(store, *keys);
    DeviceNetworkInformation::IsNetworkAvailable = true;
    engine = std::make_unique<engine::Engine>();
    auto& object = engine->CreateObject("MainApplication");
    engine->KeepAlive(object);
    app = &object.AddComponent<MainApp>(store);
    engine->Step(0);
}

StoreHarness::~StoreHarness() {
    // The engine goes first, while the store, keys and shell members its components may use still
    // exist.
    engine.reset();
    AppSettings::Reset();
    Config::SetCurrent(Config());
}

bool StoreHarness::StepUntil(const std::function<bool()>& condition) {
    return testkit::StepFramesUntil(*engine, condition);
}

bool StoreHarness::LogIn() {
    app->doLoginAsGuest("Guest_x", "");
    return StepUntil([this] { return app->IsLoggedIn(); });
}

}  // namespace mavrel

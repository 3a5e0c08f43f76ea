/*
 * Builds the surroundings in which the controller tests run: MainApp on a real engine with faked
 * services, a test server with its answer families, and a fixture that logs a guest in. The
 * harness constructor installs process-wide configuration and settings and its destructor resets
 * them, so two harnesses alive at once would overwrite each other.
 */
#include "app/ControllerHarness.h"

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "testkit/FrameSteps.h"
#include "testkit/TestStoreKey.h"

#include <thread>

namespace mavrel {

std::vector<std::string> FakeShell::Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        if (c.starts_with(prefix))
            out.push_back(c);
    }
    return out;
}

// Configuration, folders and settings are in place before AddComponent creates MainApp. The
// closing Step(0) runs a first frame with no time passing.
ControllerHarness::ControllerHarness(std::uint16_t port) {
    Config config;
    config.chatHost = "127.0.0.1";
    config.chatPort = port;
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

ControllerHarness::~ControllerHarness() {
    // The engine goes first, so that MainApp is destroyed while the settings, key store and fakes
    // still exist.
    engine.reset();
    AppSettings::Reset();
    Config::SetCurrent(Config());
}

bool ControllerHarness::StepUntil(const std::function<bool()>& condition,
                                  std::chrono::milliseconds limit) {
    return testkit::StepFramesUntil(*engine, condition, limit);
}

std::size_t ControllerHarness::Handled(const std::string& callbackName) const {
    return testkit::HandledCount(log, callbackName);
}

bool ControllerHarness::StepUntilHandled(const std::string& callbackName, std::size_t times) {
    // The count runs over the whole log, not from this call on: to wait for a further callback,
    // pass the earlier count plus one.
    return StepUntil([&] { return Handled(callbackName) >= times; });
}

LoginServer::LoginServer(DevServerOptions options) : LoginServer(std::move(options), {}) {}

LoginServer::LoginServer(DevServerOptions options, TableFamilyOptions tableOptions)
    : server(std::move(options)), tables(server, std::move(tableOptions)) {
    const std::string game = ZolviGameJabber::GAME_SERVER().Domain();
    MetaFamilyOptions meta;
    meta.storeKey = testkit::kTestStoreKey;
    MetaFamily::Install(server, game, meta);
    SocialFamily::Install(server, game);
    // Started after the families are installed; the port is known from here on.
    port = server.Start();
}

void OnlineGuestTest::SetUp() {
    app.doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    ASSERT_TRUE(h.StepUntilHandled("MSG_CHEST_INFO_SUCCESS"));
}

}  // namespace mavrel

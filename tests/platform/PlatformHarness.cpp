/*
 * Builds and takes down the process-wide state that a login test runs on, and supplies the frame
 * stepping. The constructor fills the configuration, data folder and settings first, then makes
 * the engine, the login parts and the MainApp component; the destructor undoes this, engine first.
 * Waiting is done by stepping frames until a condition holds, and the usual condition is a count
 * of handled callbacks taken from the captured log.
 */
#include "platform/PlatformHarness.h"

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "devserver/LoginFamily.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "platform/PlatformLogin.h"
#include "session/ZolviGameJabber.h"
#include "testkit/FrameSteps.h"

#include <thread>

namespace mavrel {

void RecordingShell::showDialog(const std::string& heading, const std::string& text,
                                DialogType type, const std::string&, const std::string&,
                                const std::string&, const std::vector<DialogButtonType>& buttons) {
    std::string line =
        "dialog:" + heading + "|" + text + "|" + std::to_string(static_cast<int>(type));
    // Buttons follow the type in the order given, so type 0 with buttons 11 and 8 ends the line in
    // "|0|11|8". The three unnamed strings are left out of it.
    for (DialogButtonType b : buttons)
        line += "|" + std::to_string(static_cast<int>(b));
    Add(std::move(line));
}

PlatformHarness::PlatformHarness(std::uint16_t port) {
    Config config;
    config.chatHost = "127.0.0.1";
    config.chatPort = port;
    config.googleWebClientId = "web-client.test";
    // The configuration and the folder are set before anything below is made, so the parts started
    // here see the test's values.
    Config::SetCurrent(config);
    AppData::SetFolders(folder.path());
    keys = std::make_unique<ProtectedKeyStore>(folder.path());
    AppSettings::Install(store, *keys);
    DeviceNetworkInformation::IsNetworkAvailable = true;
    engine = std::make_unique<engine::Engine>();
    StartPlatformLogin();
    auto& object = engine->CreateObject("MainApplication");
    engine->KeepAlive(object);
    app = &object.AddComponent<MainApp>(store);
    // One frame with no time passing, so a test begins after the components' first frame.
    engine->Step(0);
}

PlatformHarness::~PlatformHarness() {
    // The engine goes first, while the settings, seams and fakes that its components may use still
    // exist. From here on the app pointer is no longer valid.
    engine.reset();
    AppSettings::Reset();
    Config::SetCurrent(Config());
    DeviceNetworkInformation::IsNetworkAvailable = true;
}

bool PlatformHarness::StepUntil(const std::function<bool()>& condition,
                                std::chrono::milliseconds limit) {
    return testkit::StepFramesUntil(*engine, condition, limit);
}

std::size_t PlatformHarness::Handled(const std::string& callbackName) const {
    return testkit::HandledCount(log, callbackName);
}

bool PlatformHarness::StepUntilHandled(const std::string& callbackName, std::size_t times) {
    // The count runs from the harness's start, so waiting for a later occurrence of the same
    // callback needs a higher number.
    return StepUntil([&] { return Handled(callbackName) >= times; });
}

void PlatformHarness::Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine->Step(1.0 / 30);
}

PlatformServer::PlatformServer() {
    const std::string game = ZolviGameJabber::GAME_SERVER().Domain();
    LoginFamily login{server};
    MetaFamily::Install(server, game);
    SocialFamily::Install(server, game);
    // The answers are installed before the server starts, so no client can connect earlier.
    port = server.Start();
}

}  // namespace mavrel

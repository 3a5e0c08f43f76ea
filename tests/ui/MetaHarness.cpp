/*
 * Sets up the real controller for screen tests and takes it down again. The constructor puts the
 * configuration, data folder and settings in place before it creates MainApp, and the destructor
 * ends the engine before it resets them. Tests then sign a player in or deliver replies through
 * the controller's queue.
 */
#include "ui/MetaHarness.h"

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"

namespace mavrel {

MetaHarness::MetaHarness() {
    Config config;
    config.chatHost = "127.0.0.1";
    config.chatPort = 1;
    Config::SetCurrent(config);
    AppData::SetFolders(folder.path());
    keys = std::make_unique<ProtectedKeyStore>(folder.path());
    AppSettings::Install(store, *keys);
    DeviceNetworkInformation::IsNetworkAvailable = true;
    auto& object = kit.engine.CreateObject("MainApplication");
    kit.engine.KeepAlive(object);
    app = &object.AddComponent<MainApp>(store);
    kit.Step();
}

MetaHarness::~MetaHarness() {
    // The screens and the controller go while the settings they use remain.
    kit_.reset();
    AppSettings::Reset();
    Config::SetCurrent(Config());
}

std::shared_ptr<CurrentUser> MetaHarness::SignIn(const std::string& name, const std::string& id,
                                                 std::int64_t coins) {
    auto user = std::make_shared<CurrentUser>(Gender::Male, name, id, id + "@127.0.0.1/Mavrel");
    // The coins are set before the controller receives the user, so it doesn't see a zero balance
    // first.
    user->SetMoney(coins);
    app->SetCurrentUser(user);
    return user;
}

// Runs at most 50 frames of 33 ms, so a queue that keeps refilling can't hang the test. One more
// frame follows even if the queue was empty, giving the screens a frame after the last callback.
void MetaHarness::StepUntilQueueEmpty() {
    for (int i = 0; i < 50 && app->QueuedCount() > 0; ++i)
        kit.Step(33);
    kit.Step(33);
}

void MetaHarness::LinkFacebook() {
    Deliver(CallbackMessages::MSG_ASSO_FB_SUCCESS, std::string("Associated"));
}

engine::GameObject& MetaHarness::Make(const std::string& name, bool active) {
    auto& object = kit.Make(name);
    object.SetActive(active);
    return object;
}

}  // namespace mavrel

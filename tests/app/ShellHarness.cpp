/*
 * Sets up the world in which the shell runs under test: global settings, object templates and two
 * scenes, filled with fakes that write to one shared trace. The constructor only registers
 * recipes; Start loads the lobby, and objects appear as the scene and the shell ask for them. The
 * accessors then find the fakes through the shell's own pointers, so they need a started shell.
 */
#include "app/ShellHarness.h"

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"

#include <chrono>
#include <thread>

namespace mavrel {

// One list for the whole process, made at first use. It outlives each harness, and a new harness's
// environment empties it.
std::vector<std::string>& ShellTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// The result is a copy, so it keeps its lines when the trace grows or is cleared.
std::vector<std::string> TraceOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : ShellTrace()) {
        if (line.starts_with(prefix))
            out.push_back(line);
    }
    return out;
}

void FakeDialogs::addDialogToUI(const DialogInfoStruct& info) {
    dialogs.push_back(info);
    // The type is written as its number, so the exit dialog reads "dialog:Exit Game|Are you sure
    // you want to quit?|10".
    ShellTrace().push_back("dialog:" + info.heading + "|" + info.desc + "|" +
                           std::to_string(static_cast<int>(info.dialogType_)));
}

// This runs while the harness is still being constructed, so it may use only the members declared
// before the environment: the folder, the store and the key pointer.
ShellHarness::Environment::Environment(ShellHarness& h, std::uint16_t chatPort) {
    ShellTrace().clear();
    Config config;
    config.chatHost = "127.0.0.1";
    config.chatPort = chatPort;
    Config::SetCurrent(config);
    // The key store needs the path of the temporary folder, so it is made here, before the
    // settings that refer to it.
    h.keys = std::make_unique<ProtectedKeyStore>(h.folder.path());
    AppSettings::Install(h.store, *h.keys);
    DeviceNetworkInformation::IsNetworkAvailable = true;
}

// Undoes the global changes so the next test begins from defaults. The engine is gone by now,
// while the store and the keys the settings use still exist.
ShellHarness::Environment::~Environment() {
    Seam<LoginOrchestration>::Register(nullptr);
    AppSettings::Reset();
    Config::SetCurrent(Config());
    DeviceNetworkInformation::IsNetworkAvailable = true;
}

ShellHarness::ShellHarness(bool withLogin, std::uint16_t chatPort)
    : environment(*this, chatPort), withLogin_(withLogin) {
    // Without the fake the shell makes a real login to the loopback port given, which is how a
    // test brings its own server or a closed port.
    if (withLogin_)
        Seam<LoginOrchestration>::Register(&login);

    auto& engine = kit.engine;
    // The lambda counts each controller made and uses the harness's store through this, so the
    // harness must stay at one address while the engine lives.
    engine.RegisterTemplate("GameController", [this](engine::GameObject& root) {
        ++controllersMade;
        root.SetTag(std::string(Const::TAG_GAME_CONTROLLER));
        root.AddComponent<MainApplication>(store);
    });
    engine.RegisterTemplate("AudioManager", [this](engine::GameObject& root) {
        ++soundPlayersMade;
        root.SetTag(std::string(Const::TAG_AUDIO_CONTROLLER));
    });
    engine.RegisterTemplate("NotificationCanvas", [](engine::GameObject& root) {
        // The line also tells whether the hub already existed when the canvas was made, so a test
        // can check the order of creation.
        ShellTrace().push_back(std::string("make:NotificationCanvas hub=") +
                               (MainApp::m_mainApp != nullptr ? "1" : "0"));
        auto& e = engine::Engine::Current();
        e.CreateObject("Dialogs", &root).AddComponent<FakeDialogs>();
        e.CreateObject("Waiting", &root).AddComponent<FakeWaiting>();
        e.CreateObject("Banner", &root).AddComponent<FakeBanner>();
    });
    engine.RegisterTemplate("MatchMakingCanvas", [](engine::GameObject& root) {
        ShellTrace().push_back("make:MatchMakingCanvas");
        root.AddComponent<FakeMatchMaking>();
    });
    engine.RegisterTemplate("InAPPBilling", [](engine::GameObject& root) {
        ShellTrace().push_back("make:InAPPBilling");
        root.SetTag(std::string(Const::TAG_INAPP_RESOURCE));
        root.AddComponent<FakeBilling>();
    });
    engine.RegisterScene(0, "lobby", [](engine::Engine& e) {
        auto& loading = e.CreateObject("DataLoadingPanel");
        loading.AddComponent<FakeDataLoading>();
        auto& overlay = e.CreateObject("LoadingPanel");
        auto& deckTut = e.CreateObject("DeckTutorial");
        deckTut.SetActive(false);
        auto& upgradeTut = e.CreateObject("DeckCharUpgradeTutorial");
        upgradeTut.SetActive(false);
        auto& menu = e.CreateObject("MainPanel");
        menu.AddComponent<FakeMenu>();
        menu.SetActive(false);
        // The initializer is added first and gets its five pointers afterwards, so anything it ran
        // while being added would not see them.
        auto& init = e.CreateObject("GameInitializer").AddComponent<GameInitializer>();
        init.dataLoadingPanelObj = &loading;
        init.loadingPanelObj = &overlay;
        init.deckTutController = &deckTut;
        init.deckCharUpgradeTutController = &upgradeTut;
        init.mainPanel = &menu;
    });
    // The battle scene is a bare object; what the shell asks of a battle is answered by
    // FakeBattleRoles once a test registers it.
    engine.RegisterScene(1, std::string(MainApplication::kBattleScene),
                         [](engine::Engine& e) { e.CreateObject("Battle"); });
}

ShellHarness::~ShellHarness() = default;

void ShellHarness::Start() {
    kit.engine.LoadScene(0);
    Frames(1);
}

// Two clocks run here. Each round moves the engine's clock by 33 ms, while the real sleep of 2 ms
// gives the network thread time to work. The limit of ten seconds is real time, so a slow login
// fails instead of hanging.
bool ShellHarness::StepUntilLoggedIn() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Hub().IsLoggedIn() && std::chrono::steady_clock::now() < end) {
        kit.Step(33);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Hub().IsLoggedIn();
}

// The cast is unchecked. It holds because the NotificationCanvas template makes FakeDialogs the
// dialog host, and it needs that canvas to exist.
FakeDialogs& ShellHarness::Dialogs() const {
    return *static_cast<FakeDialogs*>(Shell().dialogManager);
}

// Null when the shell has no such panel at the moment, so callers check it or know that the lobby
// is loaded.
FakeDataLoading* ShellHarness::DataLoading() const {
    auto* panel = Shell().dataLoadingPanelObj.Get();
    return panel != nullptr ? panel->GetComponent<FakeDataLoading>() : nullptr;
}

FakeMenu* ShellHarness::Menu() const {
    auto* panel = Shell().mainPanelObj.Get();
    return panel != nullptr ? panel->GetComponent<FakeMenu>() : nullptr;
}

std::vector<std::string> ShellHarness::DialogLines() const {
    return TraceOf("dialog:");
}

std::string ShellHarness::LastDialog() const {
    auto lines = DialogLines();
    // Seven is the length of "dialog:", which is cut off. With no dialog yet the result is empty.
    return lines.empty() ? std::string() : lines.back().substr(7);
}

}  // namespace mavrel

// The Mavrel client program: reads its configuration, prepares its data
// folder and settings store, and starts the lobby scene, whose initializer
// makes the game-controller object with the shell; the shell creates the
// controller beside itself and starts the login (the platform's sign-in when
// one is registered, else the device's guest). Where a display is present
// and "--headless" is not given, the frames are drawn in a desktop window
// whose mouse and keys are the player's input. The frame loop runs at 30
// frames a second until SIGINT, SIGTERM or the window is closed; then the
// program logs out, joins its threads and saves its settings.
#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/ClientProgram.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "device/AppActivity.h"
#include "device/CommandLine.h"
#include "device/Config.h"
#include "device/DataFolder.h"
#include "device/DataFolderLock.h"
#include "device/DeviceIdentity.h"
#include "device/Log.h"
#include "device/ProtectedKeyStore.h"
#include "device/SqliteKeyValueStore.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/draw/DesktopWindow.h"
#include "engine/draw/SdlAudio.h"
#include "engine/draw/ShowScene.h"
#include "engine/paint/Renderer.h"
#include "ui/battle/LaneDrag.h"
#include "xmpp/net/ChatServerLookup.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

namespace {

// How long the logout at the end may take before the program goes anyway.
constexpr double kLogoutLimitSeconds = 3.0;
constexpr double kFrameSeconds = 1.0 / 30;

// The window where one can be shown, else nullptr: the program runs
// headless. A font that cannot be read stops the program (FontError).
std::unique_ptr<mavrel::engine::DesktopWindow> OpenWindow(const mavrel::Config& config) {
    using namespace mavrel;
    if (config.headless) {
        Log::Info("running headless (--headless)");
        return nullptr;
    }
    if (!engine::DesktopWindow::DisplayPresent()) {
        Log::Info("running headless: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return nullptr;
    }
    engine::DesktopWindow::Options options;
    options.dropColliderTag = std::string(BuildingTarget::kTag);
    options.painter.fontFile = config.fontFile;
    try {
        auto window = std::make_unique<engine::DesktopWindow>(options);
        Log::Info("showing the window");
        return window;
    } catch (const engine::DisplayError& e) {
        Log::Errorf("running headless: {}", e.what());
        return nullptr;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mavrel;
    // The command line is read before anything is made: a misspelt option
    // must not create a data folder or connect to the default server.
    const CommandLine line = CommandLine::Parse(argc, argv);
    if (line.action == CommandLine::Action::Help) {
        std::fputs(CommandLine::Usage("mavrel").c_str(), stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::Fail) {
        std::fprintf(stderr, "mavrel: %s (see mavrel --help)\n", line.error.c_str());
        return 2;
    }
    // The stop signals are taken by one waiting thread, never by a handler:
    // every thread started from here on inherits the blocked set.
    // A program started in the background by a script inherits SIGINT
    // ignored; the waiting thread below must still see it.
    std::signal(SIGINT, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    std::atomic<bool> stopRequested{false};
    std::thread waiter([&] {
        int sig = 0;
        sigwait(&stop, &sig);
        stopRequested = true;
    });

    int status = 0;
    DesktopAppActivity activity;
    try {
        Config config = Config::FromCommandLine(argc, argv);
        // The launch link reaches the deep links as a phone's launch would.
        if (line.link)
            activity.SetLaunchUrl(*line.link);
        AppActivity::Install(&activity);
        if (!config.dataFolder.empty())
            DataFolder::Set(config.dataFolder);
        Config::SetCurrent(config);
        // Fills the address cache for the first login while start-up goes on.
        ChatServerLookup chatServer(config.chatHost, config.chatPort);
        const auto dataFolder = DataFolder::Path();
        AppData::SetFolders(dataFolder);

        // One client per data folder; then the key before the store, so
        // that a damaged key stops the program before anything is stored.
        DataFolderLock folderLock(dataFolder);
        DataFolder::TightenModes(dataFolder);
        ProtectedKeyStore keys(dataFolder);
        keys.Key();
        SqliteKeyValueStore store(dataFolder / "settings.db");
        AppSettings::Install(store, keys);
        // The guest's identity is made and stored now: without it a guest
        // would play an account that the next start cannot find again.
        (void)DeviceIdentity::getInstance().getDeviceId();
        Log::Infof("Mavrel {} ({}), data folder {}", AppData::VERSION(), AppData::PLATFORM,
                   dataFolder.string());
        Log::Infof("connecting to {}:{} (game component {})", config.chatHost, config.chatPort,
                   config.gameDomain);
        {
            engine::Engine engine;
            engine.SetTargetFrameRate(30);
            ClientProgram program(engine, store);
            engine.AddFrameHook([&] {
                if (stopRequested && !engine.QuitRequested())
                    engine.Quit();
            });
            // Declared after the engine, so the window detaches from a live
            // one when the block ends.
            auto window = OpenWindow(config);
            std::unique_ptr<engine::Renderer> renderer;
            // A desktop with a window sounds where it has an audio device and
            // is silent otherwise; a headless run stays silent.
            std::unique_ptr<engine::SdlAudio> sound;
            // The sources, destroyed with the engine, must not reach it then.
            struct SoundOff {
                ~SoundOff() { engine::AudioOutput::SetCurrent(nullptr); }
            } soundOff;
            if (window) {
                sound = std::make_unique<engine::SdlAudio>();
                engine::AudioOutput::SetCurrent(sound.get());
                renderer = std::make_unique<engine::Renderer>(engine);
                engine::ShowScene(*window, *renderer);
                window->Attach(engine);
            }
            engine.LoadScene(0);
            engine.Run();

            Log::Info("stopping: logging out");
            // The shell would take the logout for a lost connection and log
            // in again.
            Seam<Shell>::Register(nullptr);
            if (auto* app = MainApp::m_mainApp) {
                app->DoLogout(true);
                for (double waited = 0; (!app->isLoggedOut() || app->QueuedCount() > 0) &&
                                        waited < kLogoutLimitSeconds;
                     waited += kFrameSeconds) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
                    engine.Step(kFrameSeconds);
                }
            }
            // Destroying the game controller stops and joins the network
            // thread.
            if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
                engine.DestroyNow(*controller);
        }
        AppSettings::Instance().Save();
        AppSettings::Reset();
        Log::Info("stopped");
    } catch (const std::exception& e) {
        Log::Errorf("mavrel: {}", e.what());
        status = 1;
    }
    if (!stopRequested) {
        // Wake the waiter so it can be joined.
        pthread_kill(waiter.native_handle(), SIGTERM);
    }
    waiter.join();
    AppActivity::Install(nullptr);
    return status;
}

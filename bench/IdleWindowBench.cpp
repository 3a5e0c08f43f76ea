// What a still lobby costs in the client's window: the program's lobby
// against the test server on loopback, shown on a virtual display and left
// alone for a few seconds of real time at the program's 30 frames a second.
// The figures are processor time over the wall time (the share of one core):
// the main thread's, and the whole process's, which also holds what the
// display library's helper threads spend putting frames on screen, the
// network thread's, and the in-process test server's few pings. The window
// draws only frames that changed, beside the same lobby redrawn every frame.
// Goal: the whole process under 5 % of a core.
#include "core/AppSettings.h"
#include "engine/draw/DesktopWindow.h"
#include "engine/draw/ShowScene.h"
#include "engine/paint/Renderer.h"
#include "testkit/FrameSteps.h"
#include "testkit/XvfbDisplay.h"
#include "ui/ProgramLobby.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

namespace {

using namespace mavrel;

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A returning guest's lobby: the first battle was played on this device.
struct ReturningLobby : testkit::ProgramLobby {
    ReturningLobby() { AppSettings::Instance().AddOrUpdateValue("showtutorial", std::int32_t{1}); }
    using ProgramLobby::engine;
    using ProgramLobby::MainPanelShown;
};

// Runs frames at 30 a second of real time for `seconds`.
void RunFrames(engine::Engine& engine, double seconds, const std::function<void()>& extra = {}) {
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(33'333);
    auto next = clock::now();
    const auto end = next + std::chrono::duration<double>(seconds);
    while (clock::now() < end) {
        engine.Step(1.0 / 30);
        if (extra)
            extra();
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

void BM_IdleLobbyWindow(benchmark::State& state) {
    const bool everyFrame = state.range(0) != 0;
    testkit::XvfbDisplay display;
    if (!display.Running()) {
        state.SkipWithError(("no virtual display: " + display.Problem()).c_str());
        return;
    }
    ReturningLobby lobby;
    engine::Renderer renderer(lobby.engine);
    engine::DesktopWindow window(engine::DesktopWindow::Options{});
    engine::ShowScene(window, renderer);
    window.Attach(lobby.engine);
    if (!testkit::StepFramesUntil(
            lobby.engine, [&] { return lobby.MainPanelShown(); }, std::chrono::seconds(30))) {
        state.SkipWithError("the lobby did not show");
        return;
    }
    // The panels' entrance tweens and the first pictures settle.
    RunFrames(lobby.engine, 3.0);
    const auto redraw = [&] {
        if (everyFrame) {
            window.Render();
            window.Present();
        }
    };
    double mainShare = 0;
    double processShare = 0;
    for (auto _ : state) {
        const double main0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto wall0 = std::chrono::steady_clock::now();
        RunFrames(lobby.engine, 3.0, redraw);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        mainShare = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main0) / wall;
        processShare = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["main_thread_share"] = mainShare;
    state.counters["process_share"] = processShare;
    state.counters["goal"] = 0.05;
    state.SetLabel(everyFrame ? "redrawn every frame"
                              : "drawn when changed, " + window.RendererName() + " renderer");
}
BENCHMARK(BM_IdleLobbyWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("every_frame")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

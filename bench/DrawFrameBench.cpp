// One drawn frame on the SDL painter off screen (the software renderer, so
// no display is needed and the figure is the slowest path a window can
// take), beside the same frame headless: a screen of a few hundred widgets,
// and a full battle (the battle scene with its screen and units on the
// field, played against the test server on loopback), whose headless frame
// is the same engine step without drawing.
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/draw/SdlPainter.h"
#include "engine/paint/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#ifdef MAVREL_BENCH_FULL_BATTLE
#include "match/KnightBattleFixture.h"
#include "match/game/GameManager.h"
#include "ui/battle/DeployControls.h"
#endif

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace mavrel::engine;

class NoOpPainter : public Painter {
public:
    int Width() const override { return 540; }
    int Height() const override { return 960; }
    void Clear(Color) override {}
    void FillRect(Rect, Color) override {}
    void StrokeRect(Rect, Color, float) override {}
    void FillEllipse(Rect, Color) override {}
    void FillPolygon(std::span<const Vector2>, Color) override {}
    void Line(Vector2, Vector2, Color, float) override {}
    void DrawTexture(const Texture&, Rect, Rect, Color) override {}
    Vector2 MeasureText(std::string_view text, int size) override {
        return {0.5f * float(size) * float(text.size()), float(size)};
    }
    void DrawText(std::string_view, Vector2, int, Color) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
};

// The painter calls of a list screen: 300 rows, each a panel with a border,
// an icon, a badge and two labels, inside a clipped viewport.
void PaintRows(Painter& p, const Texture& icon) {
    p.Clear({0.1f, 0.1f, 0.12f, 1});
    p.PushClip({0, 0, 540, 960});
    for (int i = 0; i < 300; ++i) {
        const float y = static_cast<float>(i % 30) * 32;
        const float x = static_cast<float>(i / 30) * 54;
        p.FillRect({x, y, 52, 30}, {0.2f, 0.3f, 0.5f, 0.9f});
        p.StrokeRect({x, y, 52, 30}, {1, 1, 1, 0.5f}, 1);
        p.DrawTexture(icon, {0, 0, 32, 32}, {x + 2, y + 2, 12, 12}, {1, 1, 1, 1});
        p.FillEllipse({x + 40, y + 2, 10, 10}, {0.9f, 0.2f, 0.2f, 1});
        p.DrawText("Row " + std::to_string(i), {x + 16, y + 2}, 12, {1, 1, 1, 1});
        p.DrawText(std::to_string(i * 7), {x + 16, y + 16}, 10, {1, 0.9f, 0.4f, 1});
    }
    p.PopClip();
}

Texture Icon() {
    Texture icon(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            icon.SetPixel(x, y, {x / 31.0f, y / 31.0f, 0.5f, 1});
    }
    return icon;
}

void BM_PaintRowsHeadless(benchmark::State& state) {
    const Texture icon = Icon();
    NoOpPainter painter;
    for (auto _ : state)
        PaintRows(painter, icon);
}
BENCHMARK(BM_PaintRowsHeadless);

void BM_PaintRowsSdlOffScreen(benchmark::State& state) {
    const Texture icon = Icon();
    auto painter = SdlPainter::OffScreen(static_cast<int>(state.range(0)),
                                         static_cast<int>(state.range(1)), {});
    for (auto _ : state) {
        painter->BeginFrame();
        PaintRows(*painter, icon);
        // Draws are queued until the frame is shown.
        SDL_RenderPresent(painter->Renderer());
    }
}
BENCHMARK(BM_PaintRowsSdlOffScreen)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

// The same kind of screen as widgets on a 1080 x 1920 canvas, drawn by the
// engine's renderer.
void BuildScene(Engine& engine) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.GetTransform().rectSize = {1080, 1920};
    for (int i = 0; i < 100; ++i) {
        GameObject& row = engine.CreateObject("Row" + std::to_string(i), &canvas);
        row.GetTransform().rectSize = {1000, 60};
        row.GetTransform().localPosition = {0, 900.0f - static_cast<float>(i % 30) * 64, 0};
        row.AddComponent<Image>().color = {0.2f, 0.3f, 0.5f, 0.9f};
        GameObject& label = engine.CreateObject("Label", &row);
        label.GetTransform().rectSize = {600, 40};
        auto& text = label.AddComponent<Label>();
        text.text = "<color=#ffcc00>Row</color> " + std::to_string(i);
        text.fontSize = 28;
        GameObject& button = engine.CreateObject("Button", &row);
        button.GetTransform().rectSize = {160, 48};
        button.GetTransform().localPosition = {400, 0, 0};
        button.AddComponent<Image>();
        button.AddComponent<Button>();
    }
}

void BM_DrawFrameHeadless(benchmark::State& state) {
    Engine engine;
    BuildScene(engine);
    engine.Step(0.03);
    Renderer renderer(engine);
    NoOpPainter painter;
    for (auto _ : state)
        renderer.Draw(painter);
}
BENCHMARK(BM_DrawFrameHeadless);

void BM_DrawFrameSdlOffScreen(benchmark::State& state) {
    Engine engine;
    BuildScene(engine);
    engine.Step(0.03);
    Renderer renderer(engine);
    auto painter = SdlPainter::OffScreen(540, 960, {});
    for (auto _ : state) {
        painter->BeginFrame();
        renderer.Draw(*painter);
        SDL_RenderPresent(painter->Renderer());
    }
}
BENCHMARK(BM_DrawFrameSdlOffScreen)->Unit(benchmark::kMillisecond);

// The full battle's frames need the battle tests' fixture, built only with
// the tests.
#ifdef MAVREL_BENCH_FULL_BATTLE
// A battle in progress, reached as the battle tests reach it: a guest joins
// a table of the test server, whose battle runs on a manual clock, and plays
// hands of knights on all three lanes, a spell and the saved knight; the
// server's Scout comes onto the field. The clock then stands still, so
// every measured frame shows the same battle.
class FullBattle : public mavrel::battletest::KnightBattleFixture {
public:
    FullBattle() {
        if (!JoinRunningBattle())
            throw std::runtime_error("the battle did not start");
        const std::vector<std::vector<std::int32_t>> hands = {{2, 4, 6}, {3, 5, 7}, {8, 10, 12}};
        for (std::int32_t lane = 1; lane <= 3; ++lane) {
            Hand(hands[static_cast<std::size_t>(lane - 1)]);
            Deploy(Screen().selectedCharacterUI->Object(), lane);
        }
        if (!RunUntil([&] { return Battle().battle().FindUnit("1001") != nullptr; }, 0))
            throw std::runtime_error("the server's unit never came");
        Deploy(Screen().spellItemArray[0]->Object(), 1);
        Deploy(Screen().addCharacterItemArray[0]->Object(), 3);
        for (int frame = 0; frame < 20; ++frame)
            Frame(100);
    }
    void TestBody() override {}

    Engine& GetEngine() { return *h.engine; }
    // The engine's cameras see a screen of the painter's size, as a
    // window's do.
    void SeeAs(const Painter& painter) {
        for (Camera* camera : h.engine->FindComponents<Camera>(true)) {
            camera->pixelWidth = static_cast<float>(painter.Width());
            camera->pixelHeight = static_cast<float>(painter.Height());
        }
    }
    std::size_t Units() { return Battle().battle().playerList().size(); }
    // One frame of the running battle: the clock moves a frame on; the
    // server follows it and pushes its own ticks. These frames run far
    // faster than real time, so when the battle has got ahead of the
    // server's last tick, the frame waits, untimed, until the server's
    // timer has caught up and its push is in, as for a client in step.
    void PlayFrame(benchmark::State& state) {
        time.clock.Advance(33);
        h.engine->Step(0.033);
        const auto behind = [this] {
            const auto& b = Battle().battle();
            return b.lastSimulationDT() - b.serverSimulatedDT() >
                   mavrel::BattleFamily::kClockPushTicks;
        };
        if (!behind())
            return;
        state.PauseTiming();
        for (int wait = 0; wait < 1000 && behind(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            h.engine->Step(0);
        }
        state.ResumeTiming();
    }

private:
    void Hand(const std::vector<std::int32_t>& cards) {
        if (!ChooseThroughInput(cards))
            throw std::runtime_error("the hand was not chosen");
    }
    void Deploy(GameObject& control, std::int32_t building) {
        if (!DeployThroughInput(control, building))
            throw std::runtime_error("a deploy was not placed");
    }
};

// Made by the first benchmark that needs it, gone before the program ends.
std::unique_ptr<FullBattle>& BattleHolder() {
    static std::unique_ptr<FullBattle> battle;
    return battle;
}
FullBattle& TheBattle() {
    if (!BattleHolder())
        BattleHolder() = std::make_unique<FullBattle>();
    return *BattleHolder();
}

void BM_FullBattleFrameHeadless(benchmark::State& state) {
    FullBattle& battle = TheBattle();
    NoOpPainter seen;
    battle.SeeAs(seen);
    for (auto _ : state)
        battle.GetEngine().Step(1.0 / 30);
    state.counters["units"] = static_cast<double>(battle.Units());
}
BENCHMARK(BM_FullBattleFrameHeadless)->Unit(benchmark::kMillisecond);

// The renderer's own share of a drawn frame: the layout and the painter
// calls of the battle, into a painter that draws nothing.
void BM_FullBattleFrameNoOpPainter(benchmark::State& state) {
    FullBattle& battle = TheBattle();
    NoOpPainter painter;
    battle.SeeAs(painter);
    Renderer renderer(battle.GetEngine());
    for (auto _ : state) {
        battle.GetEngine().Step(1.0 / 30);
        renderer.Draw(painter);
    }
}
BENCHMARK(BM_FullBattleFrameNoOpPainter)->Unit(benchmark::kMillisecond);

// The same frames while the battle runs on: its ticks, the units' walk and
// fights. Few frames, so the battle is still on for all of them.
void BM_RunningBattleFrameHeadless(benchmark::State& state) {
    FullBattle& battle = TheBattle();
    NoOpPainter seen;
    battle.SeeAs(seen);
    for (auto _ : state)
        battle.PlayFrame(state);
    state.counters["units"] = static_cast<double>(battle.Units());
}

void BM_RunningBattleFrameSdlOffScreen(benchmark::State& state) {
    FullBattle& battle = TheBattle();
    auto painter = SdlPainter::OffScreen(540, 960, {});
    battle.SeeAs(*painter);
    Renderer renderer(battle.GetEngine());
    for (auto _ : state) {
        battle.PlayFrame(state);
        painter->BeginFrame();
        renderer.Draw(*painter);  // clears the frame itself
        SDL_RenderPresent(painter->Renderer());
    }
    state.counters["units"] = static_cast<double>(battle.Units());
}

void BM_FullBattleFrameSdlOffScreen(benchmark::State& state) {
    FullBattle& battle = TheBattle();
    auto painter = SdlPainter::OffScreen(static_cast<int>(state.range(0)),
                                         static_cast<int>(state.range(1)), {});
    battle.SeeAs(*painter);
    Renderer renderer(battle.GetEngine());
    for (auto _ : state) {
        battle.GetEngine().Step(1.0 / 30);
        painter->BeginFrame();
        renderer.Draw(*painter);  // clears the frame itself
        SDL_RenderPresent(painter->Renderer());
    }
    state.counters["units"] = static_cast<double>(battle.Units());
}
BENCHMARK(BM_FullBattleFrameSdlOffScreen)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);
// Registered last: they move the battle on.
BENCHMARK(BM_RunningBattleFrameHeadless)->Iterations(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningBattleFrameSdlOffScreen)->Iterations(150)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
#ifdef MAVREL_BENCH_FULL_BATTLE
    // The battle's network thread stops while the program's statics live.
    BattleHolder().reset();
#endif
    benchmark::Shutdown();
    return 0;
}

#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenValue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace mavrel::engine;

// A typical per-frame behaviour: reads the frame time and moves its object.
class Drifter : public Component {
public:
    float speed = 1;

protected:
    void OnFrame() override {
        const auto dt = static_cast<float>(GetEngine().Time().DeltaTime());
        GetTransform().localPosition.x += speed * dt;
        if (GetTransform().localPosition.x > 100)
            GetTransform().localPosition.x = 0;
    }
};

// 2,000 objects: 100 panels of 19 children, every object with a per-frame
// component, every other one with a looping position tween, every fourth
// with a ping-pong value tween as well.
void BuildScene(Engine& engine) {
    int made = 0;
    for (int p = 0; p < 100; ++p) {
        GameObject& panel = engine.CreateObject("panel" + std::to_string(p));
        panel.AddComponent<Drifter>();
        ++made;
        for (int c = 0; c < 19; ++c, ++made) {
            GameObject& o = engine.CreateObject("item" + std::to_string(c), &panel);
            o.AddComponent<Drifter>().speed = static_cast<float>(c);
            if (made % 2 == 0) {
                auto& t = o.AddComponent<TweenPosition>();
                t.from = {0, 0, 0};
                t.to = {10, 20, 0};
                t.duration = 0.5 + c * 0.1;
                t.style = LoopStyle::Loop;
            }
            if (made % 4 == 0) {
                auto& v = o.AddComponent<TweenValue>();
                v.duration = 1;
                v.style = LoopStyle::PingPong;
            }
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    BuildScene(engine);
    engine.Step(1.0 / 30);  // starts everything
    for (auto _ : state) {
        engine.Step(1.0 / 30);
    }
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same frame with nothing attached: the fixed cost of a step.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        engine.Step(1.0 / 30);
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

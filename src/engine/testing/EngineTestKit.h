#pragma once

#include "device/Clock.h"
#include "engine/Engine.h"

#include <cstdint>
#include <string>

namespace mavrel::engine {

// An engine on a manual clock for tests: each step moves the clock and the
// engine by the same amount, so scaled, unscaled and real time agree.
class EngineTestKit {
public:
    EngineTestKit() = default;

    Engine& GetEngine() { return engine; }
    Input& GetInput() { return engine.GetInput(); }

    // One frame of `ms` milliseconds.
    void Step(std::int64_t ms = 20);
    // Frames of `frameMs` until `ms` have passed.
    void StepFor(std::int64_t ms, std::int64_t frameMs = 20);
    void Frames(int count, std::int64_t frameMs = 20);

    GameObject& Make(std::string name, GameObject* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent);
    }

    ScopedManualClock clock;  // installed before the engine reads it
    Engine engine;
};

}  // namespace mavrel::engine

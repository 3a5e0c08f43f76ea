/*
 * Drives a test engine frame by frame; StepFor and Frames both go through Step, which advances the
 * manual clock before the engine runs.
 */
#include "engine/testing/EngineTestKit.h"

namespace mavrel::engine {

void EngineTestKit::Step(std::int64_t ms) {
    clock.clock.Advance(ms);
    engine.Step(static_cast<double>(ms) / 1000.0);
}

void EngineTestKit::StepFor(std::int64_t ms, std::int64_t frameMs) {
    // Only whole frames are run: StepFor(50, 20) makes three, 60 ms in total.
    for (std::int64_t done = 0; done < ms; done += frameMs)
        Step(frameMs);
}

void EngineTestKit::Frames(int count, std::int64_t frameMs) {
    for (int i = 0; i < count; ++i)
        Step(frameMs);
}

}  // namespace mavrel::engine

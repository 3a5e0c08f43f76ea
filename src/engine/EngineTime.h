#pragma once

#include <cstdint>

namespace mavrel::engine {

// Frame times are sums of doubles (ten frames of 0.1 s add up to a little less
// than 1 s); every "has this time come" check allows this much.
inline constexpr double kTimeEpsilon = 1e-6;

// The engine's view of time for the current frame. Scaled values follow the
// time scale; unscaled ones do not; real time comes from the injected clock.
class EngineTime {
public:
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double TimeScale() const { return timeScale_; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    // Seconds since the engine was made, on Clock::NowMs().
    double RealtimeSinceStartup() const;

private:
    friend class Engine;

    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    double fixedDeltaTime_ = 0.02;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 30;
    std::int64_t startMs_ = 0;
};

}  // namespace mavrel::engine

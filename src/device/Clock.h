#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace mavrel {

// The one source of time for every time-out, timer and routine (steady
// milliseconds, 64-bit so nothing wraps) and for wall-clock stamps. Tests
// install a ManualClock to set "now" and move it on by hand.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual std::int64_t SteadyMs() const = 0;
    virtual WallTime WallNow() const = 0;

    // The installed clock; the system clock unless a test installed another.
    static const Clock& Get();
    // Installs a clock (nullptr restores the system clock). The clock must
    // outlive its installation.
    static void Install(const Clock* clock);

    static std::int64_t NowMs() { return Get().SteadyMs(); }
};

class SystemClock final : public Clock {
public:
    std::int64_t SteadyMs() const override;
    WallTime WallNow() const override;
};

// A clock that moves only when told. Reads and moves may come from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 1'000'000,
                         WallTime wall = WallTime(std::chrono::seconds(1'800'000'000)));

    std::int64_t SteadyMs() const override { return steadyMs_.load(); }
    WallTime WallNow() const override;

    // Moves both the steady and the wall clock on.
    void Advance(std::int64_t ms);
    void SetWall(WallTime wall);

private:
    std::atomic<std::int64_t> steadyMs_;
    std::atomic<std::int64_t> wallMs_;
};

// Installs a ManualClock for the life of a test and restores the system clock.
class ScopedManualClock {
public:
    ScopedManualClock() { Clock::Install(&clock); }
    ~ScopedManualClock() { Clock::Install(nullptr); }
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;

    ManualClock clock;
};

}  // namespace mavrel

#include "device/Clock.h"

namespace mavrel {

namespace {
const SystemClock kSystemClock;
std::atomic<const Clock*> gInstalled{nullptr};
}  // namespace

const Clock& Clock::Get() {
    const Clock* c = gInstalled.load(std::memory_order_acquire);
    return c ? *c : kSystemClock;
}

void Clock::Install(const Clock* clock) { gInstalled.store(clock, std::memory_order_release); }

std::int64_t SystemClock::SteadyMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock::WallTime SystemClock::WallNow() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(std::int64_t startMs, WallTime wall)
    : steadyMs_(startMs),
      wallMs_(std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch())
                  .count()) {}

Clock::WallTime ManualClock::WallNow() const {
    return WallTime(std::chrono::milliseconds(wallMs_.load()));
}

void ManualClock::Advance(std::int64_t ms) {
    steadyMs_.fetch_add(ms);
    wallMs_.fetch_add(ms);
}

void ManualClock::SetWall(WallTime wall) {
    wallMs_.store(
        std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count());
}

}  // namespace mavrel

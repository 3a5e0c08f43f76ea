#pragma once

#include "core/timers/PeriodicTimer.h"
#include "device/Event.h"

#include <atomic>
#include <cstdint>

namespace mavrel {

// A periodic timer with a flag telling whether its owner started it. The
// Elapsed handlers run on the timer's own thread: one that touches screens
// or game objects hands the work to the main thread.
class TimerEx {
public:
    explicit TimerEx(std::int64_t intervalMs = 100);

    void Start();
    void Stop();
    void ReStart();
    bool IsStarted() const { return isStarted_.load(); }
    void SetIsStarted(bool started) { isStarted_.store(started); }
    std::int64_t Interval() const { return timer_.Interval(); }
    void SetInterval(std::int64_t intervalMs) { timer_.SetInterval(intervalMs); }

    Event<TimerEx*> Elapsed;

private:
    std::atomic<bool> isStarted_{false};
    // Last, so it stops (and joins) before the members its handler reads go.
    PeriodicTimer timer_;
};

}  // namespace mavrel

/*
 * Turns each interval of a PeriodicTimer into an Elapsed event and keeps a started flag beside it.
 */
#include "core/timers/TimerEx.h"

namespace mavrel {

TimerEx::TimerEx(std::int64_t intervalMs) : timer_([this] { Elapsed.Raise(this); }, intervalMs) {}

void TimerEx::Start() {
    isStarted_.store(true);
    timer_.Start();
}

void TimerEx::Stop() {
    isStarted_.store(false);
    timer_.Stop();
}

void TimerEx::ReStart() {
    if (isStarted_.load()) {
        isStarted_.store(false);
        // Start does nothing on a running PeriodicTimer, so it stops first.
        timer_.Stop();
    }
    isStarted_.store(true);
    timer_.Start();
}

}  // namespace mavrel

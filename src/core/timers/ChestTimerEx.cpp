/*
 * Passes each interval of a PeriodicTimer on as an event carrying the slot id, read at the moment
 * of the raise.
 */
#include "core/timers/ChestTimerEx.h"

namespace mavrel {

ChestTimerEx::ChestTimerEx(std::int64_t intervalMs) : timer_([this] { TimerUp(); }, intervalMs) {}

void ChestTimerEx::Start() {
    isStarted_.store(true);
    timer_.Start();
}

void ChestTimerEx::Stop() {
    isStarted_.store(false);
    timer_.Stop();
}

void ChestTimerEx::ReStart() {
    if (isStarted_.load()) {
        isStarted_.store(false);
        // PeriodicTimer ignores Start while running, so the wait begins anew only after this stop.
        timer_.Stop();
    }
    isStarted_.store(true);
    timer_.Start();
}

void ChestTimerEx::TimerUp() {
    TimerElapsed.Raise(this, GenericEventArgs1<int>(slotId_.load()));
}

}  // namespace mavrel

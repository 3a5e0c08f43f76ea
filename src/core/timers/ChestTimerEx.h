#pragma once

#include "core/timers/PeriodicTimer.h"
#include "device/Event.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <cstdint>

namespace mavrel {

// A chest slot's periodic timer: each interval it raises TimerElapsed with
// the slot id, on the timer's own thread.
class ChestTimerEx {
public:
    explicit ChestTimerEx(std::int64_t intervalMs = 100);

    void Start();
    void Stop();
    void ReStart();
    bool m_bIsStarted() const { return isStarted_.load(); }
    void SetIsStarted(bool started) { isStarted_.store(started); }
    void SetSlotID(int id) { slotId_.store(id); }
    int SlotID() const { return slotId_.load(); }
    std::int64_t Interval() const { return timer_.Interval(); }
    void SetInterval(std::int64_t intervalMs) { timer_.SetInterval(intervalMs); }

    // The timer's own elapsed handler.
    void TimerUp();

    Event<ChestTimerEx*, const GenericEventArgs1<int>&> TimerElapsed;

private:
    std::atomic<bool> isStarted_{false};
    std::atomic<int> slotId_{0};
    PeriodicTimer timer_;
};

}  // namespace mavrel

#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/CountdownText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// A countdown a screen attaches to itself: it shows the time left in a label
// each frame and calls its owner back once when the time is up. It counts
// locally from the value its owner gives; time spent in the background is
// taken off in one step on resume. The owner keeps it disabled until it
// starts a countdown. Main thread only.
class DisplayTimer : public engine::Component {
public:
    engine::Ref<engine::Label> timerLabel;
    std::function<void()> OnTimeUp;
    double m_timeInSec = 0;

    // A value of 0 or less calls the action at once and leaves the
    // countdown as it was.
    void StartTimer(double seconds, std::function<void()> action);
    // Clears the label, disables the countdown and drops the action; it
    // never calls the action.
    void StopTimer();
    double getTime() const { return m_timeInSec; }
    double getTimerValue() const { return m_timeInSec; }

    // One step of `decrement` seconds.
    virtual void myUpdate(double decrement);

    // "{0}H {1}M" with whole hours from one hour on, else "{0}M {1}S".
    static std::string FormatHoursMinutes(double seconds);

protected:
    void OnFrame() override;
    void OnPause() override;
    void OnResume() override;
    void OnDestroy() override { StopTimer(); }

    // The countdown step itself, without what a subclass adds before it.
    void CountDown(double decrement);
    virtual std::string Format(double seconds) const { return FormatHoursMinutes(seconds); }

private:
    // On the monotonic clock: a change of the wall clock while paused
    // neither adds nor takes time.
    BackgroundTime background_;
};

// The countdown of an unlocking chest, with the "open now" gem price, which
// falls with the time left.
class DisplayGemsTimer : public DisplayTimer {
public:
    engine::Ref<engine::Label> m_gemsLabel;
    std::int64_t m_gemsValue = 0;
    std::int64_t m_totalDurationInSec = 0;

    void StartTimer(std::int64_t seconds, std::int64_t gems, std::int64_t totalDuration,
                    std::function<void()> action);
    void myUpdate(double decrement) override;

    // ceil(gems x remaining / duration), in single precision.
    static std::int64_t GemPrice(std::int64_t gems, double remaining, std::int64_t duration);
};

// The countdown of a long offer: days, hours and minutes.
class DisplayDayTime : public DisplayTimer {
public:
    // "{0}d {1}h {2}m" with days, else as DisplayTimer.
    static std::string FormatDays(double seconds);

    void myUpdate(double decrement) override;

protected:
    std::string Format(double seconds) const override { return FormatDays(seconds); }
};

}  // namespace mavrel

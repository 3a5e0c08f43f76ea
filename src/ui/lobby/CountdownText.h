#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mavrel {

// The texts of the lobby's countdown labels, from remaining seconds (whole
// seconds, truncated; nothing below zero is shown).
namespace countdown {

// Hours and minutes from one hour on, else minutes and seconds. Hours count
// whole: 25 hours read "25H 0M", never "1H 0M".
std::string HoursMinutesText(double seconds);
// Days, hours and minutes from one day on ("1d 1h 0m"), else as above.
std::string DayTimeText(double seconds);

}  // namespace countdown

// The time an application spent in the background, on the monotonic clock
// (a change of the wall clock meanwhile neither adds nor takes time).
class BackgroundTime {
public:
    void Paused();
    // Seconds since the pause, once; nothing without a pause pending.
    std::optional<double> Resumed();

private:
    std::int64_t pausedAtMs_ = 0;
    bool paused_ = false;
};

}  // namespace mavrel

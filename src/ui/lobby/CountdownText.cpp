/*
 * Turns remaining seconds into label text by splitting them into units and showing the largest
 * ones that are not zero, and measures time in the background as the difference between two clock
 * readings.
 */
#include "ui/lobby/CountdownText.h"

#include "device/Clock.h"

#include <cmath>

namespace mavrel {

namespace {

struct Span {
    std::int64_t days, hours, minutes, seconds, totalHours;
};

// The smaller units wrap but totalHours does not: 90061 seconds gives 1 day, 1 hour, 1 minute, 1
// second and 25 total hours.
Span Split(double seconds) {
    const auto whole = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
    return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60, whole / 3600};
}

std::string Pair(std::int64_t a, const char* unitA, std::int64_t b, const char* unitB) {
    return std::to_string(a) + unitA + " " + std::to_string(b) + unitB;
}

}  // namespace

std::string countdown::HoursMinutesText(double seconds) {
    const auto span = Split(seconds);
    if (span.totalHours > 0)
        return Pair(span.totalHours, "H", span.minutes, "M");
    return Pair(span.minutes, "M", span.seconds, "S");
}

std::string countdown::DayTimeText(double seconds) {
    const auto span = Split(seconds);
    if (span.days > 0)
        return std::to_string(span.days) + "d " + Pair(span.hours, "h", span.minutes, "m");
    return HoursMinutesText(seconds);
}

// A second pause before a resume overwrites the first reading, so only the time since the latest
// pause counts.
void BackgroundTime::Paused() {
    pausedAtMs_ = Clock::NowMs();
    paused_ = true;
}

std::optional<double> BackgroundTime::Resumed() {
    if (!paused_)
        return std::nullopt;
    paused_ = false;
    return static_cast<double>(Clock::NowMs() - pausedAtMs_) / 1000.0;
}

}  // namespace mavrel

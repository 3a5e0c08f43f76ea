/*
 * Checks the lobby's two countdown texts and the helper that measures how long the program was in
 * the background.
 */
#include "device/Clock.h"
#include "ui/lobby/CountdownText.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

TEST(CountdownTextTest, HoursCountWholeAndDaysShowOnlyInTheDayText) {
    struct Case {
        double seconds;
        const char* hoursMinutes;
        const char* dayTime;
    };
    // In the last row 7380 s is 2 hours and 3 minutes on top of three days, so the hour text shows
    // 72 + 2 = 74 hours.
    const Case cases[] = {
        {59.9, "0M 59S", "0M 59S"},
        {3600, "1H 0M", "1H 0M"},
        {86400, "24H 0M", "1d 0h 0m"},
        {90000, "25H 0M", "1d 1h 0m"},
        {0, "0M 0S", "0M 0S"},
        {-3, "0M 0S", "0M 0S"},
        {3 * 86400 + 7380, "74H 3M", "3d 2h 3m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countdown::HoursMinutesText(c.seconds), c.hoursMinutes) << c.seconds;
        EXPECT_EQ(countdown::DayTimeText(c.seconds), c.dayTime) << c.seconds;
    }
}

TEST(CountdownTextTest, BackgroundTimeComesFromTheMonotonicClockOnce) {
    ScopedManualClock clock;
    BackgroundTime background;
    // Resuming without a pause gives no time, and a pause is used up by the first resume, so the
    // same absence cannot be taken off a countdown twice.
    EXPECT_FALSE(background.Resumed().has_value());
    background.Paused();
    clock.clock.Advance(120'000);
    EXPECT_DOUBLE_EQ(background.Resumed().value_or(-1), 120.0);
    EXPECT_FALSE(background.Resumed().has_value());
}

}  // namespace
}  // namespace mavrel

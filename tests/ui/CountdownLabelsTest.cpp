/*
 * Checks the countdown components used by the chest row: how they write the time, how the gem
 * price falls, and when the action given at the start is called. That action must run once when
 * the time is up, at once if there is no time to count, and not at all after a stop. The clock is
 * moved by hand, so the remaining time can be worked out exactly.
 */
#include "engine/GameObject.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Label.h"
#include "ui/meta/CountdownLabels.h"

#include <gtest/gtest.h>

#include <string>

namespace mavrel {
namespace {

TEST(CountdownFormatTest, TimerCountsWholeHoursAndDayTimerShowsDays) {
    struct Case {
        double seconds;
        const char* timer;
        const char* dayTimer;
    };
    // Fractions are dropped, not rounded, and a negative time shows as zero. The two formats part
    // at a full day: 90000 s is 25 hours for one, and one day and one hour for the other.
    const Case cases[] = {
        {59.9, "0M 59S", "0M 59S"},    {3600, "1H 0M", "1H 0M"},     {90000, "25H 0M", "1d 1h 0m"},
        {86400, "24H 0M", "1d 0h 0m"}, {5400.5, "1H 30M", "1H 30M"}, {-0.4, "0M 0S", "0M 0S"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayTimer::FormatHoursMinutes(c.seconds), c.timer) << c.seconds;
        EXPECT_EQ(DisplayDayTime::FormatDays(c.seconds), c.dayTimer) << c.seconds;
    }
}

TEST(CountdownFormatTest, GemPriceFallsWithTheTimeLeft) {
    EXPECT_EQ(DisplayGemsTimer::GemPrice(30, 3600, 3600), 30);
    EXPECT_EQ(DisplayGemsTimer::GemPrice(30, 1800, 3600), 15);
    // The price is the full price times the share of time left, rounded up: 30 * 1 / 3600 is far
    // below 1 but still costs a gem. Only at zero does it become free.
    EXPECT_EQ(DisplayGemsTimer::GemPrice(30, 1, 3600), 1);
    EXPECT_EQ(DisplayGemsTimer::GemPrice(30, 0, 3600), 0);
    EXPECT_EQ(DisplayGemsTimer::GemPrice(20, 1799, 3600), 10);
}

class CountdownTest : public ::testing::Test {
protected:
    CountdownTest() {
        auto& object = kit.Make("Owner");
        label = &kit.Make("Time", &object).AddComponent<engine::Label>();
        gems = &kit.Make("Gems", &object).AddComponent<engine::Label>();
        timer = &object.AddComponent<DisplayTimer>();
        timer->timerLabel = label;
        // Off until a test starts it, so the step below does not count anything down.
        timer->SetEnabled(false);
        gemsTimer = &object.AddComponent<DisplayGemsTimer>();
        gemsTimer->SetEnabled(false);
        kit.Step();
    }

    engine::EngineTestKit kit;
    engine::Label* label = nullptr;
    engine::Label* gems = nullptr;
    DisplayTimer* timer = nullptr;
    DisplayGemsTimer* gemsTimer = nullptr;
    int calls = 0;
};

TEST_F(CountdownTest, ANonPositiveStartCallsTheActionAtOnceAndNeverCounts) {
    for (double start : {0.0, -5.0}) {
        timer->StartTimer(start, [this] { ++calls; });
        EXPECT_FALSE(timer->Enabled()) << start;
    }
    EXPECT_EQ(calls, 2);
    kit.StepFor(1000);
    EXPECT_EQ(calls, 2);
}

TEST_F(CountdownTest, TheActionRunsOnceWhenTheTimeIsUp) {
    timer->StartTimer(1.0, [this] { ++calls; });
    kit.Step(500);
    // Half a second is left, which shows as zero although the timer is still running.
    EXPECT_EQ(label->text, "0M 0S");
    EXPECT_TRUE(timer->Enabled());
    // Goes well past the end to show that the action is not repeated.
    kit.StepFor(2000, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(CountdownTest, StoppingBeforeTheEndNeverCallsTheAction) {
    timer->StartTimer(1.0, [this] { ++calls; });
    kit.Step(200);
    timer->StopTimer();
    kit.StepFor(2000, 100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(label->text, "");
}

TEST_F(CountdownTest, ATimerWithoutALabelCanBeStopped) {
    gemsTimer->StartTimer(1, 10, 60, [this] { ++calls; });
    // Stopping clears the label's text, so it has to cope with having no label.
    gemsTimer->StopTimer();
    EXPECT_FALSE(gemsTimer->Enabled());
    kit.StepFor(2000, 100);
    EXPECT_EQ(calls, 0);
}

TEST_F(CountdownTest, AGemsTimerShowsTheFallingPriceBeforeEachStep) {
    gemsTimer->timerLabel = label;
    gemsTimer->m_gemsLabel = gems;
    gemsTimer->StartTimer(1800, 30, 3600, [this] { ++calls; });
    kit.Step(20);
    EXPECT_EQ(gems->text, "15");
    // One 20 ms step leaves 1799.98 s, shown as 29M 59S.
    EXPECT_EQ(label->text, "29M 59S");
}

TEST_F(CountdownTest, AGemsTimerWithoutAFullDurationStillEndsAndCallsItsAction) {
    gemsTimer->m_gemsLabel = gems;
    // A full duration of zero gives nothing to divide by, so no price is written, but the
    // countdown itself must still finish.
    gemsTimer->StartTimer(1, 30, 0, [this] { ++calls; });
    kit.StepFor(1500, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gems->text, "");
}

TEST_F(CountdownTest, TimeInTheBackgroundComesOffInOneStep) {
    timer->StartTimer(200, [this] { ++calls; });
    kit.Step();
    kit.engine.SetPaused(true);
    kit.clock.clock.Advance(120'000);
    kit.engine.SetPaused(false);
    // 200 s less 120 s in the background, less the one 20 ms step before the pause.
    EXPECT_NEAR(timer->getTime(), 80 - 0.02, 0.01);
    timer->StartTimer(100, [this] { ++calls; });
    kit.engine.SetPaused(true);
    kit.clock.clock.Advance(120'000);
    kit.engine.SetPaused(false);
    // The 100 s run out within the 120 s away, so the action runs on resuming. The first timer's
    // action was replaced by the restart and adds nothing.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace mavrel

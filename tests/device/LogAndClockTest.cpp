/*
 * Checks that captured log lines keep their level and arrive from other threads too, and that a
 * manual clock replaces the global one only within its scope.
 */
#include "device/Clock.h"
#include "device/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace mavrel {
namespace {

TEST(LogCaptureTest, SeesAllLevelsFromAnyThread) {
    LogCapture capture;
    Log::Debug("debug line");
    std::thread([] { Log::Errorf("error {}", 7); }).join();
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "debug line"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "error 7"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "error 7"));
}

TEST(ClockTest, ManualClockIsInstalledAndRestored) {
    {
        ScopedManualClock manual;
        std::int64_t start = Clock::NowMs();
        auto wall = Clock::Get().WallNow();
        manual.clock.Advance(5'000);
        EXPECT_EQ(Clock::NowMs(), start + 5'000);
        // One Advance moves the millisecond count and the wall time by the same amount.
        EXPECT_EQ(Clock::Get().WallNow() - wall, std::chrono::milliseconds(5'000));
    }
    // typeid on a reference to a polymorphic object gives its dynamic type, so this shows which
    // clock is installed now.
    EXPECT_EQ(&typeid(Clock::Get()), &typeid(SystemClock));
}

}  // namespace
}  // namespace mavrel

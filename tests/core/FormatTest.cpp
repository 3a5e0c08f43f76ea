/*
 * Checks the texts shown for durations, past times and amounts, and how text input that is no
 * number is handled. Time tests run on a manual clock with the zone set to UTC, so results depend
 * neither on the machine nor on the moment. Amounts are formatted by a fake plugin that records
 * its calls.
 */
#include "core/format/NumberFormatter.h"
#include "core/format/TimeParser.h"
#include "core/utils/Util.h"
#include "device/Clock.h"
#include "device/FakePluginInterface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace mavrel {
namespace {

using namespace std::chrono;

TEST(HoursAndMinutes, ShowsTheComponentsOfTheDuration) {
    // Days and seconds are dropped, and zero minutes are left out. 90000 s is 1 day and 1 hour,
    // giving "1H"; 86399 s is 23:59:59, giving "23H 59M".
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{3600, "1H"},  {5400, "1H 30M"}, {59, "0H"},
                 {90000, "1H"}, {0, "0H"},        {86399, "23H 59M"}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::ConvertSecondsToHHMM(c.seconds), c.text) << c.seconds;
}

TEST(HoursAndMinutes, TextsThatAreNoNumberGiveNothing) {
    // Surrounding blanks are accepted, but trailing letters and fractions are not. 99999999999 is
    // refused as well; it does not fit in 32 bits.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"5400", "1H 30M"}, {" 3600 ", "1H"},    {"", ""},
                 {"12a", ""},        {"99999999999", ""}, {"1.5", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::ConvertSecondsToHHMM(std::string_view(c.text)), c.expected) << c.text;
}

// Local time is UTC in these tests so the wall clock reads as written.
class TimeTest : public ::testing::Test {
protected:
    TimeTest() {
        if (const char* tz = std::getenv("TZ"))
            savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library pick up the changed TZ.
        tzset();
    }
    ~TimeTest() override {
        // An unset TZ differs from an empty one, so it is restored by removing the variable.
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    void SetNow(sys_days day, milliseconds time) { wall.clock.SetWall(day + time); }

    static ClientDateTime At(local_days day, milliseconds time) {
        return ClientDateTime(day + time);
    }

    ScopedManualClock wall;
    std::optional<std::string> savedTz_;
};

TEST_F(TimeTest, ClientTimeCountsMillisecondsSinceYearOne) {
    wall.clock.SetWall(Clock::WallTime(milliseconds(1999)));
    // 719162 days lie between 0001-01-01 and 1970-01-01.
    EXPECT_EQ(TimeParser::getCurrentTime(), 719162LL * 86'400'000 + 1999);
    // Seconds are cut, not rounded: 1999 ms counts as 1.
    EXPECT_EQ(TimeParser::getCurrentTimeInSec(), 719162LL * 86'400 + 1);
    const std::int64_t then = TimeParser::getCurrentTime() + 5000;
    wall.clock.Advance(2000);
    // Target minus now: 5000 ms ahead, less the 2000 just advanced, leaves 3000.
    EXPECT_EQ(TimeParser::getTimeDifference(then), 3000);
}

TEST_F(TimeTest, SecondsSinceYearOne) {
    // One day and 61 seconds after 0001-01-01 is 00:01:01 on 2 January.
    EXPECT_EQ(TimeParser::GetLastTimeFromSeconds(std::int64_t{86'400} + 61),
              At(local_days{year{1} / 1 / 2}, 61s));
    EXPECT_EQ(TimeParser::GetLastTimeFromSeconds("86400"), At(local_days{year{1} / 1 / 2}, 0s));
    // Empty, malformed, negative and oversized texts share one result, so callers can test for
    // MinValue.
    for (const char* bad : {"", "12a", "x", "-5", "999999999999999999"})
        EXPECT_EQ(TimeParser::GetLastTimeFromSeconds(std::string_view(bad)), TimeParser::MinValue())
            << bad;
}

TEST_F(TimeTest, DisplayTextsOfPastTimes) {
    SetNow(sys_days{2025y / December / 31}, 14h);
    const local_days today{2025y / December / 31};
    // Same-day texts show one component of the elapsed time, not its total: 90 s is 1 min 30 s and
    // reads "30 sec ago". A time still ahead gives 0 sec. Five days back shows the weekday, eight
    // days back the day and month, and another year the full date.
    const struct {
        ClientDateTime last;
        const char* text;
    } cases[] = {
        {At(today, 14h - 2h - 5min), "2 hours ago"},
        {At(today, 14h - 1h - 30min), "30 mins ago"},
        {At(today, 14h - 90s), "30 sec ago"},
        {At(today, 14h - 5s), "5 sec ago"},
        {At(today, 15h), "0 sec ago"},
        {At(local_days{2024y / March / 3}, 9h), "3/3/2024"},
        {At(local_days{2025y / December / 26}, 9h + 5min), "Fri 9:05 AM"},
        {At(local_days{2025y / December / 23}, 20h), "23 Dec 8:00 PM"},
        {At(local_days{2025y / January / 1}, 0h), "1 Jan 12:00 AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeParser::GetTimeInFormat(c.last), c.text) << c.text;
}

TEST(NumberFormatterTest, AmountsGoToThePlugin) {
    FakePluginInterface plugin;
    EXPECT_EQ(NumberFormatter::FormatNumber(std::int64_t{1500}), "$1500");
    EXPECT_EQ(NumberFormatter::FormatNumber(std::string_view("1500")), "$1500");
    EXPECT_EQ(NumberFormatter::FormatNumberWithoutCurrency(std::string_view("-7")), "#-7");
    EXPECT_EQ(NumberFormatter::FormatNumberWithoutCurrencyInFloat(1.5f), "f1.500000");
    // Cleared so that the empty list below proves unparsable text is returned unchanged without
    // reaching the plugin.
    plugin.calls.clear();
    EXPECT_EQ(NumberFormatter::FormatNumber(std::string_view("12a")), "12a");
    EXPECT_EQ(NumberFormatter::FormatNumberWithoutCurrency(std::string_view("")), "");
    EXPECT_TRUE(plugin.calls.empty());
    NumberFormatter::SetLocale();
    EXPECT_EQ(plugin.calls, std::vector<std::string>{"setLocale"});
}

}  // namespace
}  // namespace mavrel

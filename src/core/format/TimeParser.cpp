/*
 * Turns the wall clock into local client time and past client times into short display texts.
 * Client time counts from the first day of year 1, so stored second counts and the current time
 * share one origin and can be subtracted. The display functions split a time into calendar parts
 * first and then choose a wording by how far back it lies.
 */
#include "core/format/TimeParser.h"

#include "core/format/NumberText.h"
#include "device/Clock.h"

#include <array>
#include <ctime>

namespace mavrel {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMaxSeconds = 315'537'897'599;  // 9999-12-31 23:59:59

struct Parts {
    year_month_day date;
    hh_mm_ss<milliseconds> time;
    int dayOfYear;
    weekday day;
};

Parts Split(ClientDateTime t) {
    const local_days day = floor<days>(t);
    const year_month_day ymd(day);
    const local_days newYear{ymd.year() / January / 1};
    // The day of the year counts from 1: 1 February lies 31 days after New Year and gets 32.
    return {ymd, hh_mm_ss<milliseconds>(t - day), static_cast<int>((day - newYear).count()) + 1,
            weekday(day)};
}

}  // namespace

ClientDateTime TimeParser::MinValue() {
    return ClientDateTime(local_days{year{1} / January / 1});
}

// Adds the zone's offset at that moment, daylight saving included, to the UTC time. At two hours
// east of UTC, 10:00 UTC becomes 12:00.
ClientDateTime TimeParser::LocalNow() {
    const auto wall = Clock::Get().WallNow();
    const std::time_t seconds = system_clock::to_time_t(wall);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = floor<milliseconds>(wall.time_since_epoch());
    return ClientDateTime(sinceEpoch + std::chrono::seconds(local.tm_gmtoff));
}

std::int64_t TimeParser::getCurrentTime() {
    return (LocalNow() - MinValue()).count();
}

std::int64_t TimeParser::getCurrentTimeInSec() {
    return getCurrentTime() / 1000;
}

std::int64_t TimeParser::getTimeDifference(std::int64_t clientTime) {
    return clientTime - getCurrentTime();
}

ClientDateTime TimeParser::GetLastTimeFromSeconds(std::int64_t secondsCount) {
    // Checked before the addition, so a huge count from outside cannot overflow the millisecond
    // value.
    if (secondsCount < 0 || secondsCount > kMaxSeconds)
        return MinValue();
    return MinValue() + std::chrono::seconds(secondsCount);
}

ClientDateTime TimeParser::GetLastTimeFromSeconds(std::string_view text) {
    const auto value = ParseInt64(text);
    return value ? GetLastTimeFromSeconds(*value) : MinValue();
}

std::string TimeParser::ShortDate(ClientDateTime t) {
    const Parts p = Split(t);
    return std::to_string(static_cast<unsigned>(p.date.month())) + "/" +
           std::to_string(static_cast<unsigned>(p.date.day())) + "/" +
           std::to_string(static_cast<int>(p.date.year()));
}

std::string TimeParser::ShortTime(ClientDateTime t) {
    const Parts p = Split(t);
    const int hour = static_cast<int>(p.time.hours().count());
    const int minute = static_cast<int>(p.time.minutes().count());
    // Hours 0 and 12 both show as 12, and 13 shows as 1; the AM or PM below tells them apart.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    std::string text = std::to_string(twelve) + ":";
    if (minute < 10)
        text += '0';
    text += std::to_string(minute);
    text += hour < 12 ? " AM" : " PM";
    return text;
}

std::string TimeParser::GetTimeInFormat(ClientDateTime last) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{" Jan ", " Feb ", " Mar ", " Apr ",
                                                         " May ", " Jun ", " Jul ", " Aug ",
                                                         " Sep ", " Oct ", " Nov ", " Dec "};
    const ClientDateTime now = LocalNow();
    const Parts n = Split(now);
    const Parts l = Split(last);
    // Comes first because the day numbers compared below mean something only within one year. On 1
    // January, yesterday therefore shows as a full date.
    if (n.date.year() != l.date.year())
        return ShortDate(last);
    if (n.dayOfYear == l.dayOfYear) {
        // The components of the duration, not its totals.
        const std::int64_t ms = (now - last).count();
        const std::int64_t hours = ms / 3'600'000 % 24;
        const std::int64_t minutes = ms / 60'000 % 60;
        const std::int64_t secs = ms / 1000 % 60;
        if (hours >= 2)
            return std::to_string(hours) + " hours ago";
        if (minutes >= 2)
            return std::to_string(minutes) + " mins ago";
        // A time later today gives components of zero or less, which pass the tests above and end
        // at the fixed text below.
        if (now >= last)
            return std::to_string(secs) + " sec ago";
        return "0 sec ago";
    }
    // Up to six days back the weekday name is unique; seven days back would repeat today's name.
    // With today as day 100, day 94 gets a weekday and day 93 a date.
    if (n.dayOfYear - l.dayOfYear <= 6)
        return std::string(kDays[l.day.c_encoding()]) + " " + ShortTime(last);
    // The month names carry their own spaces, and months count from 1, hence the index minus 1: "5
    // Mar 3:07 PM".
    return std::to_string(static_cast<unsigned>(l.date.day())) +
           kMonths[static_cast<unsigned>(l.date.month()) - 1] + ShortTime(last);
}

}  // namespace mavrel

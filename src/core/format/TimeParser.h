#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// A local date and time without a time zone, to the millisecond.
using ClientDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The client's millisecond clock (local wall time since 0001-01-01 00:00,
// from the injectable wall clock) and display texts of past times. Only
// differences of client times mean anything.
class TimeParser {
public:
    static std::int64_t getCurrentTime();
    static std::int64_t getCurrentTimeInSec();
    static std::int64_t getTimeDifference(std::int64_t clientTime);
    // That many seconds after 0001-01-01 00:00; MinValue for a count outside
    // the years 1 to 9999.
    static ClientDateTime GetLastTimeFromSeconds(std::int64_t seconds);
    // MinValue for a missing, empty or non-numeric text.
    static ClientDateTime GetLastTimeFromSeconds(std::string_view seconds);
    static std::string GetTimeInFormat(ClientDateTime last);

    // 0001-01-01 00:00.
    static ClientDateTime MinValue();
    // The local date and time now.
    static ClientDateTime LocalNow();
    // The device's short formats: "M/d/yyyy" and "h:mm AM".
    static std::string ShortDate(ClientDateTime t);
    static std::string ShortTime(ClientDateTime t);
};

}  // namespace mavrel

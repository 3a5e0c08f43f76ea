#pragma once

#include <cstdint>

namespace mavrel {

// Time helpers of the message queues and the task runner. Deadlines use the
// 64-bit steady clock (NowMs) so nothing breaks when a 32-bit tick wraps; the
// 32-bit tick view exists only for values that need that form.
class Time {
public:
    // Steady milliseconds from device/Clock.h.
    static std::int64_t NowMs();

    // The steady clock as an unsigned 32-bit tick (wraps after about 49.7 days).
    static std::uint32_t CurrentTime();
    // later - earlier with 32-bit wrap-around.
    static std::int32_t TimeDiff(std::uint32_t later, std::uint32_t earlier);
    static std::int32_t TimeSince(std::uint32_t earlier);
    static bool TimeIsBetween(std::uint32_t later, std::uint32_t middle, std::uint32_t earlier);
};

}  // namespace mavrel

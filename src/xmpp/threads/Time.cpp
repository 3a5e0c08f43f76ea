#include "xmpp/threads/Time.h"

#include "device/Clock.h"

namespace mavrel {

std::int64_t Time::NowMs() {
    return Clock::NowMs();
}

std::uint32_t Time::CurrentTime() {
    return static_cast<std::uint32_t>(Clock::NowMs());
}

std::int32_t Time::TimeDiff(std::uint32_t later, std::uint32_t earlier) {
    return static_cast<std::int32_t>(later - earlier);
}

std::int32_t Time::TimeSince(std::uint32_t earlier) {
    return TimeDiff(CurrentTime(), earlier);
}

bool Time::TimeIsBetween(std::uint32_t later, std::uint32_t middle, std::uint32_t earlier) {
    if (later < earlier) {
        return middle >= earlier || middle <= later;
    }
    return earlier <= middle && middle <= later;
}

}  // namespace mavrel

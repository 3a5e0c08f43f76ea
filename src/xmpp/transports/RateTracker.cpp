#include "xmpp/transports/RateTracker.h"

#include "device/Clock.h"

namespace mavrel {

std::uint32_t RateTracker::CurrentTime() const {
    return static_cast<std::uint32_t>(Clock::NowMs());
}

std::uint32_t RateTracker::units_second() {
    const std::uint32_t now = CurrentTime();
    if (last_units_second_time_ == kNone) {
        last_units_second_time_ = now;
        last_units_second_calc_ = total_units_;
        return units_second_;
    }
    const std::uint32_t elapsed = now - last_units_second_time_;
    if (elapsed >= 1000) {
        const std::uint32_t fraction = elapsed % 1000;
        const std::uint32_t units = total_units_ - last_units_second_calc_;
        const auto fractionUnits =
            static_cast<std::uint32_t>(std::uint64_t{units} * fraction / elapsed);
        units_second_ = (units - fractionUnits) / (elapsed / 1000);
        last_units_second_time_ = now - fraction;
        last_units_second_calc_ = total_units_ - fractionUnits;
    }
    return units_second_;
}

}  // namespace mavrel

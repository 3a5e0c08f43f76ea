#pragma once

#include <cstdint>
#include <limits>

namespace mavrel {

// Units per second over whole elapsed seconds since a moving reference.
class RateTracker {
public:
    virtual ~RateTracker() = default;
    void Update(std::uint32_t units) { total_units_ += units; }
    std::uint32_t total_units() const { return total_units_; }
    std::uint32_t units_second();

protected:
    // The millisecond tick count (the injectable steady clock).
    virtual std::uint32_t CurrentTime() const;

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t total_units_ = 0;
    std::uint32_t units_second_ = 0;
    std::uint32_t last_units_second_time_ = kNone;
    std::uint32_t last_units_second_calc_ = 0;
};

}  // namespace mavrel

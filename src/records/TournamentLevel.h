#pragma once

#include <cstdint>

namespace mavrel {

// One tournament level of the wallet push.
struct TournamentLevel {
    std::int32_t mLevel = 0;
    std::int32_t mBuyIn = 0;
    std::int32_t mRake = 0;
    std::int32_t mWinAmt = 0;
    bool disable = false;
};

}  // namespace mavrel

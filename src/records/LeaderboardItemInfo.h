#pragma once

#include "device/Clock.h"

#include <chrono>
#include <string>
#include <vector>

namespace mavrel {

// One row of the friends leaderboard; every value is the server's text, empty
// when the reply did not carry it.
struct LeaderboardItemInfo {
    std::string Name;
    std::string JidStr;
    std::string Hash;
    std::string Gender;
    std::string Level;
    std::string Money;
    std::string Gems;
    std::string Trophies;
    std::string Rank;
};

// The rows in the order the server sent them.
struct LeaderboardItemInfoList : std::vector<LeaderboardItemInfo> {
    // When the list was made; nothing reads it.
    Clock::WallTime CreatedAt = Clock::Get().WallNow();
};

}  // namespace mavrel

#pragma once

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
    std::chrono::system_clock::time_point CreatedAt = std::chrono::system_clock::now();
};

}  // namespace mavrel

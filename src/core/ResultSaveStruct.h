#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// One battle report of the local battle history. The field order is the order
// in which the report file stores them.
struct ResultSaveStruct {
    std::string unique_BattleID;
    std::string oppPlayerId;
    std::string oppName = "Default";
    std::string trophyChange;  // the win amount, "+" in front unless it holds "-"
    std::string resultText;    // "Draw", "Victory" or "Defeat"
    std::optional<std::vector<std::uint8_t>> oppImage;  // PNG
    // Hand-type use counts keyed by the hand name without blanks, lower case.
    std::map<std::string, std::int32_t> myStats;
    std::map<std::string, std::int32_t> oppStats;
    std::string myScore;
    std::string oppScore;
    std::string oppTrophy;  // chip totals at the end, decimal
    std::string myTrophy;
    std::int32_t resultCount = 0;  // 20 for the oldest, one less for each later one

    bool operator==(const ResultSaveStruct&) const = default;
};

}  // namespace mavrel

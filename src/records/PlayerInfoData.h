#pragma once

#include "records/TournamentLevel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// One level of public tables.
struct PublicLevel {
    std::int32_t mSmallBlind = 0;
    std::int32_t mBigBlind = 0;
    std::int64_t mMinBuyIn = 0;
    std::int64_t mMaxBuyIn = 0;
    bool enable = false;
};

// The player's wallet and profile as one push of the server gave them. A
// text the push did not carry is none, so whoever applies the record writes
// only what it carries; money and gems are none also when their text is not
// a whole number, so a malformed balance keeps the old one.
struct PlayerInfoData {
    using Text = std::optional<std::string>;

    Text money;
    Text gems;
    Text trophies;
    Text message;
    Text level;
    Text arena;
    Text arenaBoot;
    Text maxLevel;
    Text tournamentInfo;
    Text cardUnlocked;
    Text totalGame;
    Text winGame;
    Text winStreak;
    Text totalWinnings;
    Text trailPercentage;
    Text challengeWin;
    Text challengeLoss;
    Text tournamentDisableReason;
    Text VariationDisabledMessage;
    bool enableTournament = false;
    bool isTournamentEnabled = false;
    bool ShowVariationButton = false;
    bool IsVariationEnabled = false;
    std::int32_t crownWon = -1;
    std::int32_t tournamentRank = -1;
    std::int32_t totalAmritAllowed = 21;
    std::int32_t currentLevel = 0;
    std::int32_t nextLevel = 0;
    std::int64_t currentLevelMoney = 0;
    std::int64_t nextLevelMoney = 0;
    std::vector<TournamentLevel> tournamentLevels;
    std::int32_t defaultLevelFromServer = 0;
    bool ShowMaxBuyInCheck = false;
    bool ShowLevelVariationSelect = false;
    // Absent until a level list is known; nothing fills it yet.
    std::optional<std::map<std::int32_t, PublicLevel>> publicLevels;
};

}  // namespace mavrel

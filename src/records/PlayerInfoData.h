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

// The logged-in player's profile and wallet as the wallet push reports it.
struct PlayerInfoData {
    std::string cardUnlocked;
    std::string totalGame;
    std::string winGame;
    std::string winStreak;
    std::string totalWinnings;
    std::string trailPercentage;
    std::string challengeWin;
    std::string challengeLoss;
    std::int32_t crownWon = -1;           // -1: the push named none
    std::int32_t totalAmritAllowed = 21;  // the deck budget
    std::string money;
    std::string gems;
    std::string trophies;
    std::string message;
    std::string level;
    std::string arena;
    std::string arenaBoot;
    std::string maxLevel;
    std::int32_t currentLevel = 0;
    std::int64_t currentLevelMoney = 0;
    std::int32_t nextLevel = 0;
    std::int64_t nextLevelMoney = 0;
    bool enableTournament = false;
    std::string tournamentInfo;
    std::int32_t tournamentRank = -1;
    std::int32_t defaultLevelFromServer = 0;
    bool ShowMaxBuyInCheck = false;
    bool ShowLevelVariationSelect = false;
    std::vector<TournamentLevel> tournamentLevels;
    // Absent until a level list is known; nothing fills it yet.
    std::optional<std::map<std::int32_t, PublicLevel>> publicLevels;
    bool isTournamentEnabled = false;
    std::string tournamentDisableReason;

    bool ShowVariationButton() const { return showVariationButton_; }
    void SetShowVariationButton(bool value) { showVariationButton_ = value; }
    bool IsVariationEnabled() const { return isVariationEnabled_; }
    void SetIsVariationEnabled(bool value) { isVariationEnabled_ = value; }
    const std::string& VariationDisabledMessage() const { return variationDisabledMessage_; }
    void SetVariationDisabledMessage(std::string value) {
        variationDisabledMessage_ = std::move(value);
    }

private:
    bool showVariationButton_ = false;
    bool isVariationEnabled_ = false;
    std::string variationDisabledMessage_;
};

}  // namespace mavrel

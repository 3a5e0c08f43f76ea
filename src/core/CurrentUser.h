#pragma once

#include "core/Friend.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// The signed-in player: a Friend with statistics, wallet, level progress,
// arena and deck budget, all filled from the server's pushes. Every setter
// stores and raises its notification, also when the value is unchanged.
// Level, Money, Gems and Trophies here are typed numbers beside (not in place
// of) the leaderboard texts of the same names that Friend holds.
class CurrentUser : public Friend {
public:
    // With a non-empty id, the settings' deck key becomes that user's.
    CurrentUser(mavrel::Gender gender, std::string_view name, std::string_view id,
                std::string_view address);

    // name_ when it is not empty, else Friend's own name.
    std::string FriendName() const override;
    void SetFriendName(std::string_view name) override;

    int CardUnlocked() const { return cardUnlocked_; }
    void SetCardUnlocked(int v) { Store(cardUnlocked_, v, "CardUnlocked"); }
    int TotalGame() const { return totalGame_; }
    void SetTotalGame(int v) { Store(totalGame_, v, "TotalGame"); }
    int WinGame() const { return winGame_; }
    void SetWinGame(int v) { Store(winGame_, v, "WinGame"); }
    int WinStreak() const { return winStreak_; }
    void SetWinStreak(int v) { Store(winStreak_, v, "WinStreak"); }
    std::int64_t TotalWinnings() const { return totalWinnings_; }
    void SetTotalWinnings(std::int64_t v) { Store(totalWinnings_, v, "TotalWinnings"); }
    int TrailPercentage() const { return trailPercentage_; }
    void SetTrailPercentage(int v) { Store(trailPercentage_, v, "TrailPercentage"); }
    int ChallengeWin() const { return challengeWin_; }
    void SetChallengeWin(int v) { Store(challengeWin_, v, "ChallengeWin"); }
    int ChallengeLoss() const { return challengeLoss_; }
    void SetChallengeLoss(int v) { Store(challengeLoss_, v, "ChallengeLoss"); }
    int TotalAmritAllowed() const { return totalAmritAllowed; }
    void SetTotalAmritAllowed(int v) { Store(totalAmritAllowed, v, "TotalAmrit"); }
    // "1" while unset or empty.
    std::string ArenaName() const { return arenaName.empty() ? "1" : arenaName; }
    void SetArenaName(std::string_view v) { Store(arenaName, std::string(v), "ArenaName"); }
    std::string ArenaBoot() const { return arenaBoot.empty() ? "1" : arenaBoot; }
    void SetArenaBoot(std::string_view v) { Store(arenaBoot, std::string(v), "ArenaBoot"); }
    std::int64_t Money() const { return money_; }
    void SetMoney(std::int64_t v) { Store(money_, v, "Money"); }
    std::int64_t Gems() const { return gems_; }
    void SetGems(std::int64_t v) { Store(gems_, v, "Gems"); }
    std::int64_t Trophies() const { return trophies_; }
    void SetTrophies(std::int64_t v) { Store(trophies_, v, "Trophies"); }
    int Level() const { return level_; }
    void SetLevel(int v);
    int MaxLevel() const { return maxLevel_; }
    void SetMaxLevel(int v) { Store(maxLevel_, v, "MaxLevel"); }
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int v) { Store(currentLevel, v, "CurrentLevel"); }
    std::int64_t CurrentLevelMoney() const { return currentLevelMoney; }
    void SetCurrentLevelMoney(std::int64_t v) { Store(currentLevelMoney, v, "CurrentLevelMoney"); }
    int NextLevel() const { return nextLevel; }
    void SetNextLevel(int v) { Store(nextLevel, v, "NextLevel"); }
    std::int64_t NextLevelMoney() const { return nextLevelMoney; }
    void SetNextLevelMoney(std::int64_t v) { Store(nextLevelMoney, v, "NextLevelMoney"); }

private:
    template <class T>
    void Store(T& field, T value, std::string_view notification) {
        field = std::move(value);
        NotifyPropertyChanged(notification);
    }

    int cardUnlocked_ = 0;
    int totalGame_ = 0;
    int winGame_ = 0;
    int winStreak_ = 0;
    std::int64_t totalWinnings_ = 0;
    int trailPercentage_ = 0;
    int challengeWin_ = 0;
    int challengeLoss_ = 0;
    int totalAmritAllowed = 21;
    std::string name_;
    std::string arenaName;
    std::string arenaBoot;
    std::int64_t money_ = 0;
    std::int64_t gems_ = 0;
    std::int64_t trophies_ = 0;
    int level_ = 1;
    int maxLevel_ = 21;
    int currentLevel = 0;
    std::int64_t currentLevelMoney = 0;
    int nextLevel = 0;
    std::int64_t nextLevelMoney = 0;
};

}  // namespace mavrel

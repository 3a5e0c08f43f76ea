/*
 * Copies a wallet and profile push onto the current user. Counts and amounts arrive as optional
 * text and pass through one parsing helper, so a missing field and an unreadable one end the same
 * way: the setter is not called. The arena fields need only be present, and the level pairs are
 * guarded by their level number instead.
 */
#include "app/WalletPush.h"

#include "app/WholeNumber.h"
#include "core/CurrentUser.h"
#include "records/PlayerInfoData.h"

#include <cstdint>

namespace mavrel {
namespace {

// Folds two cases into one empty result: no text, and text that is not wholly a number of type T.
// "12" gives 12, while "12x", "" and, for a 32-bit int, "3000000000" give nothing.
template <class T>
std::optional<T> NumberOf(const std::optional<std::string>& text) {
    return text ? WholeNumber<T>(*text) : std::nullopt;
}

}  // namespace

void ApplyWalletPush(CurrentUser* user, const PlayerInfoData& info) {
    if (user == nullptr)
        return;
    // Only what the push carries; an unreadable number keeps the old value.
    if (auto n = NumberOf<std::int64_t>(info.money))
        user->SetMoney(*n);
    if (auto n = NumberOf<std::int64_t>(info.gems))
        user->SetGems(*n);
    if (auto n = NumberOf<std::int64_t>(info.trophies))
        user->SetTrophies(*n);
    if (auto n = NumberOf<int>(info.level))
        user->SetLevel(*n);
    if (auto n = NumberOf<int>(info.maxLevel))
        user->SetMaxLevel(*n);
    if (info.arena)
        user->SetArenaName(*info.arena);
    if (info.arenaBoot)
        user->SetArenaBoot(*info.arenaBoot);
    if (auto n = NumberOf<int>(info.cardUnlocked))
        user->SetCardUnlocked(*n);
    if (auto n = NumberOf<int>(info.totalGame))
        user->SetTotalGame(*n);
    if (auto n = NumberOf<int>(info.winGame))
        user->SetWinGame(*n);
    if (auto n = NumberOf<int>(info.winStreak))
        user->SetWinStreak(*n);
    if (auto n = NumberOf<std::int64_t>(info.totalWinnings))
        user->SetTotalWinnings(*n);
    if (auto n = NumberOf<int>(info.trailPercentage))
        user->SetTrailPercentage(*n);
    if (auto n = NumberOf<int>(info.challengeWin))
        user->SetChallengeWin(*n);
    if (auto n = NumberOf<int>(info.challengeLoss))
        user->SetChallengeLoss(*n);
    user->SetTotalAmritAllowed(info.totalAmritAllowed);
    // The level number decides for both values: with currentLevel 0 and currentLevelMoney 500,
    // neither is written and the user keeps the old pair. The next level below follows the same
    // rule.
    if (info.currentLevel > 0) {
        user->SetCurrentLevel(info.currentLevel);
        user->SetCurrentLevelMoney(info.currentLevelMoney);
    }
    if (info.nextLevel > 0) {
        user->SetNextLevel(info.nextLevel);
        user->SetNextLevelMoney(info.nextLevelMoney);
    }
}

}  // namespace mavrel

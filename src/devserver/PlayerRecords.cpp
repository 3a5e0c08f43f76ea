/*
 * Keeps players' balances, battle counts and winner chests in maps that last as long as the
 * object, with one mutex over all of them. Methods that work on one player's account take the lock
 * and then go through Of, which creates the account on first use, so even a read such as Stats
 * adds a player whom All then lists. Results are handed out as copies. A chest goes from Grant
 * through StartUnlock to Take, and PutBack undoes a Take.
 */
#include "devserver/PlayerRecords.h"

#include <algorithm>

namespace mavrel {

// Nothing resets lockState when the time is up: a finished chest stays "unlocking" and is told by
// the 0 returned here.
std::int64_t WinnerChest::RemainingS(std::int64_t nowMs) const {
    if (lockState != "unlocking")
        return durationS;
    const std::int64_t leftMs = unlockEndsMs - nowMs;
    // Rounds up, so 0 means the time is really over: 1 ms left gives 1, and 1500 ms gives (1500 +
    // 999) / 1000 = 2.
    return leftMs <= 0 ? 0 : (leftMs + 999) / 1000;
}

PlayerRecords::PlayerRecords(std::int64_t startingGems, std::vector<WinnerChest> startingChests,
                             PlayStats startingStats)
    : startingGems_(startingGems),
      startingChests_(std::move(startingChests)),
      startingStats_(startingStats) {}

// The caller must hold lock_. The reference stays valid while other players are added, since a map
// does not move its nodes.
PlayerRecords::Player& PlayerRecords::Of(const std::string& player) {
    auto [it, added] = players_.try_emplace(player);
    if (added) {
        it->second.gems = startingGems_;
        it->second.stats = startingStats_;
        for (const WinnerChest& c : startingChests_) {
            // A starting chest with a slot outside 1 to 4 is skipped; of two with the same slot,
            // emplace keeps the first.
            if (c.slot >= 1 && c.slot <= kWinnerSlots)
                it->second.chests.emplace(c.slot, c);
        }
    }
    return it->second;
}

PlayStats PlayerRecords::Stats(const std::string& player) {
    std::lock_guard guard(lock_);
    return Of(player).stats;
}

PlayStats PlayerRecords::Change(const std::string& player,
                                const std::function<void(PlayStats&)>& change) {
    std::lock_guard guard(lock_);
    PlayStats& s = Of(player).stats;
    // Runs with lock_ held, and the mutex is not recursive, so the callback must not call back
    // into these records.
    change(s);
    return s;
}

PlayStats PlayerRecords::RecordBattle(const std::string& player, bool won, std::int64_t amount,
                                      bool challenge, bool tournament, int trails) {
    std::lock_guard guard(lock_);
    PlayStats& s = Of(player).stats;
    if (tournament && !s.tournament.empty())
        ++(won ? s.tournamentWins : s.tournamentLosses);
    ++s.games;
    s.trails += trails;
    if (won) {
        ++s.wins;
        ++s.streak;
        s.winnings += amount;
        s.money += amount;
        s.trophies += amount;
        if (challenge)
            ++s.challengeWins;
    } else {
        s.streak = 0;
        // The loss is cut at the balance: 100 coins less 250 leaves 0, not -150. winnings stays as
        // it is, so it sums the amounts won.
        s.money = std::max<std::int64_t>(0, s.money - amount);
        s.trophies = std::max<std::int64_t>(0, s.trophies - amount);
        if (challenge)
            ++s.challengeLosses;
    }
    return s;
}

int PlayerRecords::RecordOpponentBattle(const std::string& opponent, bool won) {
    std::lock_guard guard(lock_);
    int& wins = opponentWins_[opponent];
    if (won)
        ++wins;
    return wins;
}

std::vector<PlayerRecords::Known> PlayerRecords::All() {
    std::lock_guard guard(lock_);
    std::vector<Known> all;
    for (const auto& [name, p] : players_)
        all.push_back({name, p.gems, p.stats});
    return all;
}

std::int64_t PlayerRecords::Gems(const std::string& player) {
    std::lock_guard guard(lock_);
    return Of(player).gems;
}

std::int64_t PlayerRecords::AddGems(const std::string& player, std::int64_t gems) {
    std::lock_guard guard(lock_);
    return Of(player).gems += gems;
}

std::optional<std::int64_t> PlayerRecords::SpendGems(const std::string& player, std::int64_t gems) {
    std::lock_guard guard(lock_);
    Player& p = Of(player);
    // A negative price would raise the balance, so it is refused as well; spending exactly the
    // balance succeeds and leaves 0.
    if (gems < 0 || p.gems < gems)
        return std::nullopt;
    return p.gems -= gems;
}

std::vector<WinnerChest> PlayerRecords::Chests(const std::string& player) {
    std::lock_guard guard(lock_);
    std::vector<WinnerChest> list;
    for (const auto& [slot, chest] : Of(player).chests)
        list.push_back(chest);
    return list;
}

std::optional<WinnerChest> PlayerRecords::Grant(const std::string& player, WinnerChest chest) {
    std::lock_guard guard(lock_);
    Player& p = Of(player);
    for (int slot = 1; slot <= kWinnerSlots; ++slot) {
        if (p.chests.count(slot) == 0) {
            // Slot and lock state are overwritten, so whatever the caller set there does not
            // matter.
            chest.slot = slot;
            chest.lockState = "locked";
            chest.unlockEndsMs = 0;
            p.chests.emplace(slot, chest);
            return chest;
        }
    }
    return std::nullopt;
}

PlayerRecords::Unlock PlayerRecords::StartUnlock(const std::string& player, int slot,
                                                 std::int64_t nowMs) {
    std::lock_guard guard(lock_);
    Player& p = Of(player);
    auto it = p.chests.find(slot);
    if (it == p.chests.end())
        return Unlock::NoChest;
    if (it->second.lockState != "locked")
        return Unlock::NotLocked;
    // A chest whose time has run out no longer blocks another, although it still says "unlocking"
    // until it is taken.
    const bool another = std::any_of(p.chests.begin(), p.chests.end(), [nowMs](const auto& e) {
        return e.second.lockState == "unlocking" && e.second.RemainingS(nowMs) > 0;
    });
    if (another)
        return Unlock::AnotherUnlocking;
    it->second.lockState = "unlocking";
    // Seconds to milliseconds: a 3 s chest started at 10000 ends at 13000.
    it->second.unlockEndsMs = nowMs + it->second.durationS * 1000;
    return Unlock::Started;
}

std::optional<WinnerChest> PlayerRecords::Take(const std::string& player, int slot) {
    std::lock_guard guard(lock_);
    Player& p = Of(player);
    auto it = p.chests.find(slot);
    if (it == p.chests.end())
        return std::nullopt;
    // Copied before the erase, which destroys the stored chest. The lock state is not looked at
    // here.
    WinnerChest chest = it->second;
    p.chests.erase(it);
    return chest;
}

void PlayerRecords::PutBack(const std::string& player, WinnerChest chest) {
    std::lock_guard guard(lock_);
    const int slot = chest.slot;
    Of(player).chests.emplace(slot, std::move(chest));
}

bool PlayerRecords::FirstUseOfReceipt(const std::string& purchaseToken) {
    std::lock_guard guard(lock_);
    // Looking up and recording are one step under the lock, so of two simultaneous calls with one
    // token a single one gets true.
    return receipts_.insert(purchaseToken).second;
}

}  // namespace mavrel

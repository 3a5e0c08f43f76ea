#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mavrel {

// A chest in one of a player's winner slots, as the chest list names it.
struct WinnerChest {
    int slot = 0;
    std::string chestId;
    std::string unlockGems;
    std::string cardsCount;
    std::string money;
    std::string arena;
    std::int64_t durationS = 0;
    // "locked" or "unlocking".
    std::string lockState = "locked";
    // With "unlocking": the installed clock's time (Clock::NowMs) when the
    // unlock ends.
    std::int64_t unlockEndsMs = 0;

    // Seconds left of the unlock at that time: the whole duration while
    // locked, never below 0.
    std::int64_t RemainingS(std::int64_t nowMs) const;
};

// A player's coins, trophies and play counts, as the wallet push writes
// them.
struct PlayStats {
    std::int64_t money = 0;
    std::int64_t trophies = 0;
    int games = 0;
    int wins = 0;
    int streak = 0;  // wins in a row up to the last battle
    std::int64_t winnings = 0;
    int trails = 0;  // Trail hands played
    int challengeWins = 0;
    int challengeLosses = 0;
    int chestsOpened = 0;
    // Character cards the player has, by card id.
    std::set<std::string> cards;
    // Achievements claimed, and those whose completion was told.
    std::set<std::string> claimed;
    std::set<std::string> told;
    // The tournament joined ("" for none) and its battles so far.
    std::string tournament;
    int tournamentWins = 0;
    int tournamentLosses = 0;
    // Offers bought, by product id.
    std::set<std::string> offers;
};

// What the test server keeps of each player for its run, in memory, as a real
// server keeps its accounts: the gems, the chests in the winner slots and the
// store receipts it has granted, and its coins, trophies and play counts,
// which move with each battle's result. A new player starts with the starting gems
// and chests. Players are named by their bare addresses. Any thread.
class PlayerRecords {
public:
    // The winner slots the game has, numbered from 1.
    static constexpr int kWinnerSlots = 4;

    PlayerRecords(std::int64_t startingGems, std::vector<WinnerChest> startingChests,
                  PlayStats startingStats = {});

    std::int64_t Gems(const std::string& player);
    // Gives the new balance.
    std::int64_t AddGems(const std::string& player, std::int64_t gems);
    // Gives the new balance, or nullopt (nothing spent) when the player has
    // fewer gems.
    std::optional<std::int64_t> SpendGems(const std::string& player, std::int64_t gems);

    // The player's chests by slot.
    std::vector<WinnerChest> Chests(const std::string& player);
    // Puts the chest into the lowest free winner slot and gives it with that
    // slot; nullopt when every slot is taken.
    std::optional<WinnerChest> Grant(const std::string& player, WinnerChest chest);

    enum class Unlock { Started, NoChest, NotLocked, AnotherUnlocking };
    // Starts the unlock of a locked chest; one chest unlocks at a time.
    Unlock StartUnlock(const std::string& player, int slot, std::int64_t nowMs);
    // Takes the chest out of its slot; nullopt for an empty slot.
    std::optional<WinnerChest> Take(const std::string& player, int slot);
    // Puts a taken chest back (an opening that could not be paid for).
    void PutBack(const std::string& player, WinnerChest chest);

    PlayStats Stats(const std::string& player);
    // Changes the player's stats under the records' lock; gives them as
    // changed.
    PlayStats Change(const std::string& player, const std::function<void(PlayStats&)>& change);
    // A battle's result for the player: the trophies and coins it moved
    // (added on a win, taken on a loss, never below 0), a challenge (a
    // private table) counted apart, a tournament battle counted for the
    // tournament joined, and the Trail hands it played.
    PlayStats RecordBattle(const std::string& player, bool won, std::int64_t amount, bool challenge,
                           bool tournament, int trails);

    // Every player the records know, by bare address, with his gems.
    struct Known {
        std::string player;
        std::int64_t gems = 0;
        PlayStats stats;
    };
    std::vector<Known> All();

    // The test server's own opponent plays every table: its wins are kept
    // apart from the players', whom the leaderboard lists from All().
    // Gives its wins with this battle counted.
    int RecordOpponentBattle(const std::string& opponent, bool won);

    // True the first time a store receipt's purchase token is presented.
    bool FirstUseOfReceipt(const std::string& purchaseToken);

private:
    struct Player {
        std::int64_t gems = 0;
        std::map<int, WinnerChest> chests;
        PlayStats stats;
    };
    Player& Of(const std::string& player);

    std::mutex lock_;
    const std::int64_t startingGems_;
    const std::vector<WinnerChest> startingChests_;
    const PlayStats startingStats_;
    std::map<std::string, Player> players_;
    std::map<std::string, int> opponentWins_;
    std::set<std::string> receipts_;
};

}  // namespace mavrel

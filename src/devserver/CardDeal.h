#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// One seat's cards for a whole battle, as a game server deals them: drawn
// from a freshly shuffled deck, six open at the start and one more at a
// steady pace after, enough for every deploy a player may make in a battle
// (three cards a deploy).
class CardDeal {
public:
    // What the client's battle allows a player: 17 deploys of three cards.
    static constexpr int kDeploys = 17;
    static constexpr int kCards = kDeploys * 3;
    static constexpr int kOpenAtStart = 6;
    // One more card every so many milliseconds; the last one opens well
    // before the battle's time is up.
    static constexpr int kOpenEveryMs = 3000;
    static constexpr std::int64_t kBattleMs = 180000;

    // An empty deal: the table keeps its fixture's cards.
    CardDeal() = default;
    // The seat's cards from a deck of 52 shuffled by the generator; the
    // battle's ticks last tickMs.
    static CardDeal Shuffled(std::mt19937& random, int tickMs);

    bool Empty() const { return cards_.empty(); }
    // Card (1 to 52) and the tick it opens at, in the order they open.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& Cards() const { return cards_; }
    // The cards open at that tick, in the order they opened.
    std::vector<std::int32_t> OpenAt(std::int64_t tick) const;
    // The seat's card schedule as the table's snapshot writes it
    // ("card:tick,...").
    std::string ScheduleText() const;
    int OpenEveryTicks() const { return openEveryTicks_; }

private:
    std::vector<std::pair<std::int32_t, std::int32_t>> cards_;
    int openEveryTicks_ = 0;
};

// The table's snapshot with both seats' deals in place of the fixture's
// cards: each seat's card schedule, the same deck of one character for
// every kind of hand and the same spell, no saved character yet, and the
// table's opening pace, cards open at the start and battle time to match.
// The player's seat is the snapshot's first, the opponent's the second.
std::string DealtSnapshot(std::string snapshot, const CardDeal& player, const CardDeal& opponent);

}  // namespace mavrel

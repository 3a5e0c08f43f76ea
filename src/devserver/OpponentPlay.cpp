/*
 * Makes the test server opponent's choices of pace, hand and lane as pure calculations: each
 * method reads only its arguments and the fixed strength level, so the caller keeps the tick
 * count, the open cards and the deploy count. Weak play takes simple shortcuts, while normal and
 * strong share the same choices and differ only in pace.
 */
#include "devserver/OpponentPlay.h"

#include "core/HandEvaluator.h"

#include <algorithm>
#include <tuple>

namespace mavrel {

namespace {

// A hand's strength: its kind, then its card values, highest first.
std::tuple<int, std::vector<std::int32_t>> Strength(std::vector<std::int32_t> cards) {
    // Tuples compare the kind first, so card values only break ties; this relies on a better
    // HandType having a larger number.
    const HandType type = HandEvaluator().GetHandType(cards);
    std::sort(cards.begin(), cards.end(), std::greater<>());
    return {static_cast<int>(type), cards};
}

}  // namespace

std::optional<OpponentStrength> OpponentStrengthNamed(const std::string& name) {
    if (name == "weak")
        return OpponentStrength::Weak;
    if (name == "normal")
        return OpponentStrength::Normal;
    if (name == "strong")
        return OpponentStrength::Strong;
    return std::nullopt;
}

std::int64_t OpponentPlay::PaceTicks(int openEveryTicks) const {
    // With a card every 10 ticks this is 30, giving 60 for weak, 40 for normal and 30 for strong.
    // Zero or negative input counts as 1, so the pace never drops below 3.
    const std::int64_t hand = 3 * std::int64_t{std::max(1, openEveryTicks)};
    switch (strength_) {
        case OpponentStrength::Weak:
            return hand * 2;
        case OpponentStrength::Normal:
            return hand * 4 / 3;
        case OpponentStrength::Strong:
            break;
    }
    return hand;
}

std::vector<std::int32_t> OpponentPlay::Hand(const std::vector<std::int32_t>& open) const {
    if (open.size() < 3)
        return {};
    if (strength_ == OpponentStrength::Weak)
        return {open[0], open[1], open[2]};
    // Only the six cards of the row can be chosen from, as on the player's
    // screen.
    const std::size_t row = std::min<std::size_t>(open.size(), 6);
    std::vector<std::int32_t> best;
    std::tuple<int, std::vector<std::int32_t>> bestStrength{-1, {}};
    for (std::size_t a = 0; a < row; ++a)
        for (std::size_t b = a + 1; b < row; ++b)
            for (std::size_t c = b + 1; c < row; ++c) {
                std::vector<std::int32_t> hand{open[a], open[b], open[c]};
                auto strength = Strength(hand);
                // Strictly greater, so among equal hands the one opened earliest stays. Strength
                // sorts its own copy, leaving the hand in opening order.
                if (strength > bestStrength) {
                    bestStrength = std::move(strength);
                    best = std::move(hand);
                }
            }
    return best;
}

int OpponentPlay::Lane(int n, const std::array<int, 3>& playersUnits,
                       const std::array<int, 3>& ownUnits) const {
    // Deploys 0, 1, 2, 3 go to lanes 1, 2, 3, 1; n must not be negative.
    if (strength_ == OpponentStrength::Weak)
        return 1 + n % 3;
    // Meets the lane where the player has the most units over its own; on a
    // quiet field, the lane it holds least.
    int lane = 0;
    int most = 0;
    for (int i = 0; i < 3; ++i) {
        const int pressure =
            playersUnits[static_cast<std::size_t>(i)] - ownUnits[static_cast<std::size_t>(i)];
        // Player units {2, 3, 0} against own {0, 2, 0} give 2, 1, 0, so lane 1 is met; ties go to
        // the lower lane.
        if (pressure > most) {
            most = pressure;
            lane = i + 1;
        }
    }
    if (lane != 0)
        return lane;
    const auto fewest = std::min_element(ownUnits.begin(), ownUnits.end());
    return 1 + static_cast<int>(fewest - ownUnits.begin());
}

std::optional<int> OpponentPlay::SpellLane(const std::array<int, 3>& playersUnits) const {
    std::optional<int> lane;
    int most = 0;
    for (int i = 0; i < 3; ++i) {
        const int units = playersUnits[static_cast<std::size_t>(i)];
        if (units > most) {
            most = units;
            lane = i + 1;
            // With units {1, 4, 0} a weak opponent stops at lane 1, the others go on to lane 2.
            if (strength_ == OpponentStrength::Weak)
                break;
        }
    }
    return lane;
}

}  // namespace mavrel

/*
 * Turns three card indexes into cards, lets Hand sort them by rank, and classifies the result.
 * GetHandType is the entry point that checks its input; the static helpers below it rely on the
 * descending order that Hand sets up. The caller's list serves as both input and output. Matching
 * against bound characters works on card values, not on indexes.
 */
#include "core/HandEvaluator.h"

#include <algorithm>
#include <functional>

namespace mavrel {

namespace {

// Distinct indexes matter later: cards of equal rank then differ in suit, so a pair or trail
// cannot also be a flush.
bool IsValidSelection(const std::vector<std::int32_t>& indexes) {
    if (indexes.size() != 3)
        return false;
    for (std::int32_t i : indexes) {
        if (i < 1 || i > 52)
            return false;
    }
    return indexes[0] != indexes[1] && indexes[0] != indexes[2] && indexes[1] != indexes[2];
}

}  // namespace

Card HandEvaluator::getCardFromIndex(std::int32_t index) {
    // Index 13 gives suit 0 and remainder 0, the King; index 14 gives suit 1 and remainder 1, the
    // Ace of the next suit.
    auto suit = static_cast<Suit>((index - 1) / 13);
    std::int32_t r = index % 13;
    Rank rank = r == 1 ? Rank::Ace : r == 0 ? Rank::King : static_cast<Rank>(r - 2);
    return Card(rank, suit);
}

bool HandEvaluator::IsStraight(const Hand& hand) {
    const auto& c = hand.m_cards;
    if (c.size() != 3)
        return false;
    auto r0 = static_cast<int>(c[0].rank);
    auto r1 = static_cast<int>(c[1].rank);
    auto r2 = static_cast<int>(c[2].rank);
    // Needs the ranks high to low: 11, 10, 9 passes, while the same cards in rising order would
    // not.
    if (r0 - r1 == 1 && r1 - r2 == 1)
        return true;
    // The Ace also plays low, in Ace-Three-Two only.
    return c[0].rank == Rank::Ace && c[1].rank == Rank::Three && c[2].rank == Rank::Two;
}

HandType HandEvaluator::ReturnHandType(const Hand& hand) {
    const auto& c = hand.m_cards;
    if (c.size() != 3)
        return HandType::Nothing;
    bool flush = c[0].suit == c[1].suit && c[1].suit == c[2].suit;
    bool straight = IsStraight(hand);
    // Tested before the single cases, since either of them would otherwise claim this hand.
    if (flush && straight)
        return HandType::PureSequence;
    if (straight)
        return HandType::Sequence;
    if (flush)
        return HandType::Color;
    // Sorted by rank, so equal ranks are neighbours.
    int distinct = 1 + (c[0].rank != c[1].rank) + (c[1].rank != c[2].rank);
    // Ranks 8, 8, 5 count as 1 + 0 + 1 = 2, a pair; 9, 9, 9 count as 1.
    if (distinct == 1)
        return HandType::Trail;
    if (distinct == 2)
        return HandType::Pair;
    return HandType::HighCard;
}

HandType HandEvaluator::GetHandType(std::vector<std::int32_t>& cardIndexes) const {
    if (!IsValidSelection(cardIndexes))
        return HandType::Nothing;
    std::vector<Card> cards;
    cards.reserve(3);
    for (std::int32_t index : cardIndexes)
        cards.push_back(getCardFromIndex(index));
    Hand hand(std::move(cards));
    HandType type = ReturnHandType(hand);
    // From here the list holds values instead of indexes. Do not pass it in again: values 2 to 14
    // are also valid indexes and would be read as other cards.
    cardIndexes.clear();
    for (const Card& card : hand.m_cards) {
        cardIndexes.push_back(static_cast<std::int32_t>(card.rank) + 2);
    }
    return type;
}

std::vector<std::int32_t> HandEvaluator::BoundOrder(HandType type,
                                                    std::vector<std::int32_t> values) {
    std::stable_sort(values.begin(), values.end(), std::greater<>());
    if (type == HandType::Pair && values.size() == 3 && values[1] == values[2])
        values[0] = values[1];
    return values;
}

bool HandEvaluator::MatchesBound(const std::vector<std::int32_t>& bound,
                                 const std::vector<std::int32_t>& values) {
    // The size check keeps std::equal from reading past the end of values. A bound of 14, 13
    // matches 14, 13, 5, and an empty bound matches every hand.
    return bound.size() <= values.size() && std::equal(bound.begin(), bound.end(), values.begin());
}

}  // namespace mavrel

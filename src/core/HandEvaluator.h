#pragma once

#include "core/Card.h"
#include "core/Hand.h"
#include "core/HandType.h"

#include <cstdint>
#include <vector>

namespace mavrel {

// Classifies three chosen cards of the battle's card row. It only classifies:
// it never compares or ranks two hands.
class HandEvaluator {
public:
    // cardIndexes must hold exactly three distinct card indexes from 1 to 52.
    // On success the list is rewritten with the card values 2 (Two) to 14 (Ace),
    // highest first, because the battle screen looks up bound characters by
    // them. Any other list gives Nothing and is left as it was.
    HandType GetHandType(std::vector<std::int32_t>& cardIndexes) const;

    // The hand's values as characters bound to card values list theirs:
    // highest first, and a pair's value first whichever side the odd card is
    // on. Both the battle screen and the test server's echo choose by it.
    static std::vector<std::int32_t> BoundOrder(HandType type, std::vector<std::int32_t> values);
    // Whether a bound character's values (in bound order, possibly fewer
    // than three) open the hand's values in bound order.
    static bool MatchesBound(const std::vector<std::int32_t>& bound,
                             const std::vector<std::int32_t>& values);

    // Card index 1..52: suit = (index - 1) / 13; index % 13 == 1 is the Ace,
    // == 0 the King, otherwise rank r - 2.
    static Card getCardFromIndex(std::int32_t index);
    static HandType ReturnHandType(const Hand& hand);
    static bool IsStraight(const Hand& hand);
};

}  // namespace mavrel

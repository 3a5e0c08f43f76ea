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

    // Card index 1..52: suit = (index - 1) / 13; index % 13 == 1 is the Ace,
    // == 0 the King, otherwise rank r - 2.
    static Card getCardFromIndex(std::int32_t index);
    static HandType ReturnHandType(const Hand& hand);
    static bool IsStraight(const Hand& hand);
};

}  // namespace mavrel

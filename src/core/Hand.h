#pragma once

#include "core/Card.h"

#include <vector>

namespace mavrel {

// A hand's cards ordered by rank from high to low; cards of equal rank keep
// the order in which they were given.
class Hand {
public:
    explicit Hand(std::vector<Card> cards);

    std::vector<Card> m_cards;
};

}  // namespace mavrel

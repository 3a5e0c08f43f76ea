/*
 * Takes the cards by value and stable-sorts them, strictly greater rank first.
 */
#include "core/Hand.h"

#include <algorithm>

namespace mavrel {

Hand::Hand(std::vector<Card> cards) : m_cards(std::move(cards)) {
    std::stable_sort(m_cards.begin(), m_cards.end(),
                     [](const Card& a, const Card& b) { return a.rank > b.rank; });
}

}  // namespace mavrel

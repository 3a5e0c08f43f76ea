/*
 * Picks a character in two passes: the first finds a fallback by hand type alone, the second lets
 * characters bound to card values override it.
 */
#include "devserver/HandCharacter.h"

#include "core/HandEvaluator.h"

#include <algorithm>
#include <functional>

namespace mavrel {

std::int32_t HandCharacter(const std::vector<playerInfo>& characters,
                           std::vector<std::int32_t> cards) {
    // The type is read before the cards are moved into BoundOrder below.
    const HandType type = HandEvaluator().GetHandType(cards);
    if (type == HandType::Nothing)
        return 0;
    std::int32_t chosen = 0;
    for (const playerInfo& c : characters) {
        if (c.combination.empty() && c.handTypeAllowed == type) {
            chosen = c.elementId;
            break;
        }
    }
    const std::vector<std::int32_t> values = HandEvaluator::BoundOrder(type, std::move(cards));
    for (const playerInfo& c : characters) {
        if (c.combination.empty() || c.handTypeAllowed != type)
            continue;
        for (std::vector<std::int32_t> triple : c.combination) {
            std::sort(triple.begin(), triple.end(), std::greater<>());
            if (HandEvaluator::MatchesBound(triple, values)) {
                chosen = c.elementId;
                // Leaves this character's triples only; the outer loop goes on, so a later match
                // replaces this one.
                break;
            }
        }
    }
    return chosen;
}

}  // namespace mavrel

#pragma once

#include <string>

namespace mavrel {

// A card reward of an opened chest or an offer.
struct CardCharacter {
    std::string cardId;     // the character id in decimal
    std::string cardCount;  // how many cards
};

}  // namespace mavrel

#pragma once

#include <string>

namespace mavrel {

// One card reward: which card and how many of it, as the server wrote them.
struct CardCharacter {
    std::string cardId;
    std::string cardCount;
};

}  // namespace mavrel

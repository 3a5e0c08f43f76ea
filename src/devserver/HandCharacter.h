#pragma once

#include "records/playerInfo.h"

#include <cstdint>
#include <vector>

namespace mavrel {

// The character three cards of the battle's card row place, by the rule of
// the client's battle screen, so that the test server's echo names what the
// player saw on the token: the hand's type decides among the characters
// bound to no cards (the first of that type), then every character of that
// type bound to card values is tried in order and the last one matching
// wins. A bound triple lists card values (2 to 14, the Ace high), compared
// highest first with the hand's values, a pair's value first; a shorter
// list matches the hand's first values. 0 when no character fits or the
// cards are not three distinct card numbers from 1 to 52.
std::int32_t HandCharacter(const std::vector<playerInfo>& characters,
                           std::vector<std::int32_t> cards);

}  // namespace mavrel

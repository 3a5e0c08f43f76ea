#pragma once

#include "core/HandType.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class CharacterUIManager;

// One place of the deck: its hand type, the names of the objects that show
// it on the deck screen and in the card-class popup, and the hand's name as
// a player reads it.
struct DeckPlace {
    HandType hand;
    std::string_view defaultTile;
    std::string_view detailPanel;
    std::string_view title;
};

// The six places, strongest hand first; the deck grid, the collection's
// sections and the catalogue's lists all follow this order.
inline constexpr std::array<DeckPlace, 6> kDeckPlaces{{
    {HandType::Trail, "trailD", "trailDetail", "Trail"},
    {HandType::PureSequence, "pureSequenceD", "pureSequenceDetail", "Pure Sequence"},
    {HandType::Sequence, "sequenceD", "sequenceDetail", "Sequence"},
    {HandType::Color, "colourD", "colourDetail", "Color"},
    {HandType::Pair, "pairD", "pairDetail", "Pair"},
    {HandType::HighCard, "highCardD", "heighCardDetail", "High Card"},
}};

// Place index (0 to 5) of a hand type; -1 for Nothing or an unknown value.
int DeckPlaceOf(HandType hand);

// The catalogue's id list of a hand type; an empty list for Nothing.
const std::vector<int>& HandList(const CharacterUIManager& catalogue, HandType hand);

// A whole number from text the server sent, or 0 when it is none: one bad
// entry reads as 0 and never stops a screen being built.
long long WholeNumberOrZero(std::string_view text);

// The player's deck budget: the current user's allowance (21 before login).
int AmritAllowance();

// The player's arena as a whole number (1 before login, 0 when unreadable).
int PlayerArena();

// The signed-in player's gems (0 before login).
long long PlayerGems();

// The deck string of the current catalogue for the signed-in player: the own
// chat node, the separator, then the default ids; "" without a signed-in
// player, whose string could never be read back.
std::string DeckStringToSave(const CharacterUIManager& catalogue);

}  // namespace mavrel

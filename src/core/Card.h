#pragma once

#include <cstdint>

namespace mavrel {

enum class Suit : std::int32_t { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// Ordered from low to high; the Ace is high.
enum class Rank : std::int32_t {
    Two = 0,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace,
};

struct Card {
    Card(Rank r, Suit s) : suit(s), rank(r) {}

    Suit suit;
    Rank rank;
};

}  // namespace mavrel

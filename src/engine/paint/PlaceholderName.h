#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel::engine {

// What a picture's name says it shows, as the placeholders read it. Names
// are matched without regard to case, path separators or a picture file's
// extension:
// - cards: "card/N", "cards/N", "card_N", "cardN" with N the card number
//   1..52 (suit (N - 1) / 13 in the order clubs, diamonds, hearts, spades;
//   N % 13 is 1 for the Ace, 0 for the King); "card_QS", "card/10h",
//   "card_ace_of_spades"; "Card_Texture/C" for cell C of the card sheet
//   (card C - 12); "card", "card/0", "card/back" and the sheet's empty cell
//   give the card's back;
// - chests: any name with "chest" ("chestbox/goldbox", "golden_chest"), by
//   the type word it holds or a type number 1..8, open when it ends in
//   "open", greyed when it holds "lock";
// - XP bar fills: names with "xpbar" ("xpbar_full", "xpbar_notfull"), full
//   unless the name says "notfull" or "not_full";
// - close marks: a last part starting with "close" or "cross";
// - names with "gem", "coin" or "arena" (an arena's number is the last
//   number in its name);
// - element icons "element/N", "element_N", "elementicon/N";
// - characters: names with "character" or a "model" folder; the colour is
//   the element's when the last part is a number ("character/3"), else one
//   the name picks;
// - avatars: names with "avatar", "male" or "female" ("guest_avatar_3",
//   "default_player_avatar", "default male");
// - anything else is a tile labelled with the name's last part (a plain
//   tile for no name).
struct PlaceholderPicture {
    enum class Kind {
        Tile,
        Card,
        CardBack,
        Character,
        Element,
        Chest,
        Gem,
        Coin,
        XpBar,
        Cross,
        Arena,
        Avatar
    };
    enum class Suit { Clubs, Diamonds, Hearts, Spades };
    enum class Chest { Wooden, Crown, Silver, Gold, Magical, SuperMagical, Legendary, Offer };

    Kind kind = Kind::Tile;
    std::string rank;  // a card's rank as printed: "A", "2".."10", "J", "Q", "K"
    Suit suit = Suit::Clubs;
    Chest chest = Chest::Wooden;
    bool open = false;
    bool locked = false;
    bool full = false;        // an XP bar's fill
    int number = -1;          // the element, arena or avatar number, -1 without one
    std::uint32_t shade = 0;  // a palette place picked by the name, for names without a number
    bool female = false;
    std::string label;  // what a tile shows

    bool Red() const { return suit == Suit::Diamonds || suit == Suit::Hearts; }
    // The palette place of its colour: its number, else the name's pick.
    int Palette() const { return number >= 0 ? number : static_cast<int>(shade % 64); }
};

PlaceholderPicture ReadPictureName(std::string_view name);

// The fixed colour of element `element` (any integer; the palette repeats).
Color ElementColor(int element);

}  // namespace mavrel::engine

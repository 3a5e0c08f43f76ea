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
// - names with "trophy" or "trophies", "spell", "lock" (a locked slot),
//   "emptyslot" or "empty_slot";
// - anything else is a missing picture: a neutral frame, never captioned
//   with the name (a file's name is no word for a player).
struct PlaceholderPicture {
    enum class Kind {
        Frame,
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
        Avatar,
        Trophy,
        Spell,
        DeckTile,
        EmptySlot,
        LockedSlot,
        Emblem,
        House,
        Cards,
        Amrit,
        Video,
        Chat
    };
    enum class Suit { Clubs, Diamonds, Hearts, Spades };
    enum class Chest { Wooden, Crown, Silver, Gold, Magical, SuperMagical, Legendary, Offer };

    Kind kind = Kind::Frame;
    std::string rank;  // a card's rank as printed: "A", "2".."10", "J", "Q", "K"
    Suit suit = Suit::Clubs;
    Chest chest = Chest::Wooden;
    bool open = false;
    bool locked = false;
    bool full = false;  // an XP bar's fill
    int number = -1;    // the element, arena, avatar number or emblem's outcome, -1 without one
    std::uint32_t shade = 0;  // a palette place picked by the name, for names without a number
    bool female = false;
    // What is written on it: an avatar's player name (its initial is
    // drawn), a deck tile's character name, a spell's name (its initial).
    std::string caption;
    bool grey = false;  // drawn in greys, as under a grey-scale material

    friend bool operator==(const PlaceholderPicture&, const PlaceholderPicture&) = default;

    bool Red() const { return suit == Suit::Diamonds || suit == Suit::Hearts; }
    // The palette place of its colour: its number, else the name's pick.
    int Palette() const { return number >= 0 ? number : static_cast<int>(shade % 64); }
};

PlaceholderPicture ReadPictureName(std::string_view name);

// A picture without a name of its own, read from the name of the object that
// shows it ("OpponentImage" a player's avatar, "SpellImage" a spell,
// "CharacterImage" a unit (in a slot, "SavedSlot0/CharacterImage", a slot
// with no unit in it), "LockIcon" a locked slot, "ArenaImage" an arena,
// a slot's own picture ("SaveSlot") an empty slot ...); a name that says
// only that it is a picture ("Face", "Image", "Icon") is read through its
// parent's ("CrossButton/Face" a close mark). Nothing of the name is ever
// written on it; what no name tells is a neutral frame.
PlaceholderPicture ReadObjectName(std::string_view objectName, std::string_view parentName = {});

// The picture a screen described; ByName is read from `pictureName` when
// `named`, else from the object's names.
struct StandIn;
PlaceholderPicture ResolvePicture(const StandIn& standIn, std::string_view pictureName, bool named,
                                  std::string_view objectName, std::string_view parentName = {});

// The colour a player's avatar is painted in: its number's, else one its
// name picks, the same for the same name.
Color PlayerColor(const PlaceholderPicture& avatar);

// The fixed colour of element `element` (any integer; the palette repeats).
Color ElementColor(int element);

}  // namespace mavrel::engine

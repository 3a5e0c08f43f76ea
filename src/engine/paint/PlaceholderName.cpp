/*
 * Turns names and screen descriptions into PlaceholderPicture values that say what is to be
 * painted. ResolvePicture takes the kind a StandIn states and, for ByName, hands over to
 * ReadPictureName or ReadObjectName. ReadPictureName lowers the name, cuts it into path parts and
 * tries its rules in a fixed order, cards first, and the first match wins. ReadObjectName works
 * the same way on an object's name and passes some names on to ReadPictureName. What no rule
 * matches keeps the default Frame. No state is kept between calls.
 */
#include "engine/paint/PlaceholderName.h"

#include "engine/ui/StandIn.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace mavrel::engine {

namespace {

using Picture = PlaceholderPicture;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes from 0x80 up become where char is signed.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// substr stops at the end of the text, so a text shorter than `part` compares unequal instead of
// failing.
bool StartsWith(std::string_view text, std::string_view part) {
    return text.substr(0, part.size()) == part;
}

// The size test has to come first: with a shorter text the subtraction would wrap round and substr
// would throw.
bool EndsWith(std::string_view text, std::string_view part) {
    return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

// The name without a picture file's extension.
std::string_view WithoutExtension(std::string_view name) {
    for (std::string_view ext : {".png", ".jpg", ".jpeg", ".PNG", ".JPG", ".JPEG"}) {
        // At most one extension comes off: "a.png.png" becomes "a.png". The result is a view into
        // `name`, not a copy.
        if (EndsWith(name, ext))
            return name.substr(0, name.size() - ext.size());
    }
    return name;
}

// Cuts at both kinds of slash and drops empty parts, so "cards//7/" gives "cards" and "7". The
// parts are views into `name` and are valid only as long as its characters are.
std::vector<std::string_view> Segments(std::string_view name) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        // The loop runs one step past the last character to close the final part; the size test
        // comes first so that name[i] is not read there.
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            if (i > start)
                out.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// The whole text has to be a number: "12" gives 12, while "12b", an empty text or a value too
// large for int gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// The last run of digits in the text.
std::optional<int> LastNumber(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1])))
        --end;
    // `end` now stands just behind the last digit, so a tail without digits is ignored:
    // "arena_12_bg" gives 12.
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    // Runs longer than six digits count as no number, which keeps the value at 999999 or less,
    // well inside an int.
    if (start == end || end - start > 6)
        return std::nullopt;
    return WholeNumber(text.substr(start, end - start));
}

// The 32-bit FNV-1a hash; the unsigned multiplication wraps by design. The cast to unsigned char
// keeps the result the same whether char is signed or not, so a name gets the same shade on every
// platform.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::string_view TrimSeparators(std::string_view text) {
    while (!text.empty() && (text.front() == '_' || text.front() == '-' || text.front() == ' '))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '_' || text.back() == '-' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

std::string RankOfValue(int value) {  // 1 Ace .. 13 King
    switch (value) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(value);
    }
}

// Writes to `out` only when it returns true, so a caller can go on to other rules after a refusal.
bool CardOfNumber(int number, Picture& out) {
    if (number == 0 || number == -11) {
        out.kind = Picture::Kind::CardBack;
        return true;
    }
    if (number < 1 || number > 52)
        return false;
    out.kind = Picture::Kind::Card;
    // The cast relies on the order of Suit's values. Card 14 gives 13 / 13 = 1, Diamonds, and 14 %
    // 13 = 1, the Ace; card 13 gives 12 / 13 = 0, Clubs, and 13 % 13 = 0, read as the King.
    out.suit = static_cast<Picture::Suit>((number - 1) / 13);
    const int r = number % 13;
    out.rank = RankOfValue(r == 0 ? 13 : r);
    return true;
}

// "qs", "10h", "ace_of_spades", "king hearts": a rank, then a suit.
bool CardOfText(std::string_view token, Picture& out) {
    static constexpr std::array<std::pair<std::string_view, int>, 26> kRanks{{
        {"ace", 1},   {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},  {"six", 6},
        {"seven", 7}, {"eight", 8}, {"nine", 9},  {"ten", 10}, {"jack", 11}, {"queen", 12},
        {"king", 13}, {"10", 10},   {"a", 1},     {"2", 2},    {"3", 3},     {"4", 4},
        {"5", 5},     {"6", 6},     {"7", 7},     {"8", 8},    {"9", 9},     {"j", 11},
        {"q", 12},    {"k", 13},
    }};
    static constexpr std::array<std::pair<std::string_view, Picture::Suit>, 12> kSuits{{
        {"clubs", Picture::Suit::Clubs},
        {"club", Picture::Suit::Clubs},
        {"c", Picture::Suit::Clubs},
        {"diamonds", Picture::Suit::Diamonds},
        {"diamond", Picture::Suit::Diamonds},
        {"d", Picture::Suit::Diamonds},
        {"hearts", Picture::Suit::Hearts},
        {"heart", Picture::Suit::Hearts},
        {"h", Picture::Suit::Hearts},
        {"spades", Picture::Suit::Spades},
        {"spade", Picture::Suit::Spades},
        {"s", Picture::Suit::Spades},
    }};
    // A rank whose rest is no suit does not end the search, so a short rank may still match after
    // a long one has failed.
    for (const auto& [rankText, value] : kRanks) {
        if (!StartsWith(token, rankText))
            continue;
        // For "ace_of_spades" the rest goes from "_of_spades" to "of_spades", then "_spades" once
        // "of" is cut, and ends as "spades".
        std::string_view rest = TrimSeparators(token.substr(rankText.size()));
        if (StartsWith(rest, "of"))
            rest = TrimSeparators(rest.substr(2));
        for (const auto& [suitText, suit] : kSuits) {
            // The rest must equal a suit in full. This keeps words that merely begin with a rank
            // letter from being read as cards: "action" leaves "ction" after "a".
            if (rest == suitText) {
                out.kind = Picture::Kind::Card;
                out.rank = RankOfValue(value);
                out.suit = suit;
                return true;
            }
        }
    }
    return false;
}

bool CardToken(std::string_view token, Picture& out) {
    token = TrimSeparators(token);
    if (token.empty() || token == "back" || token == "empty") {
        out.kind = Picture::Kind::CardBack;
        return true;
    }
    // A whole number is settled here: 60 is refused by CardOfNumber and is not tried as text.
    if (const auto n = WholeNumber(token))
        return CardOfNumber(*n, out);
    return CardOfText(token, out);
}

// Looks at the last part and the folder before it. False means the name is no card, and
// ReadPictureName goes on with its other rules.
bool ReadCard(const std::vector<std::string_view>& parts, Picture& out) {
    if (parts.empty())
        return false;
    const std::string_view last = parts.back();
    const std::string_view before = parts.size() >= 2 ? parts[parts.size() - 2] : "";
    constexpr std::string_view kSheet = "card_texture";
    // A cell of the card sheet: cell 1 is the empty card, card c is cell c + 12.
    auto sheetCell = [&out](std::string_view cell) {
        const auto n = WholeNumber(TrimSeparators(cell));
        if (!n)
            return false;
        // Cell 13 is card 1, the Ace of Clubs, and cell 64 is card 52, the King of Spades. Cell 65
        // gives 53, which CardOfNumber refuses.
        return *n == 1 ? CardOfNumber(0, out) : CardOfNumber(*n - 12, out);
    };
    if (before == kSheet)
        return sheetCell(last);
    // Has to come before the "card" prefixes below, which "card_texture14" would match too; its
    // number is a cell, not a card.
    if (StartsWith(last, kSheet))
        return last.size() == kSheet.size() ? CardOfNumber(0, out)
                                            : sheetCell(last.substr(kSheet.size()));
    if (before == "card" || before == "cards")
        return CardToken(last, out);
    // The longer prefix goes first, or "cards_5" would leave "s_5" instead of "_5".
    for (std::string_view prefix : {"cards", "card"}) {
        if (StartsWith(last, prefix))
            return CardToken(last.substr(prefix.size()), out);
    }
    return false;
}

// Words are sought in the whole path, so a folder can name the type, but a number counts only in
// the last part.
Picture::Chest ChestType(std::string_view name, std::string_view last) {
    using C = Picture::Chest;
    static constexpr std::array<std::pair<std::string_view, C>, 10> kWords{{
        {"supermagical", C::SuperMagical},
        {"super_magical", C::SuperMagical},
        {"super magical", C::SuperMagical},
        {"legendary", C::Legendary},
        {"magic", C::Magical},
        {"gold", C::Gold},
        {"silver", C::Silver},
        {"crown", C::Crown},
        {"offer", C::Offer},
        {"wood", C::Wooden},
    }};
    // The first word found wins, so the order of the table matters: "supermagical" contains
    // "magic" and has to be tried before it.
    for (const auto& [word, type] : kWords) {
        if (Contains(name, word))
            return type;
    }
    // The chest type numbers: 1 wooden .. 8 offer.
    if (const auto n = LastNumber(last); n && *n >= 1 && *n <= 8)
        return static_cast<C>(*n - 1);
    return C::Wooden;
}

}  // namespace

PlaceholderPicture ReadPictureName(std::string_view name) {
    Picture out;
    const std::string lower = Lower(WithoutExtension(name));
    // The parts and `last` point into `lower`, which must therefore outlive them and stay
    // unchanged.
    const auto parts = Segments(lower);
    const std::string_view last = parts.empty() ? std::string_view() : parts.back();
    // Only the last part is hashed, so the same file name gets the same shade in any folder.
    out.shade = Hash(last);

    // A card is built in a picture of its own, so its shade stays 0 and different names of one
    // card compare equal: "card_QS" and "card/51" both give the Queen of Spades.
    Picture card;
    if (ReadCard(parts, card))
        return card;
    // Chests go before the words below, so "coin_chest" is a chest, and "lock" in a chest's name
    // greys it instead of making a locked slot.
    if (Contains(lower, "chest")) {
        out.kind = Picture::Kind::Chest;
        out.chest = ChestType(lower, last);
        out.open = EndsWith(last, "open");
        out.locked = Contains(lower, "lock");
        return out;
    }
    if (Contains(lower, "xpbar") || Contains(lower, "xp_bar")) {
        out.kind = Picture::Kind::XpBar;
        out.full = !Contains(lower, "notfull") && !Contains(lower, "not_full");
        return out;
    }
    if (StartsWith(last, "close") || StartsWith(last, "cross")) {
        out.kind = Picture::Kind::Cross;
        return out;
    }
    if (Contains(lower, "troph")) {
        out.kind = Picture::Kind::Trophy;
        return out;
    }
    if (Contains(lower, "gem")) {
        out.kind = Picture::Kind::Gem;
        return out;
    }
    if (Contains(lower, "coin")) {
        out.kind = Picture::Kind::Coin;
        return out;
    }
    if (Contains(lower, "arena")) {
        out.kind = Picture::Kind::Arena;
        out.number = LastNumber(lower).value_or(-1);
        return out;
    }
    for (std::string_view part : parts) {
        if (StartsWith(part, "element")) {
            out.kind = Picture::Kind::Element;
            out.number = LastNumber(lower).value_or(-1);
            return out;
        }
    }
    const bool modelFolder = parts.size() >= 2 && StartsWith(parts[parts.size() - 2], "model");
    if (Contains(lower, "character") || modelFolder) {
        out.kind = Picture::Kind::Character;
        // Unlike the arena and avatar rules, this takes a number only when it is the whole last
        // part: "character/3" gives 3, "character_3" gives -1 and is coloured by its shade.
        out.number = WholeNumber(last).value_or(-1);
        return out;
    }
    // "female" contains "male", so this one test lets both in and the flag below tells them apart.
    if (Contains(lower, "avatar") || Contains(lower, "male")) {
        out.kind = Picture::Kind::Avatar;
        out.number = LastNumber(last).value_or(-1);
        out.female = Contains(lower, "female");
        return out;
    }
    if (Contains(lower, "spell")) {
        out.kind = Picture::Kind::Spell;
        out.number = LastNumber(last).value_or(-1);
        return out;
    }
    if (Contains(lower, "lock")) {
        out.kind = Picture::Kind::LockedSlot;
        return out;
    }
    if (Contains(lower, "emptyslot") || Contains(lower, "empty_slot")) {
        out.kind = Picture::Kind::EmptySlot;
        return out;
    }
    return out;
}

PlaceholderPicture ReadObjectName(std::string_view objectName, std::string_view parentName) {
    std::string lower = Lower(objectName);
    // Names that only say "a picture" tell nothing of what it shows.
    static constexpr std::array<std::string_view, 9> kGeneric{
        "face", "image", "img", "icon", "picture", "pic", "sprite", "bg", "background"};
    // Only an exact match counts, and the parent is asked once: if its name is generic too, no
    // further one is looked up.
    for (std::string_view generic : kGeneric) {
        if (lower == generic) {
            lower = Lower(parentName);
            break;
        }
    }
    Picture out;
    // Taken after the swap above, so a generic object gets its shade from its parent's name.
    out.shade = Hash(lower);
    // Lines and plates that part or back a screen's rows show nothing.
    for (std::string_view word : {"divider", "devider", "separator", "line", "backdrop"}) {
        if (Contains(lower, word))
            return out;
    }
    // Where a player's picture stands.
    for (std::string_view word : {"avatar", "playerimage", "userimage", "opponentimage",
                                  "profilepic", "profileimage", "playerpic", "userpic"}) {
        if (Contains(lower, word)) {
            out.kind = Picture::Kind::Avatar;
            return out;
        }
    }
    if (Contains(lower, "character") || StartsWith(lower, "unit")) {
        // A slot's unit picture that was given no picture holds no unit.
        out.kind = Contains(Lower(parentName), "slot") ? Picture::Kind::EmptySlot
                                                       : Picture::Kind::Character;
        return out;
    }
    if (Contains(lower, "arena")) {
        out.kind = Picture::Kind::Arena;
        return out;
    }
    if (StartsWith(lower, "card") && !Contains(lower, "deck")) {
        out.kind = Picture::Kind::CardBack;
        return out;
    }
    if (Contains(lower, "chest") || Contains(lower, "gem") || Contains(lower, "coin") ||
        Contains(lower, "troph") || Contains(lower, "spell") || Contains(lower, "lock") ||
        Contains(lower, "emptyslot") || Contains(lower, "empty_slot") ||
        StartsWith(lower, "close") || StartsWith(lower, "cross")) {
        // ReadPictureName works out the details, such as a chest's type. Its shade is replaced by
        // the one from this object's full name.
        Picture named = ReadPictureName(lower);
        named.shade = out.shade;
        return named;
    }
    // A slot's own picture, with nothing else named in it, holds nothing.
    if (Contains(lower, "slot")) {
        out.kind = Picture::Kind::EmptySlot;
        return out;
    }
    return out;
}

PlaceholderPicture ResolvePicture(const StandIn& standIn, std::string_view pictureName, bool named,
                                  std::string_view objectName, std::string_view parentName) {
    using K = StandIn::Kind;
    Picture out;
    out.caption = standIn.caption;
    out.number = standIn.variant;
    out.shade = Hash(standIn.caption);
    // A kind without a case here would leave the picture at its default, Frame.
    switch (standIn.kind) {
        case K::ByName:
            // The answer comes from the names alone; the caption, variant and shade set above are
            // dropped.
            return named ? ReadPictureName(pictureName) : ReadObjectName(objectName, parentName);
        case K::Frame:
            out.kind = Picture::Kind::Frame;
            break;
        case K::Avatar:
            out.kind = Picture::Kind::Avatar;
            break;
        case K::Chest:
            out.kind = Picture::Kind::Chest;
            // Variants count from 1 and Chest from 0, so variant 4 is Gold; any variant outside
            // 1..8 is Wooden.
            out.chest = standIn.variant >= 1 && standIn.variant <= 8
                            ? static_cast<Picture::Chest>(standIn.variant - 1)
                            : Picture::Chest::Wooden;
            out.open = standIn.open;
            out.locked = standIn.locked;
            // The variant now lives in `chest`. Clearing the number makes variants 0 and 1, both
            // Wooden, compare equal when the rest matches.
            out.number = -1;
            break;
        case K::Coin:
            out.kind = Picture::Kind::Coin;
            break;
        case K::Gem:
            out.kind = Picture::Kind::Gem;
            break;
        case K::Trophy:
            out.kind = Picture::Kind::Trophy;
            break;
        case K::Unit:
            out.kind = Picture::Kind::Character;
            break;
        case K::Spell:
            out.kind = Picture::Kind::Spell;
            break;
        case K::DeckTile:
            out.kind = Picture::Kind::DeckTile;
            break;
        case K::EmptySlot:
            out.kind = Picture::Kind::EmptySlot;
            break;
        case K::LockedSlot:
            out.kind = Picture::Kind::LockedSlot;
            break;
        case K::Emblem:
            out.kind = Picture::Kind::Emblem;
            break;
        case K::House:
            out.kind = Picture::Kind::House;
            break;
        case K::Cards:
            out.kind = Picture::Kind::Cards;
            break;
        case K::Amrit:
            out.kind = Picture::Kind::Amrit;
            break;
        case K::Video:
            out.kind = Picture::Kind::Video;
            break;
        case K::Chat:
            out.kind = Picture::Kind::Chat;
            break;
    }
    return out;
}

Color PlayerColor(const PlaceholderPicture& avatar) {
    if (avatar.number >= 0)
        return ElementColor(avatar.number);
    if (!avatar.caption.empty())
        return ElementColor(static_cast<int>(Hash(avatar.caption) % 64));
    return avatar.female ? Color{0.85f, 0.55f, 0.70f, 1} : Color{0.45f, 0.60f, 0.80f, 1};
}

Color ElementColor(int element) {
    static constexpr std::array<Color, 8> kPalette{{
        {0.90f, 0.30f, 0.20f, 1},  // fire red
        {0.20f, 0.50f, 0.95f, 1},  // water blue
        {0.30f, 0.75f, 0.30f, 1},  // leaf green
        {0.95f, 0.82f, 0.25f, 1},  // sun yellow
        {0.65f, 0.35f, 0.85f, 1},  // violet
        {0.95f, 0.55f, 0.15f, 1},  // orange
        {0.20f, 0.80f, 0.80f, 1},  // cyan
        {0.95f, 0.45f, 0.70f, 1},  // pink
    }};
    const int n = static_cast<int>(kPalette.size());
    // The remainder of a negative number is negative or zero in C++, hence the added n: -1 gives
    // -1, then 7, pink. Element 9 gives 1, water blue.
    return kPalette[static_cast<std::size_t>(((element % n) + n) % n)];
}

}  // namespace mavrel::engine

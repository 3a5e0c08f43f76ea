/*
 * Checks how a name is read as a kind of picture and how that kind is painted as simple shapes.
 * ReadPictureName reads a picture's name, ReadObjectName reads a scene object's name together with
 * its parent's, and ResolvePicture puts what a StandIn states ahead of both. The parameterised
 * suites test the reading by tables of names. The drawing tests paint into a RecordingPainter and
 * examine its list of calls, with their kinds, rectangles, colours and texts, instead of pixels.
 */
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/PlaceholderShapes.h"
#include "engine/paint/Placeholders.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/StandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

using Kind = PlaceholderPicture::Kind;
using Suit = PlaceholderPicture::Suit;
using Chest = PlaceholderPicture::Chest;
using Call = RecordingPainter::Call;

// Off the origin and not square, so a drawing that ignored the position or swapped width and
// height would leave these bounds.
constexpr Rect kBounds{100, 200, 120, 160};

// Paints into a fresh painter and returns the calls by value, so the list outlives the painter and
// two drawings can be compared side by side.
std::vector<Call> Draw(std::string_view name, Rect bounds = kBounds, Color tint = Color::White()) {
    RecordingPainter painter;
    PaintPlaceholder(painter, name, bounds, tint);
    return painter.Calls();
}

// One row of the card table. Rank and suit are compared when kind is Card, so rows of other kinds
// leave them at their defaults.
struct NameCase {
    const char* name;
    Kind kind;
    const char* rank = "";
    Suit suit = Suit::Clubs;
};

class PlaceholderCardNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlaceholderCardNames, AreReadAsTheirCard) {
    const NameCase& c = GetParam();
    const PlaceholderPicture picture = ReadPictureName(c.name);
    EXPECT_EQ(picture.kind, c.kind) << c.name;
    if (c.kind == Kind::Card) {
        EXPECT_EQ(picture.rank, c.rank) << c.name;
        EXPECT_EQ(picture.suit, c.suit) << c.name;
    }
}

// Worked through: 27 is 2 * 13 + 1, the Ace of the third suit, hearts; 23 is 13 + 10, the ten of
// diamonds; 50 is 3 * 13 + 11, the Jack of spades. 53 runs past the 52 cards and becomes a frame,
// while 0 is a card back. The same number can mean two cards: card_13 is the King of clubs, but
// Card_Texture/13 is cell 13, hence card 1, the Ace.
INSTANTIATE_TEST_SUITE_P(
    Names, PlaceholderCardNames,
    ::testing::Values(
        // Card numbers: suits of thirteen, clubs first; 1 the Ace, 0 mod 13 the King.
        NameCase{"card/1", Kind::Card, "A", Suit::Clubs},
        NameCase{"Cards/27", Kind::Card, "A", Suit::Hearts},
        NameCase{"card_13", Kind::Card, "K", Suit::Clubs},
        NameCase{"card23", Kind::Card, "10", Suit::Diamonds},
        NameCase{"card/50.png", Kind::Card, "J", Suit::Spades},
        NameCase{"card/38", Kind::Card, "Q", Suit::Hearts},
        NameCase{"card_QS", Kind::Card, "Q", Suit::Spades},
        NameCase{"card/10h", Kind::Card, "10", Suit::Hearts},
        NameCase{"card_ace_of_spades", Kind::Card, "A", Suit::Spades},
        NameCase{"card-king-diamonds", Kind::Card, "K", Suit::Diamonds},
        // The card sheet's cells: card c is cell c + 12, cell 1 the empty card.
        NameCase{"Card_Texture/13", Kind::Card, "A", Suit::Clubs},
        NameCase{"Card_Texture/1", Kind::CardBack}, NameCase{"card/0", Kind::CardBack},
        NameCase{"card", Kind::CardBack}, NameCase{"card_back", Kind::CardBack},
        // Not cards.
        NameCase{"card/53", Kind::Frame}, NameCase{"cardDeck12", Kind::Frame},
        NameCase{"card_ZX", Kind::Frame}));

// number is compared in every row; -1 is what a name without a number must give.
struct OtherCase {
    const char* name;
    Kind kind;
    int number = -1;
};

class PlaceholderOtherNames : public ::testing::TestWithParam<OtherCase> {};

TEST_P(PlaceholderOtherNames, AreReadAsTheirKind) {
    const OtherCase& c = GetParam();
    const PlaceholderPicture picture = ReadPictureName(c.name);
    EXPECT_EQ(picture.kind, c.kind) << c.name;
    EXPECT_EQ(picture.number, c.number) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlaceholderOtherNames,
    ::testing::Values(OtherCase{"gems", Kind::Gem}, OtherCase{"GemIcon", Kind::Gem},
                      OtherCase{"coins", Kind::Coin}, OtherCase{"Arena/3.png", Kind::Arena, 3},
                      OtherCase{"Arena/1", Kind::Arena, 1},
                      OtherCase{"element/4", Kind::Element, 4},
                      OtherCase{"ElementIcon_12", Kind::Element, 12},
                      OtherCase{"CharacterSprites/character/Knight", Kind::Character},
                      OtherCase{"CharacterModels/Giant", Kind::Character},
                      OtherCase{"character/3", Kind::Character, 3},
                      OtherCase{"models/Dragon", Kind::Character},
                      OtherCase{"default_player_avatar", Kind::Avatar},
                      OtherCase{"guest_avatar_5", Kind::Avatar, 5},
                      OtherCase{"default male", Kind::Avatar}, OtherCase{"xpbar_full", Kind::XpBar},
                      OtherCase{"xpbar_notfull", Kind::XpBar}, OtherCase{"close", Kind::Cross},
                      OtherCase{"CrossButton", Kind::Cross}, OtherCase{"ClosedChest", Kind::Chest},
                      OtherCase{"DeckBorder/gold_frame", Kind::Frame}, OtherCase{"", Kind::Frame}));

// One row of the chest table; open and locked default to false, so a row states them when its name
// implies them.
struct ChestCase {
    const char* name;
    Chest type;
    bool open = false;
    bool locked = false;
};

class PlaceholderChestNames : public ::testing::TestWithParam<ChestCase> {};

TEST_P(PlaceholderChestNames, GiveTheChestsTypeAndState) {
    const ChestCase& c = GetParam();
    const PlaceholderPicture picture = ReadPictureName(c.name);
    // Ends the case on a wrong kind, since type, open and locked have a meaning for chests alone.
    ASSERT_EQ(picture.kind, Kind::Chest) << c.name;
    EXPECT_EQ(picture.chest, c.type) << c.name;
    EXPECT_EQ(picture.open, c.open) << c.name;
    EXPECT_EQ(picture.locked, c.locked) << c.name;
}

// Some names contain others: "supermagicalbox" holds "magicalbox" and "goldboxopen" holds
// "goldbox", so the longer reading has to win. "chest/3" gives its type by number, and
// "lockedChest", which names no type, comes out as Wooden with locked set.
INSTANTIATE_TEST_SUITE_P(Names, PlaceholderChestNames,
                         ::testing::Values(ChestCase{"chestbox/woodenbox", Chest::Wooden},
                                           ChestCase{"chestbox/crownbox.png", Chest::Crown},
                                           ChestCase{"chestbox/silverbox", Chest::Silver},
                                           ChestCase{"chestbox/goldbox", Chest::Gold},
                                           ChestCase{"chestbox/goldboxopen", Chest::Gold, true},
                                           ChestCase{"chestbox/magicalbox", Chest::Magical},
                                           ChestCase{"chestbox/supermagicalboxopen",
                                                     Chest::SuperMagical, true},
                                           ChestCase{"chestbox/legendarybox", Chest::Legendary},
                                           ChestCase{"chestbox/offerbox", Chest::Offer},
                                           ChestCase{"golden_chest", Chest::Gold},
                                           ChestCase{"super_magical_chest", Chest::SuperMagical},
                                           ChestCase{"magical_chest", Chest::Magical},
                                           ChestCase{"chest/3", Chest::Silver},
                                           ChestCase{"lockedChest", Chest::Wooden, false, true}));

// The limits are loose enough for different shades, yet no colour passes both tests: red needs r
// above 0.5, black needs it below 0.3.
bool IsRed(Color c) {
    return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f;
}
bool IsBlack(Color c) {
    return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f;
}

TEST(PlaceholderDrawing, ACardShowsItsRankInItsSuitsColourOnPaper) {
    struct Case {
        const char* name;
        const char* rank;
        bool red;
    };
    // The red flag follows from the card's number: 23 is the ten of diamonds and 37 is 26 + 11,
    // the Jack of hearts, both red, while 12 is the Queen of clubs.
    for (const Case& c :
         {Case{"card/1", "A", false}, Case{"card/27", "A", true}, Case{"card/23", "10", true},
          Case{"card_KS", "K", false}, Case{"card/37", "J", true}, Case{"card/12", "Q", false}}) {
        RecordingPainter painter;
        PaintPlaceholder(painter, c.name, kBounds, Color::White());
        ASSERT_FALSE(painter.Calls().empty()) << c.name;
        // The paper must be the first call, because later calls paint over earlier ones and a
        // rectangle of the full bounds would hide them.
        const Call& paper = painter.Calls().front();
        EXPECT_EQ(paper.kind, RecordingPainter::Kind::FillRect) << c.name;
        EXPECT_EQ(paper.rect, kBounds) << c.name;
        EXPECT_GT(paper.color.r, 0.9f) << c.name;
        const Call* rank = painter.FindText(c.rank);
        ASSERT_NE(rank, nullptr) << c.name;
        EXPECT_TRUE(c.red ? IsRed(rank->color) : IsBlack(rank->color)) << c.name;
        // The suit's pips share the rank's ink.
        const auto pips =
            std::count_if(painter.Calls().begin(), painter.Calls().end(), [&](const Call& call) {
                // Text is left out so that the rank, which has this colour by definition, does not
                // count as one of the pips.
                return call.kind != RecordingPainter::Kind::Text && call.color == rank->color;
            });
        EXPECT_GE(pips, 2) << c.name;
    }
}

TEST(PlaceholderDrawing, AnUnknownNameIsANeutralFrameWithNothingWrittenOnIt) {
    RecordingPainter frame;
    // The reference drawing: names that say nothing known must give the same number of calls as
    // this one.
    PaintPlaceholder(frame, "", kBounds, Color::White());
    for (const char* name : {"DeckBorder/gold_frame", "ui/ServerControlBtn.png", "Test"}) {
        RecordingPainter painter;
        PaintPlaceholder(painter, name, kBounds, Color::White());
        ASSERT_EQ(painter.Calls().size(), frame.Calls().size()) << name;
        EXPECT_EQ(painter.Calls().front().kind, RecordingPainter::Kind::FillRect) << name;
        EXPECT_EQ(painter.Calls().front().rect, kBounds) << name;
        // The gap between the strongest and the weakest channel is 0 for a pure grey; a limit of
        // 0.15 still lets a slightly warm or cool grey pass.
        for (const auto& call : painter.Calls()) {
            EXPECT_NE(call.kind, RecordingPainter::Kind::Text) << name;
            // Neither a "missing" magenta nor any strong colour: a grey frame.
            EXPECT_LT(std::max({call.color.r, call.color.g, call.color.b}) -
                          std::min({call.color.r, call.color.g, call.color.b}),
                      0.15f)
                << name;
        }
    }
}

// Six names of six different kinds for the grey style, among them ones that have a colour of their
// own in the normal style.
const char* const kEveryKindForStyles[] = {
    "character/3", "chestbox/goldboxopen", "gems", "xpbar_notfull", "close", "DeckBorder/x"};

TEST(PlaceholderDrawing, AnXpBarsFillShowsWhetherItIsFull) {
    EXPECT_TRUE(ReadPictureName("xpbar_full").full);
    // "notfull" ends in "full", so finding that word in the name is not enough to call the bar
    // full.
    EXPECT_FALSE(ReadPictureName("xpbar_notfull").full);
    RecordingPainter full;
    RecordingPainter filling;
    PaintPlaceholder(full, "xpbar_full", kBounds, Color::White());
    PaintPlaceholder(filling, "xpbar_notfull", kBounds, Color::White());
    ASSERT_FALSE(full.Calls().empty());
    ASSERT_FALSE(filling.Calls().empty());
    // Only the first call is compared, so the state has to show in the colour the drawing begins
    // with.
    EXPECT_NE(full.Calls().front().color, filling.Calls().front().color);
}

TEST(PlaceholderDrawing, AGreyStyleDrawsOnlyGreys) {
    for (const char* name : kEveryKindForStyles) {
        RecordingPainter painter;
        // The white tint leaves the colours as the style made them. A grey has three equal
        // channels, compared here to within float rounding.
        PaintPlaceholder(painter, name, kBounds, Color::White(), {.grey = true});
        ASSERT_FALSE(painter.Calls().empty()) << name;
        for (const auto& call : painter.Calls()) {
            EXPECT_FLOAT_EQ(call.color.r, call.color.g) << name;
            EXPECT_FLOAT_EQ(call.color.g, call.color.b) << name;
        }
    }
}

// One name of each kind.
const char* const kEveryKind[] = {
    "card/27",        "card/0",       "character/3", "element/2",  "chestbox/goldboxopen",
    "lockedChest",    "gems",         "coins",       "Arena/4",    "guest_avatar_2",
    "default female", "DeckBorder/x", "close",       "xpbar_full", "trophies",
    "spell/0",        "spell/1",      "spell/2",     "spell/3",    "lock",
    "emptyslot",
};

// Tells whether inner lies within outer, with half a unit allowed on each side for rounding. It
// judges the rectangle the painter recorded for a call, whatever the shape drawn.
bool Inside(Rect inner, Rect outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

TEST(PlaceholderDrawing, EveryKindStaysInsideItsBoundsAtAnySize) {
    // Besides the usual bounds come a wide strip and a narrow column. A shape sized by width alone
    // would burst the 90 high strip, and one sized by height alone the 24 wide column.
    for (Rect bounds : {kBounds, Rect{0, 0, 400, 90}, Rect{10, 10, 24, 300}}) {
        for (const char* name : kEveryKind) {
            const auto calls = Draw(name, bounds);
            // A drawing without calls would pass the loop below unnoticed, so a minimum is asked
            // for first.
            EXPECT_GE(calls.size(), 2u) << name;
            for (const Call& call : calls)
                EXPECT_TRUE(Inside(call.rect, bounds))
                    << name << " at " << bounds.width << "x" << bounds.height;
        }
    }
}

TEST(PlaceholderDrawing, TheTintMultipliesEveryColourAlphaToo) {
    // Four different factors, so a channel that is skipped or multiplied by its neighbour's factor
    // shows up.
    const Color tint{1.0f, 0.5f, 0.25f, 0.4f};
    for (const char* name : kEveryKind) {
        const auto plain = Draw(name);
        const auto tinted = Draw(name, kBounds, tint);
        // Call i of one drawing is compared with call i of the other, so the counts must agree
        // before the loop indexes both. The tint may change colours but not which calls are made
        // or where.
        ASSERT_EQ(plain.size(), tinted.size()) << name;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const Color p = plain[i].color, t = tinted[i].color;
            EXPECT_FLOAT_EQ(t.r, p.r * tint.r) << name << " call " << i;
            EXPECT_FLOAT_EQ(t.g, p.g * tint.g) << name << " call " << i;
            EXPECT_FLOAT_EQ(t.b, p.b * tint.b) << name << " call " << i;
            EXPECT_FLOAT_EQ(t.a, p.a * tint.a) << name << " call " << i;
            EXPECT_EQ(tinted[i].rect, plain[i].rect) << name << " call " << i;
        }
    }
}

TEST(PlaceholderDrawing, NothingIsDrawnIntoAnEmptyRectangle) {
    // Either dimension alone makes the rectangle empty: here the width is zero, and in the next
    // line the height is negative.
    EXPECT_TRUE(Draw("card/1", {5, 5, 0, 40}).empty());
    EXPECT_TRUE(Draw("gems", {5, 5, 40, -1}).empty());
}

// Tells whether some call has this very colour; a lighter or darker shade derived from it does not
// count.
bool Uses(const std::vector<Call>& calls, Color color) {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.color == color; });
}

TEST(PlaceholderDrawing, ChestsTakeTheColourOfTheirTypeAndOpenOnesLiftTheLid) {
    const auto gold = Draw("chestbox/goldbox");
    EXPECT_TRUE(Uses(gold, ChestColor(Chest::Gold)));
    EXPECT_FALSE(Uses(gold, ChestColor(Chest::Silver)));
    EXPECT_TRUE(Uses(Draw("chestbox/silverbox"), ChestColor(Chest::Silver)));
    // A win chest's id and the chest box of its type are one picture.
    const auto win = Draw("golden_chest");
    // The loop reads gold by win's index, so the sizes have to agree before it runs.
    ASSERT_EQ(win.size(), gold.size());
    for (std::size_t i = 0; i < win.size(); ++i)
        EXPECT_EQ(win[i].color, gold[i].color) << i;

    // Gives the smallest y among the filled rectangles, which is the highest edge because y grows
    // downwards. Other shapes are passed over, and a drawing without a filled rectangle would give
    // the starting value of 1e9.
    const auto topOf = [](const std::vector<Call>& calls) {
        float top = 1e9f;
        for (const Call& c : calls) {
            if (c.kind == RecordingPainter::Kind::FillRect)
                top = std::min(top, c.rect.y);
        }
        return top;
    };
    // The comparison is strict: the raised lid has to reach above the top of the closed chest, not
    // just level with it.
    EXPECT_LT(topOf(Draw("chestbox/goldboxopen")), topOf(gold));
    EXPECT_FALSE(Uses(Draw("lockedChest"), ChestColor(Chest::Wooden))) << "a locked chest is grey";
}

TEST(PlaceholderDrawing, CharactersAndElementIconsWearTheirElementsColour) {
    // The number at the end of the name picks the colour, so "character/2" and "element/2" must
    // both contain ElementColor(2).
    for (int element : {1, 2, 5}) {
        EXPECT_TRUE(Uses(Draw("character/" + std::to_string(element)), ElementColor(element)))
            << element;
        EXPECT_TRUE(Uses(Draw("element/" + std::to_string(element)), ElementColor(element)))
            << element;
    }
    EXPECT_NE(ElementColor(1), ElementColor(2));
    // A face by name keeps one colour wherever it is drawn.
    const auto knight = Draw("CharacterSprites/character/Knight");
    const auto again = Draw("CharacterSprites/character/Knight", {0, 0, 30, 30});
    // Both drawings must make the same calls whatever their size, as the loop compares colours by
    // position in the list.
    ASSERT_EQ(knight.size(), again.size());
    for (std::size_t i = 0; i < knight.size(); ++i)
        EXPECT_EQ(knight[i].color, again[i].color) << i;
}

TEST(PlaceholderDrawing, AnArenaIsLabelledWithItsNumber) {
    RecordingPainter painter;
    // The label is put together from the number that was read, so neither the slash nor the .png
    // ending may appear in it.
    PaintPlaceholder(painter, "Arena/4.png", {0, 0, 540, 300}, Color::White());
    EXPECT_NE(painter.FindText("Arena 4"), nullptr);
}

}  // namespace
}  // namespace mavrel::engine

namespace mavrel::engine {
namespace {

// Kind is the alias declared earlier: an unnamed namespace reopened in the same source file is the
// same namespace, so the names above remain visible here.
struct ObjectCase {
    const char* object;
    const char* parent;
    Kind kind;
};

class PlaceholderObjectNames : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(PlaceholderObjectNames, TellWhatAPictureWithoutANameShows) {
    const ObjectCase& c = GetParam();
    // Both names go into the failure message because the same object name can give different kinds
    // under different parents.
    EXPECT_EQ(ReadObjectName(c.object, c.parent).kind, c.kind) << c.parent << "/" << c.object;
}

// The parent can decide: CharacterImage is an empty slot under SavedSlot0 but a character under
// DetailPanel. A familiar word is not enough by itself, for DeviderSpell under SpellGrid stays a
// plain frame, as does a Face under ChatOpenButton.
INSTANTIATE_TEST_SUITE_P(
    Names, PlaceholderObjectNames,
    ::testing::Values(
        ObjectCase{"OpponentImage", "ScorePanel", Kind::Avatar},
        ObjectCase{"MyPlayerImage", "", Kind::Avatar}, ObjectCase{"ProfileImage", "", Kind::Avatar},
        ObjectCase{"SpellImage", "SpellSlot0", Kind::Spell},
        ObjectCase{"CharacterImage", "SavedSlot0", Kind::EmptySlot},
        ObjectCase{"CharacterImage", "DetailPanel", Kind::Character},
        ObjectCase{"LockedImg", "spellDeck19", Kind::LockedSlot},
        ObjectCase{"ArenaImage", "", Kind::Arena}, ObjectCase{"TrophyIcon", "", Kind::Trophy},
        ObjectCase{"ChestSlot", "", Kind::Chest}, ObjectCase{"SaveSlot", "", Kind::EmptySlot},
        // Names that only say "a picture" are read through the parent's.
        ObjectCase{"Face", "CrossButton", Kind::Cross}, ObjectCase{"Icon", "GemsButton", Kind::Gem},
        ObjectCase{"Face", "ChatOpenButton", Kind::Frame}, ObjectCase{"Backdrop", "", Kind::Frame},
        ObjectCase{"DeviderSpell", "SpellGrid", Kind::Frame},
        ObjectCase{"CommunityBadge", "", Kind::Frame}));

TEST(PlaceholderStandIns, WhatAScreenSaysOverridesEveryName) {
    StandIn avatar = StandIn::Avatar("guest_7");
    // The picture's name and the object's name both say chest, and the StandIn must still win with
    // an avatar.
    const PlaceholderPicture face = ResolvePicture(avatar, "chestbox/goldbox", true, "ChestImage");
    EXPECT_EQ(face.kind, Kind::Avatar);
    EXPECT_EQ(face.caption, "guest_7");
    // The first argument is the chest's type, 4 being Gold, and the second opens it. The object
    // name "Avatar" is overruled.
    const PlaceholderPicture chest = ResolvePicture(StandIn::Chest(4, true), "", false, "Avatar");
    EXPECT_EQ(chest.kind, Kind::Chest);
    EXPECT_EQ(chest.chest, Chest::Gold);
    EXPECT_TRUE(chest.open);
    // Left as ByName, the picture's name leads, then the object's.
    EXPECT_EQ(ResolvePicture({}, "gems", true, "OpponentImage").kind, Kind::Gem);
    // With the third argument false the object's name decides; with it true, just above, "gems"
    // beat the same object name.
    EXPECT_EQ(ResolvePicture({}, "", false, "OpponentImage").kind, Kind::Avatar);
}

TEST(PlaceholderStandIns, AnAvatarWritesItsPlayersInitialOnThePlayersColour) {
    // The names differ in how their first letter is found: one is lower case, one already upper
    // case, one has leading blanks and one starts with a letter of two bytes.
    for (const char* name : {"guest_7", "Zed", "  anna", "Émile"}) {
        RecordingPainter painter;
        // Takes a picture that is already resolved, so this path goes through StandIn and
        // ResolvePicture without reading a picture name.
        PaintPlaceholderShapes(painter, ResolvePicture(StandIn::Avatar(name), "", false, ""),
                               kBounds, Color::White());
        const std::string initial = InitialOf(name);
        ASSERT_NE(painter.FindText(initial), nullptr) << name;
        // The player's colour has to be the first call, as it is the ground the initial is then
        // written on.
        EXPECT_EQ(painter.Calls().front().color,
                  PlayerColor(ResolvePicture(StandIn::Avatar(name), "", false, "")))
            << name;
    }
    // The initial is a whole character, raised to upper case after leading blanks are skipped: "
    // anna" gives "A". "É" takes two bytes in UTF-8, so taking the first byte would give broken
    // text.
    EXPECT_EQ(InitialOf("guest_7"), "G");
    EXPECT_EQ(InitialOf("  anna"), "A");
    EXPECT_EQ(InitialOf("Émile"), "É");
    EXPECT_EQ(InitialOf(""), "?");
    // The same name, the same colour; the player's own colour where given.
    EXPECT_EQ(PlayerColor(ResolvePicture(StandIn::Avatar("Zed"), "", false, "")),
              PlayerColor(ResolvePicture(StandIn::Avatar("Zed"), "", false, "")));
    // The second argument overrides the colour worked out from the name, here with that of element
    // 2.
    EXPECT_EQ(PlayerColor(ResolvePicture(StandIn::Avatar("Zed", 2), "", false, "")),
              ElementColor(2));
}

TEST(PlaceholderStandIns, EachKindIsDrawnItsOwnWayAndNoneInTheMissingMagenta) {
    using K = StandIn::Kind;
    // Each entry has to look different from all the others, so an entry added here is tested
    // against the whole list. Within a kind, something else must make the difference: chests vary
    // by type and state, spells by number, emblems by result and avatars by name.
    const std::vector<StandIn> kinds{StandIn::Of(K::Frame),
                                     StandIn::Avatar("Ann"),
                                     StandIn::Avatar(""),
                                     StandIn::Chest(1),
                                     StandIn::Chest(4, true),
                                     StandIn::Chest(7, false, true),
                                     StandIn::Of(K::Coin),
                                     StandIn::Of(K::Gem),
                                     StandIn::Of(K::Trophy),
                                     StandIn::Of(K::Unit, {}, 1),
                                     StandIn::Of(K::Spell, {}, 0),
                                     StandIn::Of(K::Spell, {}, 1),
                                     StandIn::Of(K::Spell, {}, 2),
                                     StandIn::Of(K::Spell, {}, 3),
                                     StandIn::DeckTile("Knight", 3),
                                     StandIn::Of(K::EmptySlot),
                                     StandIn::Of(K::LockedSlot),
                                     StandIn::Emblem(StandIn::kWon),
                                     StandIn::Emblem(StandIn::kLost),
                                     StandIn::Emblem(StandIn::kDrawn),
                                     StandIn::Of(K::House),
                                     StandIn::Of(K::Cards),
                                     StandIn::Of(K::Amrit),
                                     StandIn::Of(K::Video),
                                     StandIn::Of(K::Chat)};
    // Holds the drawings seen so far. Each new one is compared with those before it, which covers
    // every pair once.
    std::vector<std::vector<Call>> drawn;
    for (const StandIn& s : kinds) {
        RecordingPainter painter;
        PaintPlaceholderShapes(painter, ResolvePicture(s, "", false, ""), kBounds, Color::White());
        ASSERT_FALSE(painter.Calls().empty());
        for (const Call& call : painter.Calls()) {
            EXPECT_TRUE(Inside(call.rect, kBounds));
            const Color c = call.color;
            // Counts as magenta when red and blue are both above 0.85 and green is below 0.25; a
            // purple with weaker red or blue passes.
            EXPECT_FALSE(c.r > 0.85f && c.b > 0.85f && c.g < 0.25f) << "magenta";
        }
        for (const auto& other : drawn) {
            // Two drawings are alike when they have equally many calls with the same kind and
            // colour at each place. This form of std::equal returns false for different lengths.
            // Rectangles and texts are not compared, so kinds that differ only in layout or
            // caption would fail here.
            const bool same = std::equal(other.begin(), other.end(), painter.Calls().begin(),
                                         painter.Calls().end(), [](const Call& a, const Call& b) {
                                             return a.kind == b.kind && a.color == b.color;
                                         });
            EXPECT_FALSE(same) << "two kinds drawn alike";
        }
        // Stored after the comparison, so that a drawing is not compared with itself.
        drawn.push_back(painter.Calls());
    }
    // A deck tile is captioned with its character's name; an empty slot
    // holds nothing opaque.
    RecordingPainter tile;
    // Made without the second argument used in the list above, so the caption must come from the
    // name alone.
    PaintPlaceholderShapes(tile, ResolvePicture(StandIn::DeckTile("Knight"), "", false, ""),
                           kBounds, Color::White());
    EXPECT_NE(tile.FindText("Knight"), nullptr);
    RecordingPainter empty;
    PaintPlaceholderShapes(empty, ResolvePicture(StandIn::Of(K::EmptySlot), "", false, ""), kBounds,
                           Color::White());
    // Painted with a white tint, so the alpha examined here is the drawing's own.
    for (const Call& call : empty.Calls())
        EXPECT_LT(call.color.a, 0.5f);
}

}  // namespace
}  // namespace mavrel::engine

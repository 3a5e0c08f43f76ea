#include "engine/paint/PlaceholderName.h"
#include "engine/paint/PlaceholderShapes.h"
#include "engine/paint/Placeholders.h"
#include "engine/testing/RecordingPainter.h"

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

constexpr Rect kBounds{100, 200, 120, 160};

std::vector<Call> Draw(std::string_view name, Rect bounds = kBounds, Color tint = Color::White()) {
    RecordingPainter painter;
    PaintPlaceholder(painter, name, bounds, tint);
    return painter.Calls();
}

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
        NameCase{"card/53", Kind::Tile}, NameCase{"cardDeck12", Kind::Tile},
        NameCase{"card_ZX", Kind::Tile}));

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
                      OtherCase{"DeckBorder/gold_frame", Kind::Tile}, OtherCase{"", Kind::Tile}));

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
    ASSERT_EQ(picture.kind, Kind::Chest) << c.name;
    EXPECT_EQ(picture.chest, c.type) << c.name;
    EXPECT_EQ(picture.open, c.open) << c.name;
    EXPECT_EQ(picture.locked, c.locked) << c.name;
}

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
    for (const Case& c :
         {Case{"card/1", "A", false}, Case{"card/27", "A", true}, Case{"card/23", "10", true},
          Case{"card_KS", "K", false}, Case{"card/37", "J", true}, Case{"card/12", "Q", false}}) {
        RecordingPainter painter;
        PaintPlaceholder(painter, c.name, kBounds, Color::White());
        ASSERT_FALSE(painter.Calls().empty()) << c.name;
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
                return call.kind != RecordingPainter::Kind::Text && call.color == rank->color;
            });
        EXPECT_GE(pips, 2) << c.name;
    }
}

TEST(PlaceholderDrawing, AnUnknownNameIsATileWithItsShortName) {
    struct Case {
        const char* name;
        const char* label;
    };
    for (const Case& c : {Case{"DeckBorder/gold_frame", "gold_frame"},
                          Case{"ui/ServerControlBtn.png", "ServerCont"}, Case{"", ""}}) {
        RecordingPainter painter;
        PaintPlaceholder(painter, c.name, kBounds, Color::White());
        ASSERT_FALSE(painter.Calls().empty()) << c.name;
        EXPECT_EQ(painter.Calls().front().kind, RecordingPainter::Kind::FillRect) << c.name;
        EXPECT_EQ(painter.Calls().front().rect, kBounds) << c.name;
        if (*c.label != '\0') {
            EXPECT_NE(painter.FindText(c.label), nullptr) << c.name;
        } else {
            for (const auto& call : painter.Calls())
                EXPECT_NE(call.kind, RecordingPainter::Kind::Text) << "nameless, so unwritten";
        }
    }
}

const char* const kEveryKindForStyles[] = {
    "character/3", "chestbox/goldboxopen", "gems", "xpbar_notfull", "close", "DeckBorder/x"};

TEST(PlaceholderDrawing, AnXpBarsFillShowsWhetherItIsFull) {
    EXPECT_TRUE(ReadPictureName("xpbar_full").full);
    EXPECT_FALSE(ReadPictureName("xpbar_notfull").full);
    RecordingPainter full;
    RecordingPainter filling;
    PaintPlaceholder(full, "xpbar_full", kBounds, Color::White());
    PaintPlaceholder(filling, "xpbar_notfull", kBounds, Color::White());
    ASSERT_FALSE(full.Calls().empty());
    ASSERT_FALSE(filling.Calls().empty());
    EXPECT_NE(full.Calls().front().color, filling.Calls().front().color);
}

TEST(PlaceholderDrawing, AGreyStyleDrawsOnlyGreysAndAnUnlabelledTileNoText) {
    for (const char* name : kEveryKindForStyles) {
        RecordingPainter painter;
        PaintPlaceholder(painter, name, kBounds, Color::White(), {.grey = true});
        ASSERT_FALSE(painter.Calls().empty()) << name;
        for (const auto& call : painter.Calls()) {
            EXPECT_FLOAT_EQ(call.color.r, call.color.g) << name;
            EXPECT_FLOAT_EQ(call.color.g, call.color.b) << name;
        }
    }
    RecordingPainter painter;
    PaintPlaceholder(painter, "FillImg", kBounds, Color::White(), {.labelled = false});
    ASSERT_FALSE(painter.Calls().empty());
    for (const auto& call : painter.Calls())
        EXPECT_NE(call.kind, RecordingPainter::Kind::Text);
}

// One name of each kind.
const char* const kEveryKind[] = {
    "card/27",        "card/0",       "character/3", "element/2",  "chestbox/goldboxopen",
    "lockedChest",    "gems",         "coins",       "Arena/4",    "guest_avatar_2",
    "default female", "DeckBorder/x", "close",       "xpbar_full",
};

bool Inside(Rect inner, Rect outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

TEST(PlaceholderDrawing, EveryKindStaysInsideItsBoundsAtAnySize) {
    for (Rect bounds : {kBounds, Rect{0, 0, 400, 90}, Rect{10, 10, 24, 300}}) {
        for (const char* name : kEveryKind) {
            const auto calls = Draw(name, bounds);
            EXPECT_GE(calls.size(), 2u) << name;
            for (const Call& call : calls)
                EXPECT_TRUE(Inside(call.rect, bounds))
                    << name << " at " << bounds.width << "x" << bounds.height;
        }
    }
}

TEST(PlaceholderDrawing, TheTintMultipliesEveryColourAlphaToo) {
    const Color tint{1.0f, 0.5f, 0.25f, 0.4f};
    for (const char* name : kEveryKind) {
        const auto plain = Draw(name);
        const auto tinted = Draw(name, kBounds, tint);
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
    EXPECT_TRUE(Draw("card/1", {5, 5, 0, 40}).empty());
    EXPECT_TRUE(Draw("gems", {5, 5, 40, -1}).empty());
}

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
    ASSERT_EQ(win.size(), gold.size());
    for (std::size_t i = 0; i < win.size(); ++i)
        EXPECT_EQ(win[i].color, gold[i].color) << i;

    const auto topOf = [](const std::vector<Call>& calls) {
        float top = 1e9f;
        for (const Call& c : calls) {
            if (c.kind == RecordingPainter::Kind::FillRect)
                top = std::min(top, c.rect.y);
        }
        return top;
    };
    EXPECT_LT(topOf(Draw("chestbox/goldboxopen")), topOf(gold));
    EXPECT_FALSE(Uses(Draw("lockedChest"), ChestColor(Chest::Wooden))) << "a locked chest is grey";
}

TEST(PlaceholderDrawing, CharactersAndElementIconsWearTheirElementsColour) {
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
    ASSERT_EQ(knight.size(), again.size());
    for (std::size_t i = 0; i < knight.size(); ++i)
        EXPECT_EQ(knight[i].color, again[i].color) << i;
}

TEST(PlaceholderDrawing, AnArenaIsLabelledWithItsNumber) {
    RecordingPainter painter;
    PaintPlaceholder(painter, "Arena/4.png", {0, 0, 540, 300}, Color::White());
    EXPECT_NE(painter.FindText("Arena 4"), nullptr);
}

}  // namespace
}  // namespace mavrel::engine

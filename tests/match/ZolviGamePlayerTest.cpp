/*
 * Checks the rules by which a player's record reads the server's texts and lists: prices, card
 * sequence, last card and saved characters. Prices are parsed into a list and read through a
 * cursor that each purchase moves on, while cards are ordered by their unlock tick and leave when
 * used. It also fixes what a copied player shares with its source, and that the gift picture
 * depends on the app controller. Apart from that last test, no global state is involved.
 */
#include "match/session/ZolviGamePlayer.h"

#include "app/MainApp.h"
#include "device/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// Returns a fresh record each time, so changes made in one case cannot reach the next.
ZolviGamePlayer Player() {
    return ZolviGamePlayer(std::make_shared<Friend>(Gender::Male, "P", "p", "p@chat.example"));
}

// Both price lists are fed the same text and stepped together, since spells and save slots must
// follow the same parsing rules with separate cursors.
TEST(ZolviGamePlayerTest, PriceCursorsWalkTheNumbersOfThePriceText) {
    struct Case {
        const char* name;
        const char* csv;
        std::vector<std::int32_t> prices;  // the current price after 0, 1, 2 ... purchases
    };
    // A cursor past the last price reads 0. In the third row 2147483648 is one above the largest
    // 32-bit value, so it is skipped like a piece that is no number and 8 follows 7.
    const Case cases[] = {
        {"pieces that are no number are skipped", "10,x,,30", {10, 30, 0}},
        {"empty text gives no price", "", {0}},
        {"signs and spaces around a number", " -5 ,+7,2147483648,8", {-5, 7, 8, 0}},
        {"a trailing comma", "4,", {4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto spell = Player();
        auto slot = Player();
        spell.setSpellPriceList(c.csv);
        slot.setSaveCharacterPrice(c.csv);
        for (auto expected : c.prices) {
            EXPECT_EQ(spell.GetCurrentSpellPrice(), expected);
            EXPECT_EQ(slot.GetCurrentSaveSlotPrice(), expected);
            spell.IncreaseSpellPriceListIndex();
            slot.IncreaseSaveCharSlotPriceListIndex();
        }
    }
}

// Setting a price text twice appends, so a caller that repeats the same text doubles the prices.
TEST(ZolviGamePlayerTest, APriceTextAddsToTheListItDoesNotReplaceIt) {
    auto p = Player();
    p.setSpellPriceList("1,2");
    p.setSpellPriceList("3");
    EXPECT_EQ(*p.SpellPriceList, (std::vector<std::int32_t>{1, 2, 3}));
}

// Each pair is a card and its tick, so 3 and 5 at tick 20 come before 7 at tick 90. Removing card
// 40, which is not held, changes nothing.
TEST(ZolviGamePlayerTest, CardsUnlockInTickOrderAndUsedCardsLeave) {
    auto p = Player();
    p.setCardSequence(
        std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 90}, {3, 20}, {5, 20}});
    EXPECT_EQ(p.CardsInUnlockOrder(), (std::vector<std::int32_t>{3, 5, 7}));
    p.RemoveUsedCardsFromSequenceList({5, 40});
    EXPECT_EQ(p.CardsInUnlockOrder(), (std::vector<std::int32_t>{3, 7}));
}

TEST(ZolviGamePlayerTest, LastCardIdAndLevelTexts) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // The starting value 99 separates the two odd cases: text that is no number stores 0, whereas
    // empty text leaves the old id in place.
    const Case cases[] = {{"1003", 1003}, {" 42 ", 42}, {"-7", -7}, {"abc", 0}, {"", 99}};
    for (const auto& c : cases) {
        auto p = Player();
        p.lastCardId = 99;
        p.setPlayerLastCharId(c.text);
        EXPECT_EQ(p.getPlayerLastCardId(), c.expected) << '"' << c.text << '"';
    }
    auto p = Player();
    EXPECT_EQ(p.getPlayerLevel(), "1");
    EXPECT_EQ(p.playerLevel, "1");
}

// The spell prices sit behind a pointer that both players hold, so 11 added through the copy shows
// up in the source. The slot prices and available spells are independent lists. The gift index is
// carried over, while score, blocked flag and private chat start afresh.
TEST(ZolviGamePlayerTest, ACopySharesOnlyTheSpellPrices) {
    auto source = Player();
    source.giftIndex = 4;
    source.FinalScore = 12;
    source.isBlocked = true;
    source.setSpellPriceList("10");
    source.setSaveCharacterPrice("20");
    source.setSpellAvailable({1});
    source.privateChatVector.emplace_back();
    auto copy = source.copy();
    copy->SpellPriceList->push_back(11);
    copy->SaveCharPriceList.push_back(21);
    copy->spellAvailable.push_back(2);
    EXPECT_EQ(*source.SpellPriceList, (std::vector<std::int32_t>{10, 11}));
    EXPECT_EQ(source.SaveCharPriceList, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(source.spellAvailable, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(copy->giftIndex, 4);
    EXPECT_EQ(copy->FinalScore, 0);
    EXPECT_FALSE(copy->isBlocked);
    EXPECT_TRUE(copy->privateChatVector.empty());
    EXPECT_EQ(copy->contact, source.contact);
}

// Only the first match is taken out: 4, 9, 4 becomes 9, 4, so a character saved twice keeps its
// second slot.
TEST(ZolviGamePlayerTest, ASavedCharacterHeldTwiceLeavesOnce) {
    auto p = Player();
    EXPECT_EQ(p.giftIndex, -1);
    p.setSavedCharacters({4, 9, 4});
    p.removeFromSavedCharList(4);
    EXPECT_EQ(p.savedCharacterList, (std::vector<std::int32_t>{9, 4}));
}

TEST(ZolviGamePlayerTest, TheGiftPictureComesFromTheControllerWhileOneExists) {
    auto p = Player();
    // The test needs to begin without a controller, as the null picture below depends on it.
    ASSERT_EQ(MainApp::m_mainApp, nullptr);
    EXPECT_EQ(p.getGiftBitmap(), nullptr);
    // Declared before the app that refers to it, so it is destroyed after the app.
    MemoryKeyValueStore chatIds;
    MainApp app(chatIds);
    MainApp::m_mainApp = &app;
    EXPECT_NE(p.getGiftBitmap(), nullptr);
    EXPECT_EQ(p.removeAllCardsFromHandSprite(), nullptr);
}

}  // namespace
}  // namespace mavrel

/*
 * Checks how spawn records and spell or element types are read from and written as text, one
 * conversion at a time.
 */
#include <gtest/gtest.h>

#include "records/ElementTypeText.h"
#include "records/PlayerSpawnInfo.h"

namespace mavrel {
namespace {

struct CardIndexCase {
    const char* text;
    bool accepted;
    std::vector<std::int32_t> list;
};

// Text after the first semicolon is ignored, and blanks around a number are allowed. One bad or
// empty piece rejects the whole text, even when the pieces before it were fine.
TEST(PlayerSpawnInfo, CardIndexTextKeepsTheOldListWhenAPieceIsNotANumber) {
    const CardIndexCase cases[] = {
        {"4,7,9;1,2,3", true, {4, 7, 9}},
        {"4,7,9", true, {4, 7, 9}},
        {" 12 , -3", true, {12, -3}},
        {"4,,9", false, {8}},
        {"4,x,9", false, {8}},
        {"", false, {8}},
    };
    for (const CardIndexCase& c : cases) {
        PlayerSpawnInfo info;
        // Starting from 8 shows that a refused text neither clears the list nor leaves 4 behind.
        info.cardIndex = {8};
        EXPECT_EQ(info.SetCardIndexList(c.text), c.accepted) << c.text;
        EXPECT_EQ(info.cardIndex, c.list) << c.text;
    }
}

TEST(PlayerSpawnInfo, StartsEmpty) {
    PlayerSpawnInfo info;
    EXPECT_TRUE(info.cardIndex.empty());
    EXPECT_FALSE(info.cardSelected.has_value());
    EXPECT_EQ(info.spellType, SpellType::none);
    EXPECT_EQ(info.elementType, ElementType::character);
}

TEST(WireTexts, SpellAndElementTypes) {
    EXPECT_EQ(SpellTypeWireText(SpellType::freeze), "FREEZE");
    // A value printed as digits reads back to the same value, while an unknown word gives nullopt.
    EXPECT_EQ(SpellTypeWireText(static_cast<SpellType>(20)), "20");
    EXPECT_EQ(SpellTypeFromWireText("SPEED_UP"), SpellType::speed_up);
    EXPECT_EQ(SpellTypeFromWireText("20"), static_cast<SpellType>(20));
    EXPECT_EQ(SpellTypeFromWireText("BLAST"), std::nullopt);
    EXPECT_EQ(ElementTypeWireText(ElementType::spell), "SPELL");
    EXPECT_EQ(ElementTypeFromWireText("CHARACTER"), ElementType::character);
    EXPECT_EQ(ElementTypeFromWireText("x"), std::nullopt);
}

}  // namespace
}  // namespace mavrel

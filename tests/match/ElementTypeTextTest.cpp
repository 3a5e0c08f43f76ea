/*
 * Checks that both element types turn into upper-case wire text and back, and that a lower-case
 * text gives no value instead of a loose match.
 */
#include <gtest/gtest.h>

#include "records/ElementTypeText.h"

namespace mavrel {
namespace {

TEST(ElementTypeText, RoundTripsAndRefusesOtherTexts) {
    EXPECT_EQ(ElementTypeWireText(ElementType::spell), "SPELL");
    EXPECT_EQ(ElementTypeWireText(ElementType::character), "CHARACTER");
    EXPECT_EQ(ElementTypeFromWireText("CHARACTER"), ElementType::character);
    EXPECT_EQ(ElementTypeFromWireText("SPELL"), ElementType::spell);
    EXPECT_EQ(ElementTypeFromWireText("spell"), std::nullopt);
}

}  // namespace
}  // namespace mavrel

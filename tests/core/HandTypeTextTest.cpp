#include "core/HandType.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// What the screens write for a hand the server names: a player's words, never
// the record's identifier.
TEST(HandTypeTextTest, ARecordNameIsWrittenInPlayersWords) {
    const struct {
        std::string_view name;
        std::string_view shown;
    } cases[] = {
        {"HighCard", "High Card"},
        {"Pair", "Pair"},
        {"Color", "Color"},
        {"Sequence", "Sequence"},
        {"PureSequence", "Pure Sequence"},
        {"Trail", "Trail"},
        {"Wild", "Wild"},  // no hand's name: as it came
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandTextOfName(c.name), c.shown) << c.name;
    EXPECT_EQ(HandTypeText(HandType::Nothing), "");
}

}  // namespace
}  // namespace mavrel

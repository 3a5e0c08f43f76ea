// The test server's opponent casts a spell only where the player's units
// stand: a weak one on the first lane it sees them on, a stronger one where
// most of them stand.
#include "devserver/OpponentPlay.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace mavrel {
namespace {

TEST(OpponentSpellLaneTest, TheLaneFollowsThePlayersUnitsAndTheStrength) {
    struct Case {
        OpponentStrength strength;
        std::array<int, 3> players;
        std::optional<int> lane;
    };
    const Case cases[] = {
        {OpponentStrength::Weak, {0, 0, 0}, std::nullopt},
        {OpponentStrength::Strong, {0, 0, 0}, std::nullopt},
        {OpponentStrength::Weak, {0, 1, 3}, 2},
        {OpponentStrength::Normal, {0, 1, 3}, 3},
        {OpponentStrength::Strong, {2, 1, 2}, 1},
        {OpponentStrength::Strong, {1, 4, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.strength));
        SCOPED_TRACE(std::to_string(c.players[0]) + "," + std::to_string(c.players[1]) + "," +
                     std::to_string(c.players[2]));
        EXPECT_EQ(OpponentPlay(c.strength).SpellLane(c.players), c.lane);
    }
}

}  // namespace
}  // namespace mavrel

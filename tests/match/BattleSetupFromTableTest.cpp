/*
 * Checks how a game table is turned into the setup a battle starts from. Seat and Table build a
 * two-seat table, and the conversion is given a predicate that says which seat's id is the local
 * player's; the tests vary that predicate and compare the two sides, the camera angle and the
 * tuning values.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/battle/BattleSetupFromTable.h"

namespace mavrel {
namespace {

SeatInfoStruct Seat(std::int32_t index, const char* jid, std::int32_t angle, std::int32_t score,
                    std::int32_t elementId) {
    SeatInfoStruct s;
    s.m_index = index;
    s.m_playerJid = jid;
    s.cameraAngle = angle;
    s.score = score;
    // The same id goes into the saved list and the available list, so one number identifies the
    // seat's units in both.
    s.savedCharactersList = {elementId};
    playerInfo unit;
    unit.elementId = elementId;
    s.allAvailableCharacterList = {unit};
    return s;
}

ZolviGameTableInfoStruct Table() {
    ZolviGameTableInfoStruct t;
    // These tuning values all differ from one another, so a field copied into the wrong place is
    // caught.
    t.deltaTime = 100;
    t.startDT = 7;
    t.allowedScoreDiffForGameOver = 60;
    t.fight_distance = 120;
    t.sync_time_for_delay = 50;
    t.max_simulation_time_diff = 30;
    t.allowed_dt_diff = 5;
    t.m_seats = {Seat(0, "me@127.0.0.1/a", 0, 3, 101), Seat(1, "bot@127.0.0.1/b", 180, 4, 102)};
    PlayerSpawnInfo placed;
    placed.cardId = "1001";
    t.characterList = {placed};
    return t;
}

// Either seat can be the local player's: the sides and my seat's camera
// angle follow the seat, not its place in the list.
TEST(BattleSetupFromTableTest, SidesFollowTheLocalPlayersSeat) {
    struct Case {
        const char* mine;
        const char* myId;
        std::int32_t myIndex, myScore, myUnit, theirUnit, angle;
    } cases[] = {
        {"me@127.0.0.1/a", "me@127.0.0.1/a", 0, 3, 101, 102, 0},
        {"bot@127.0.0.1/b", "bot@127.0.0.1/b", 1, 4, 102, 101, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine);
        // The table is the same in both runs and only the predicate changes, so the second run
        // must put seat 1 in me, with score 4 and angle 180.
        const BattleSetup s =
            BattleSetupFromTable(Table(), [&](const std::string& jid) { return jid == c.mine; });
        EXPECT_EQ(s.me.playerId, c.myId);
        EXPECT_EQ(s.me.m_index, c.myIndex);
        EXPECT_EQ(s.me.score, c.myScore);
        ASSERT_NE(s.me.getPlayerInfoOfType(c.myUnit), nullptr);
        // A lookup for the other side's unit gives null, which shows that the sides are not mixed.
        EXPECT_EQ(s.me.getPlayerInfoOfType(c.theirUnit), nullptr);
        ASSERT_NE(s.opponent.getPlayerInfoOfType(c.theirUnit), nullptr);
        EXPECT_EQ(s.me.savedCharacterList, std::vector<std::int32_t>{c.myUnit});
        EXPECT_EQ(s.cameraAngle, c.angle);
    }
}

TEST(BattleSetupFromTableTest, TakesTheTablesTickAndTuning) {
    const BattleSetup s = BattleSetupFromTable(Table(), [](const std::string&) { return false; });
    EXPECT_EQ(s.deltaTime, 100);
    EXPECT_EQ(s.startDT, 7);
    EXPECT_EQ(s.allowedScoreDiffForGameOver, 60);
    EXPECT_EQ(s.fight_distance, 120);
    EXPECT_EQ(s.sync_time_for_delay, 50);
    EXPECT_EQ(s.max_simulation_time_diff, 30);
    EXPECT_EQ(s.allowed_dt_diff, 5);
    ASSERT_EQ(s.characterList.size(), 1u);
    EXPECT_EQ(s.characterList[0].cardId, "1001");
    EXPECT_EQ(s.cameraAngle, 0);  // no seat is mine
}

}  // namespace
}  // namespace mavrel

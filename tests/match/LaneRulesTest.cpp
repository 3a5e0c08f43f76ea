/*
 * Checks the lane battle's rules over runs of one to four ticks: who fights, who walks on, what a
 * dying unit releases, and when the battle ends. The table-driven tests start a battle from
 * RulesTable, set units down on the lanes and only then call RunToTick, so a result depends on
 * nothing but the placed units and the ticks run. Each side's distances count from its own end of
 * the lane, so opponents close in as both numbers grow. The id and geometry tests pin down the
 * numbering that the expected minion ids and buildings rest on.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace mavrel::battletest {
namespace {

struct LaneCase {
    const char* name;
    std::vector<PlayerSpawnInfo> placed;
    int runTo;
    // Id, distance and health of units once runTo has been simulated; a case lists just the units
    // it cares about.
    std::vector<Expect> expect;
    // Ids that must not exist after the run, used to show that a death released no minions.
    std::vector<const char*> absent;
};

// Element 1 walks 60 a tick and hits for 5; element 2 (health 1) releases
// two of element 5 when it dies; element 3 stands still. Element 7 releases
// two of element 8, whose definition names minions of its own.
BattleSetup RulesTable() {
    std::vector<playerInfo> defs{
        Unit(1, "walker", 100, 5, 60, 1),       Unit(2, "parent", 1, 5, 100, 1, 5, 2),
        Unit(3, "post", 100, 5, 0, 1),          Unit(5, "imp", 20, 5, 200, 1),
        Unit(7, "chainer", 1, 5, 100, 1, 8, 2), Unit(8, "brittle", 1, 5, 200, 1, 5, 2)};
    // Both sides get the same definitions, so a case can give any element to either player.
    return Table(defs, defs);
}

// The named gaps are 9379 minus both distances: 9379 - 4200 - 4190 = 989 fights, while 9379 - 4200
// - 4178 = 1001 lets both walkers take their 60. A fighter loses 5 a tick to its opponent, hence
// 95 after one. A minion's id is its parent's plus 100 times its building, so 1001 releases 1401
// at building 4 and 1501 at building 5.
const LaneCase kCases[] = {
    {"equal gaps: the smaller opponent id fights, 1002 before 1010",
     {Placed("me", "1", 3, 1, 4000, 100), Placed("opp", "1010", 3, 4, 4400, 100),
      Placed("opp", "1002", 3, 4, 4400, 100)},
     1,
     {{"1002", 4400, 95}, {"1010", 4400, 100}, {"1", 4000, 95}},
     {}},
    {"a gap of 989 fights",
     {Placed("me", "1", 1, 1, 4200, 100), Placed("opp", "1001", 1, 4, 4190, 100)},
     1,
     {{"1", 4200, 95}, {"1001", 4190, 95}},
     {}},
    {"a gap of 1001 walks on",
     {Placed("me", "1", 1, 1, 4200, 100), Placed("opp", "1001", 1, 4, 4178, 100)},
     1,
     {{"1", 4260, 100}, {"1001", 4238, 100}},
     {}},
    {"a unit at 3000 behind its fighter at 3050 stays",
     {Placed("me", "1", 1, 1, 3050, 100), Placed("me", "2", 1, 1, 3000, 100),
      Placed("opp", "1001", 3, 4, 5400, 100)},
     1,
     {{"2", 3000, 100}, {"1", 3050, 95}},
     {}},
    {"a unit at 2980 behind its fighter at 3050 walks to 3040",
     {Placed("me", "1", 1, 1, 3050, 100), Placed("me", "2", 1, 1, 2980, 100),
      Placed("opp", "1001", 3, 4, 5400, 100)},
     1,
     {{"2", 3040, 100}},
     {}},
    {"a unit killed in a fight at 5000 releases its minions, the first at 5000",
     {Placed("me", "1", 3, 1, 3400, 100), Placed("opp", "1001", 2, 4, 5000, 1)},
     1,
     {{"1001", 5000, 0}, {"1401", 5000, 20}, {"1501", 0, 20}},
     {}},
    {"released minions act from the second tick after the death",
     {Placed("me", "1", 3, 1, 3400, 100), Placed("opp", "1001", 2, 4, 5000, 1)},
     3,
     {{"1401", 5000, 15}, {"1501", 200, 20}},
     {}},
    {"a unit that reaches the end of its lane releases no minions",
     {Placed("opp", "1001", 2, 4, 9300, 1)},
     1,
     {{"1001", 9400, 0}},
     {"1401", "1501"}},
    // Its minions would take 1401 + 100 × building: 1501 is its sibling's.
    {"a minion killed in a fight releases none of its own",
     {Placed("me", "1", 3, 1, 3400, 100), Placed("opp", "1001", 7, 4, 5000, 1)},
     4,
     {{"1401", 5000, 0}, {"1501", 400, 1}},
     {"1801", "1901"}},
};

// The plain TEST further down shares this name but not the fixture, so it runs once and not per
// case.
class LaneRules : public ::testing::TestWithParam<LaneCase> {};

TEST_P(LaneRules, PairsWalksAndReleases) {
    const LaneCase& c = GetParam();
    auto started = StartBattle(RulesTable());
    LaneBattle& battle = *started;
    // Placing units directly lets a case begin in mid-lane at any health, with no ticks spent on
    // walking there.
    battle.setPlayerAccordingToTable(c.placed, {});
    battle.RunToTick(c.runTo);
    for (const Expect& e : c.expect) {
        const Character* unit = ExpectUnit(battle, e);
        if (unit == nullptr) {
            continue;
        }
    }
    for (const char* id : c.absent) {
        EXPECT_EQ(battle.FindUnit(id), nullptr) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Lanes, LaneRules, ::testing::ValuesIn(kCases), CaseName());

TEST(LaneRules, MinionsCarryTheirOwnIdsAndRecordNoDeadCard) {
    auto started = StartBattle(RulesTable());
    LaneBattle& battle = *started;
    battle.setPlayerAccordingToTable(
        {Placed("me", "1", 3, 1, 3400, 100), Placed("opp", "1001", 2, 4, 5000, 1)}, {});
    battle.RunToTick(3);
    const Character& minion = *battle.FindUnit("1401");
    EXPECT_TRUE(minion.isSpawnFromSpecialCharacter);
    // The parent dies at tick 1 and its minions start at tick 2, so their first step or hit shows
    // at tick 3.
    EXPECT_EQ(minion.StartReadyStateTime, 2);
    EXPECT_EQ(minion.buildingId, 4);
    EXPECT_EQ(battle.FindUnit("1501")->buildingId, 5);
    EXPECT_EQ(battle.opponent().DeadCharacterId, std::vector<std::string>{"1001"});
    // The two minions are not the opponent's cards; the dead parent is.
    EXPECT_EQ(battle.getTotalOpponentCardPlaced(), 1);
}

TEST(CardIds, CountersSeatsAndMinions) {
    // The second seat's cards are offset by 1000, which keeps both players' ids apart in one
    // battle: 1000 + 5 gives 1005.
    EXPECT_EQ(LaneBattle::setUniqueCardId(5, 1), "1005");
    EXPECT_EQ(LaneBattle::setUniqueCardId(1, 0), "1");
    LaneBattle battle(LaneBattle::Services{});
    battle.ApplyTable(RulesTable());
    // The flag picks the side whose numbering applies. Minions sit at least 100 above their parent
    // card: 1005 + 5 × 100 = 1505 for the opponent, 5 + 100 = 105 for me.
    EXPECT_TRUE(battle.isSpecialCharacter("1505", false));
    EXPECT_FALSE(battle.isSpecialCharacter("1005", false));
    EXPECT_FALSE(battle.isSpecialCharacter("17", true));
    EXPECT_TRUE(battle.isSpecialCharacter("105", true));
    // An id that is not a number is simply no minion.
    EXPECT_FALSE(battle.isSpecialCharacter("x", true));
}

TEST(Geometry, LanesOppositesAndNextBuildings) {
    // Indexed by building id: 1 to 3 are one side's lanes and 4 to 6 the other's, while 0 and 7
    // lie outside and give 0.
    const int lane[] = {0, 1, 2, 3, 1, 2, 3, 0};
    const int opposite[] = {0, 4, 5, 6, 1, 2, 3, 0};
    // The next building wraps within its own side, 3 to 1 and 6 to 4. It also explains the second
    // minion: a parent from building 4 sends it to 5.
    const int next[] = {1, 2, 3, 1, 5, 6, 4};
    for (int b = 0; b <= 7; ++b) {
        EXPECT_EQ(BattleGeometry::getLaneIdFromBuidlingId(b), lane[b]) << b;
        EXPECT_EQ(BattleGeometry::getOppositeBuildingId(b), opposite[b]) << b;
    }
    for (int b = 0; b <= 6; ++b) {
        EXPECT_EQ(BattleGeometry::getNextBuildingId(b), next[b]) << b;
    }
}

struct EndCase {
    const char* name;
    std::int32_t myScore;
    // Smallest lead that ends the battle; 0 stands for the default of 50.
    std::int32_t limit;
    std::int32_t myDeadCount;
    // Characters still held in reserve; a single one keeps a side with 17 used cards in the
    // battle.
    std::vector<std::int32_t> mySaved;
    bool unitAlive;
    GameState after;
};

const EndCase kEndCases[] = {
    {"a lead of 50 ends the battle at a limit of 50", 50, 50, 0, {}, true, GameState::RESULT},
    {"a lead of 49 does not", 49, 50, 0, {}, true, GameState::RUNNING},
    {"a limit of 0 means 50: 49 goes on", 49, 0, 0, {}, true, GameState::RUNNING},
    {"a limit of 0 means 50: 50 ends", 50, 0, 0, {}, true, GameState::RESULT},
    {"17 cards used, nothing alive, nothing saved: spent at an equal score",
     0,
     50,
     17,
     {},
     false,
     GameState::RESULT},
    {"17 cards used but a saved character held", 0, 50, 17, {3}, false, GameState::RUNNING},
    {"17 cards used but a unit alive", 0, 50, 17, {}, true, GameState::RUNNING},
    {"16 cards used, nothing alive", 0, 50, 16, {}, false, GameState::RUNNING},
};

class EndOfBattle : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfBattle, EndsExactlyWhenASideIsSpentOrTheLeadIsReached) {
    const EndCase& c = GetParam();
    BattleSetup table = RulesTable();
    table.me.score = c.myScore;
    table.allowedScoreDiffForGameOver = c.limit;
    table.me.deadCharCount = c.myDeadCount;
    table.me.savedCharacterList = c.mySaved;
    RecordingUploader uploader;
    auto started = StartBattle(table, &uploader);
    LaneBattle& battle = *started;
    // The opponent always has a living unit, so only my side can be spent. Element 3 has speed 0,
    // so nobody scores or meets during the tick and the case's own numbers decide.
    std::vector<PlayerSpawnInfo> placed{Placed("opp", "1001", 3, 4, 0, 100)};
    if (c.unitAlive) {
        placed.push_back(Placed("me", "1", 3, 1, 0, 100));
    }
    battle.setPlayerAccordingToTable(placed, {});
    battle.RunToTick(1);
    EXPECT_EQ(battle.gameState(), c.after);
    // The end's log waits until the end stands; the server's result makes it.
    EXPECT_TRUE(uploader.chunks.empty());
    battle.OnServerResult();
    // The empty check comes first because back() needs an element. A running battle must not have
    // sent an end marker, even after the server's result.
    EXPECT_EQ(!uploader.chunks.empty() && uploader.chunks.back().bToProcess,
              c.after == GameState::RESULT);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndOfBattle, ::testing::ValuesIn(kEndCases), CaseName());

}  // namespace
}  // namespace mavrel::battletest

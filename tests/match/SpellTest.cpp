/*
 * Plays short lane battles to fixed ticks and checks what each spell did to positions and health.
 * A case lists the decks, the units on the field and the spell echoes; the shared test starts the
 * battle, places the units, hands over the echoes, runs to the tick and compares the units. It
 * then checks that speed and damage are back at their initial values. A separate test reads the
 * battle's log to see at which ticks a spell wrote a line.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace mavrel::battletest {
namespace {

struct SpellCase {
    const char* name;
    playerInfo unit;                      // both sides' element 1
    std::vector<playerInfo> spells;       // mine
    std::vector<PlayerSpawnInfo> placed;  // units on the field at tick 0
    std::vector<PlayerSpawnInfo> cast;    // my spells' echoes, in arrival order
    // Last tick played. Walking needs it exact: with 45 a tick and a one-tick speed-up at 40, a
    // run to 41 gives 39 plain steps, one of 67 and one of 45.
    int runTo;
    // Card id, distance along the lane and health at the end. The shield cases sit on its edge: on
    // a lane of 9379, a unit at 7879 has 1500 left and dies, one at 7878 has 1501 and lives.
    std::vector<Expect> expect;
};

// Gives the speed-up its own element id so one deck can hold two of them. Dropped fractions make
// order matter: 11 raised by 50 % is 16, then by 30 % is 20, while 30 % first gives 14, then 21.
// The cases expect 20 for either arrival order.
playerInfo Haste(std::int32_t elementId, std::int32_t factor) {
    playerInfo p = Spell(SpellType::SPEED_UP, "haste", factor, 1);
    p.elementId = elementId;
    return p;
}

// My units stand in lane 1 at building 1, the opponent's at building 4;
// "1001" in lane 3 at building 6. Spells are cast on building 1.
const SpellCase kCases[] = {
    {"a lane bomb acts at ticks 40 to 44 only",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::LANE_BOMB, "bomb", 2, 5)},
     {Placed("opp", "1001", 1, 4, 0, 100)},
     {Echo("me", "2", 14, 1, 40)},
     50,
     {{"1001", 0, 90}}},
    {"a unit placed at tick 40 is hit from tick 41 on",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::LANE_BOMB, "bomb", 2, 2)},
     {Placed("opp", "1001", 1, 4, 0, 100, 40)},
     {Echo("me", "2", 14, 1, 40)},
     50,
     {{"1001", 0, 98}}},
    {"a speed-up of 50 % walks 45 as 67 for one tick",
     Unit(1, "u", 100, 7, 45, 0),
     {Spell(SpellType::SPEED_UP, "haste", 50, 1)},
     {Placed("me", "1", 1, 1, 0, 100)},
     {Echo("me", "2", 13, 1, 40)},
     41,
     {{"1", 45 * 39 + 67 + 45, 100}}},
    {"two speed-ups of 50 % take 40 to 90",
     Unit(1, "u", 100, 7, 40, 0),
     {Haste(13, 50), Haste(40, 50)},
     {Placed("me", "1", 1, 1, 0, 100)},
     {Echo("me", "2", 13, 1, 40), Echo("me", "3", 40, 1, 40)},
     40,
     {{"1", 40 * 39 + 90, 100}}},
    {"speed-ups stack by card id: 50 % then 30 % on 11 gives 20",
     Unit(1, "u", 100, 7, 11, 0),
     {Haste(13, 50), Haste(40, 30)},
     {Placed("me", "1", 1, 1, 0, 100)},
     {Echo("me", "5", 13, 1, 40), Echo("me", "6", 40, 1, 40)},
     40,
     {{"1", 11 * 39 + 20, 100}}},
    {"the same speed-ups arriving the other way round give 20 too",
     Unit(1, "u", 100, 7, 11, 0),
     {Haste(13, 50), Haste(40, 30)},
     {Placed("me", "1", 1, 1, 0, 100)},
     {Echo("me", "6", 40, 1, 40), Echo("me", "5", 13, 1, 40)},
     40,
     {{"1", 11 * 39 + 20, 100}}},
    {"wind of 30 % slows the caster's own unit from 50 to 35",
     Unit(1, "u", 100, 7, 50, 0),
     {Spell(SpellType::WIND, "wind", 30, 1)},
     {Placed("me", "1", 1, 1, 0, 100)},
     {Echo("me", "2", 34, 1, 40)},
     41,
     {{"1", 50 * 39 + 35 + 50, 100}}},
    {"a shield of range 1500 kills an opposing unit at 7879",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::SHIELD, "shield", 0, 1, 1500)},
     {Placed("opp", "1001", 1, 4, 7879, 100)},
     {Echo("me", "2", 16, 1, 40)},
     40,
     {{"1001", 7879, 0}}},
    {"a shield of range 1500 spares an opposing unit at 7878",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::SHIELD, "shield", 0, 1, 1500)},
     {Placed("opp", "1001", 1, 4, 7878, 100)},
     {Echo("me", "2", 16, 1, 40)},
     40,
     {{"1001", 7878, 100}}},
    {"poison of 3 for 10 ticks takes 30",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::POISON, "poison", 3, 10)},
     {Placed("opp", "1001", 1, 4, 0, 100)},
     {Echo("me", "2", 15, 1, 40)},
     60,
     {{"1001", 0, 70}}},
    {"a heal never lifts health above the greatest",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::HEALTH2X, "heal", 10, 3)},
     {Placed("me", "1", 1, 1, 0, 95)},
     {Echo("me", "2", 18, 1, 40)},
     45,
     {{"1", 0, 100}}},
    {"a carpet bomb hits every lane",
     Unit(1, "u", 100, 0, 0, 0),
     {Spell(SpellType::CARPET_BOMB, "carpet", 4, 2)},
     {Placed("opp", "1001", 1, 6, 0, 100), Placed("opp", "1002", 1, 4, 0, 100)},
     {Echo("me", "2", 17, 1, 40)},
     45,
     {{"1001", 0, 92}, {"1002", 0, 92}}},
    {"a speed-up raises fight damage from 7 to 10",
     Unit(1, "u", 100, 7, 0, 0),
     {Spell(SpellType::SPEED_UP, "haste", 50, 1)},
     {Placed("me", "1", 1, 1, 4200, 100), Placed("opp", "1001", 1, 4, 4190, 100)},
     {Echo("me", "2", 13, 1, 1)},
     2,
     {{"1001", 4190, 83}}},
    {"a frozen unit takes fight damage but deals none",
     Unit(1, "u", 100, 7, 0, 0),
     {Spell(SpellType::FREEZE, "freeze", 0, 1)},
     {Placed("me", "1", 1, 1, 4200, 100), Placed("opp", "1001", 1, 4, 4190, 100)},
     {Echo("me", "2", 19, 1, 1)},
     2,
     {{"1", 4200, 93}, {"1001", 4190, 86}}},
    {"a spell on a lane without units does nothing",
     Unit(1, "u", 100, 0, 10, 0),
     {Spell(SpellType::LANE_BOMB, "bomb", 50, 5)},
     {Placed("opp", "1001", 1, 5, 0, 100)},
     {Echo("me", "2", 14, 1, 3)},
     10,
     {{"1001", 100, 100}}},
};

class SpellCases : public ::testing::TestWithParam<SpellCase> {};

TEST_P(SpellCases, ActsOnTheTicksAndUnitsItShould) {
    const SpellCase& c = GetParam();
    std::vector<playerInfo> mine{c.unit};
    mine.insert(mine.end(), c.spells.begin(), c.spells.end());
    BattleSetup table = Table(mine, {c.unit});
    auto started = StartBattle(table);
    LaneBattle& battle = *started;
    battle.setPlayerAccordingToTable(c.placed, {});
    // Echoes are handed over before any tick runs, in list order, so a case can reverse the
    // arrival of two spells due at the same tick.
    for (const PlayerSpawnInfo& echo : c.cast) {
        battle.setCharacterFromServer(echo);
    }
    battle.RunToTick(c.runTo);
    // Damage adds up over the ticks run: a sped-up 7 becomes 10, so two ticks take 10 + 7 and
    // leave 83. A unit frozen for one of two ticks strikes once, leaving mine at 93, but is struck
    // twice and falls to 86.
    for (const Expect& e : c.expect) {
        const Character* unit = ExpectUnit(battle, e);
        if (unit == nullptr) {
            continue;
        }
        // Every effect is taken back at the end of its tick.
        EXPECT_EQ(unit->speedPerFrame, unit->initialSpeedPerFrame) << e.cardId;
        // Some runs stop on the very tick the spell acts, so this also shows that the values are
        // restored before that tick is over, not at the start of the next.
        EXPECT_EQ(unit->damagePerSecond, unit->initialDamagePerSecond) << e.cardId;
        EXPECT_TRUE(unit->shouldSimulate) << e.cardId;
    }
}

INSTANTIATE_TEST_SUITE_P(Spells, SpellCases, ::testing::ValuesIn(kCases), CaseName());

TEST(SpellLog, SpellLinesOnlyAtActiveTicks) {
    BattleSetup table =
        Table({Unit(1, "u", 100, 0, 0, 0), Spell(SpellType::LANE_BOMB, "bomb", 2, 5)},
              {Unit(1, "u", 100, 0, 0, 0)});
    auto started = StartBattle(table);
    LaneBattle& battle = *started;
    battle.setCharacterFromServer(Echo("me", "2", 14, 2, 40));
    battle.RunToTick(50);
    std::vector<std::int64_t> ticks;
    // No units are placed, so the map holds spell lines only; each reads tick, card id, spell name
    // and lane.
    for (const auto& [tick, text] : battle.dtLoggerMap()) {
        EXPECT_EQ(text, std::to_string(tick) + ",2,bomb,l2\n");
        ticks.push_back(tick);
    }
    // Five ticks from 40 end at 44. The run goes on to 50 to show that idle ticks add no entry.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{40, 41, 42, 43, 44}));
}

}  // namespace
}  // namespace mavrel::battletest

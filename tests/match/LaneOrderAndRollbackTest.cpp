#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"

namespace mavrel::battletest {
namespace {

constexpr std::int32_t kBomb = static_cast<std::int32_t>(SpellType::LANE_BOMB);
constexpr std::int32_t kHeal = static_cast<std::int32_t>(SpellType::HEALTH2X);

std::string Joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids)
        out += id + ";";
    return out;
}

// Notes which unit each spell acted on.
class TouchObserver : public BattleObserver {
public:
    void OnSpellTouchedUnit(const ImmediateSpell& spell, const Character& unit) override {
        touches.push_back(spell.charID + ">" + unit.character_id);
    }
    std::vector<std::string> touches;
};

// Two of my units on one lane die to the same bomb in the same tick: their
// dead cards are recorded in lane order, which is (start tick, card id)
// whatever order their echoes came in.
TEST(LaneOrder, UnitsOfALaneGoByStartTickThenCardIdWhateverTheEchoOrder) {
    struct Case {
        const char* name;
        std::int32_t tickOf1, tickOf2;
        const char* dead;
    };
    const Case cases[] = {
        {"the earlier start goes first", 4, 3, "2;1;"},
        {"on the same tick the smaller card id goes first", 4, 4, "1;2;"},
    };
    for (const Case& c : cases) {
        for (bool oneFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (oneFirst ? ", 1 echoed first" : ", 2 first"));
            auto battle = StartBattle(Table({Unit(1, "knight", 10, 1, 1, 1)},
                                            {Spell(SpellType::LANE_BOMB, "bomb", 50, 3)}));
            const PlayerSpawnInfo one = Echo("me", "1", 1, 1, c.tickOf1);
            const PlayerSpawnInfo two = Echo("me", "2", 1, 1, c.tickOf2);
            battle->setCharacterFromServer(oneFirst ? one : two);
            battle->setCharacterFromServer(oneFirst ? two : one);
            battle->setCharacterFromServer(Echo("opp", "1001", kBomb, 4, 8));
            battle->RunToTick(12);
            EXPECT_EQ(Joined(battle->me().DeadCharacterId), c.dead);
        }
    }
}

// My bomb kills the orc, then the orc's own heal of the same tick finds it
// dead: a spell acts only on living units, so the orc stays dead.
TEST(SpellTargets, ASpellTouchesOnlyUnitsStillAliveInItsTick) {
    TouchObserver observer;
    LaneBattle battle(LaneBattle::Services{nullptr, &observer, nullptr, nullptr, {}});
    battle.ApplyTable(
        Table({Spell(SpellType::LANE_BOMB, "bomb", 50, 3)},
              {Unit(1, "orc", 10, 1, 1, 1), Spell(SpellType::HEALTH2X, "heal", 100, 3)}));
    battle.StartTimeNow();
    battle.setCharacterFromServer(Echo("opp", "1001", 1, 4, 2));
    // Same start tick: the bomb's smaller card id acts first.
    battle.setCharacterFromServer(Echo("me", "1", kBomb, 1, 8));
    battle.setCharacterFromServer(Echo("opp", "1002", kHeal, 4, 8));
    battle.RunToTick(14);
    const Character* orc = battle.FindUnit("1001");
    ASSERT_NE(orc, nullptr);
    EXPECT_TRUE(orc->isDead());
    EXPECT_EQ(orc->deathTime, 8);
    EXPECT_EQ(observer.touches, std::vector<std::string>{"1>1001"});
    EXPECT_EQ(battle.opponent().DeadCharacterId, std::vector<std::string>{"1001"});
}

// Tick times are tick × tick length in 64 bits: a battle resumed far into
// its ticks, and a clock push that jumps ticks of a day each, both land on
// the right tick.
TEST(BattleClock, TickTimesPastTheThirtyTwoBitRangeLandOnTheirTick) {
    {
        SCOPED_TRACE("resumed at tick 12 000 000 of 200 ms");
        ManualClock clock;
        LaneBattle battle(LaneBattle::Services{&clock, nullptr, nullptr, nullptr, {}});
        BattleSetup setup = Table({}, {});
        setup.startDT = 12'000'000;
        battle.ApplyTable(setup);
        EXPECT_EQ(battle.GetCurrentDT(), 12'000'000);
        EXPECT_EQ(battle.getTimeAccordingToInterval(), 2'400'000'000);
        clock.Advance(3 * 200);
        battle.Frame();
        EXPECT_EQ(battle.lastSimulationDT(), 12'000'003);
    }
    {
        SCOPED_TRACE("a push 40 ticks of a day ahead");
        ManualClock clock;
        LaneBattle battle(LaneBattle::Services{&clock, nullptr, nullptr, nullptr, {}});
        BattleSetup setup = Table({}, {});
        setup.deltaTime = 86'400'000;
        battle.ApplyTable(setup);
        battle.StartTimeNow();
        battle.CheckServerSyncTime(40);
        battle.Frame();
        EXPECT_EQ(battle.GetCurrentDT(), 40);
        EXPECT_EQ(battle.lastSimulationDT(), 40);
    }
}

// With the per-frame cap the clock can run ahead of the simulation. An echo
// for a tick between the two rolls nothing back: the battle neither skips
// the ticks still to simulate nor undoes the simulated ones, and ends as if
// the echo had come before its tick.
TEST(RollbackBounds, AnEchoAheadOfTheSimulatedTicksRollsNothingBack) {
    const std::int64_t kCap = BattleTuning::MAX_TICKS_PER_FRAME;
    const std::int32_t kEchoTick = static_cast<std::int32_t>(kCap + 20);
    auto play = [kCap, kEchoTick](bool echoBeforeItsTick) {
        auto h = std::make_unique<Harness>(
            Table({Unit(1, "knight", 100, 10, 1, 1)}, {Unit(1, "orc", 100, 10, 1, 1)}));
        h->battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
        const PlayerSpawnInfo orc = Echo("opp", "1001", 1, 4, kEchoTick);
        if (echoBeforeItsTick)
            h->battle.setCharacterFromServer(orc);
        h->clock.Advance((kCap + 40) * 200);
        h->battle.Frame();
        EXPECT_EQ(h->battle.lastSimulationDT(), kCap);
        if (!echoBeforeItsTick) {
            EXPECT_FALSE(h->battle.setCharacterFromServer(orc));
            EXPECT_EQ(h->battle.lastSimulationDT(), kCap);
        }
        h->battle.Frame();
        EXPECT_EQ(h->battle.lastSimulationDT(), kCap + 40);
        EXPECT_EQ(h->battle.gameState(), GameState::RUNNING);
        return h->battle.CaptureState(0);
    };
    EXPECT_EQ(play(false), play(true));
}

}  // namespace
}  // namespace mavrel::battletest

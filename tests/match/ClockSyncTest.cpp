/*
 * Checks how a battle keeps its tick count in step with a manual clock and with the server's tick
 * pushes and echoes, and how units are placed, reconciled and logged on the way. Time passes only
 * through the harness's clock, and due ticks run only inside Frame, so a test advances the clock,
 * optionally pushes a server tick, and then runs a frame. An echo that names a past tick rolls the
 * battle back, and the next frame runs the lost ticks again. Most limits are tested on both sides
 * of their edge.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "device/LogCapture.h"

namespace mavrel::battletest {
namespace {

// The walker covers 10 per tick, which the distance expectations rely on. The second definition
// has health 0, so placing element 2 is refused.
BattleSetup SyncTable() {
    return Table({Unit(1, "walker", 100, 5, 10, 1), Unit(2, "empty", 0, 5, 10, 1)},
                 {Unit(1, "walker", 100, 5, 10, 1)});
}

// Runs the clock on to `tick` in frames of at most 10 ticks, with the
// server's tick push ahead of each frame.
void AdvanceTo(Harness& h, std::int64_t tick) {
    // Needs a running battle: a paused one runs no ticks, and this loop would not end.
    while (h.battle.lastSimulationDT() < tick) {
        const std::int64_t step = std::min<std::int64_t>(10, tick - h.battle.lastSimulationDT());
        h.clock.Advance(step * 200);
        // The push names the tick the clock has just reached, so it moves nothing; it keeps the
        // server's last known tick near enough that no lag pause begins. From 0 to 114 this makes
        // eleven steps of 10 and one of 4.
        h.battle.CheckServerSyncTime(h.battle.lastSimulationDT() + step);
        h.battle.Frame();
    }
}

// One echo arriving when tick 100 has been simulated; its lag is 100 - echoTick. simulatedAfter is
// the last simulated tick right after the echo, before another frame runs: echoTick - 1 after a
// roll-back, else still 100.
struct EchoCase {
    const char* name;
    int echoTick;
    bool rejoin;
    std::int64_t simulatedAfter;
    int flashes;
};

const EchoCase kEchoCases[] = {
    {"ahead of the clock: placed, no roll-back", 104, false, 100, 0},
    {"lag 0 rolls back one tick", 100, false, 99, 0},
    {"lag 3 rolls back to 96 without a flash", 97, false, 96, 0},
    {"lag 10 flashes and rolls back to 89", 90, false, 89, 1},
    {"lag 50 is still rolled back", 50, false, 49, 1},
    {"lag 51 starts a rejoin", 49, true, 100, 0},
};

class EchoTiming : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoTiming, RollsBackFlashesOrRejoins) {
    const EchoCase& c = GetParam();
    Harness h(SyncTable());
    AdvanceTo(h, 100);
    ASSERT_EQ(h.battle.GetCurrentDT(), 100);
    // The return value is true only when the echo starts a rejoin, not when the unit is placed.
    EXPECT_EQ(h.battle.setCharacterFromServer(Echo("me", "1", 1, 1, c.echoTick)), c.rejoin);
    EXPECT_EQ(h.battle.lastSimulationDT(), c.simulatedAfter);
    EXPECT_EQ(h.observer.flashes, c.flashes);
    EXPECT_EQ(h.observer.rejoins, c.rejoin ? 1 : 0);
    if (c.rejoin) {
        // A rejoin leaves the late unit out; the table that follows decides which units stand.
        EXPECT_EQ(h.battle.FindUnit("1"), nullptr);
        EXPECT_EQ(h.battle.gameState(), GameState::PAUSE);
        EXPECT_EQ(h.observer.overlay.back(), "Delay in packet");
    } else {
        EXPECT_EQ(h.unit("1").StartReadyStateTime, c.echoTick);
        // The clock has not moved, so this frame only runs the rolled-back ticks again, up to 100.
        h.battle.Frame();
        EXPECT_EQ(h.battle.lastSimulationDT(), 100);
        // Walked from the tick after its start, whatever the echo's lag.
        EXPECT_EQ(h.unit("1").getDistanceCovered(), std::max(0, 100 - c.echoTick) * 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Echoes, EchoTiming, ::testing::ValuesIn(kEchoCases), CaseName());

TEST(ClockSync, DueTicksFollowTheMonotonicClock) {
    Harness h(SyncTable());
    // 450 ms hold two whole ticks of 200 ms; the odd 50 ms are kept, which is why the later
    // reading is 1050 and not 1000.
    h.clock.Advance(450);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 2);
    h.clock.Advance(600);  // 1,050 ms since tick 0
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 5);
    EXPECT_EQ(h.battle.dtMilliLong(), 1050);
}

TEST(ClockSync, APushMoreThan15AheadMovesTheClock) {
    Harness h(SyncTable());
    AdvanceTo(h, 114);
    h.battle.CheckServerSyncTime(129);  // 15 ahead: recorded only
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 114);
    EXPECT_EQ(h.battle.serverSimulatedDT(), 129);
    h.battle.CheckServerSyncTime(130);  // 16 ahead: the next frame runs 115-130
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 130);
}

TEST(ClockSync, AnImplausiblePushIsLoggedAndIgnored) {
    LogCapture log;
    Harness h(SyncTable());
    AdvanceTo(h, 20);
    // Neither the far too high nor the negative tick may replace the 20 recorded by the last push.
    h.battle.CheckServerSyncTime(5000);
    h.battle.CheckServerSyncTime(-3);
    h.battle.Frame();
    EXPECT_EQ(h.battle.serverSimulatedDT(), 20);
    EXPECT_EQ(h.battle.lastSimulationDT(), 20);
    EXPECT_TRUE(log.ContainsAnywhere("ignored the tick push 5000"));
}

TEST(ClockSync, LagPausesAndWaitsThenAPushResumes) {
    Harness h(SyncTable());
    AdvanceTo(h, 200);
    // The last push named tick 200. Being 30 ticks ahead of it is still allowed; the 31st tick is
    // run and then pauses the battle.
    h.clock.Advance(30 * 200);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 230);
    EXPECT_EQ(h.battle.gameState(), GameState::RUNNING);
    h.clock.Advance(200);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 231);
    EXPECT_EQ(h.battle.gameState(), GameState::PAUSE);
    EXPECT_EQ(h.observer.overlay.back(), "we are lagging.. trying to catch up ");
    EXPECT_EQ(h.timer.delay, 10000);
    // Paused: no ticks run, the frame shows the waiting text.
    h.clock.Advance(1000);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 231);
    EXPECT_EQ(h.observer.overlay.back(), "Delay encounter . Waiting for server ");
    // The push resumes the battle and drops the pending wait, so firing the timer afterwards must
    // not report a timeout.
    h.battle.CheckServerSyncTime(236);
    EXPECT_EQ(h.battle.gameState(), GameState::RUNNING);
    EXPECT_EQ(h.timer.pending, nullptr);
    h.timer.Fire();
    EXPECT_EQ(h.observer.lagTimeouts, 0);
}

TEST(ClockSync, ALagPauseThatLastsCallsTheLobbyCheck) {
    Harness h(SyncTable());
    // With no push at all the server counts as standing at tick 0, so 31 ticks are enough for the
    // pause.
    h.clock.Advance(31 * 200);
    h.battle.Frame();
    ASSERT_EQ(h.battle.gameState(), GameState::PAUSE);
    h.timer.Fire();
    EXPECT_EQ(h.observer.lagTimeouts, 1);
}

// A long stall runs in frames of at most the cap, without a lag pause while
// ticks are still due, and the battle ends as if it had run in one go. The
// server's push after the stall moves the clock no further than its tick.
TEST(ClockSync, CatchUpIsCappedPerFrameWithIdenticalResults) {
    const BattleSetup table = SyncTable();
    Harness h(table);
    h.battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
    h.battle.setCharacterFromServer(Echo("opp", "1001", 1, 4, 3));
    // Both echoes are in place before 2000 ticks fall due at once. The first frame stops at the
    // cap and the second must reach the end.
    h.clock.Advance(2000 * 200);
    h.battle.CheckServerSyncTime(2000);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), BattleTuning::MAX_TICKS_PER_FRAME);
    EXPECT_EQ(h.battle.gameState(), GameState::RUNNING);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 2000);
    EXPECT_EQ(h.battle.gameState(), GameState::RUNNING);

    RecordingUploader uploader;
    // The reference battle takes the same table and echoes but runs straight to the tick, without
    // frames or pushes. Log, state and uploaded text must match, so how ticks are split over
    // frames cannot change a result.
    auto started = StartBattle(table, &uploader);
    LaneBattle& straight = *started;
    straight.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
    straight.setCharacterFromServer(Echo("opp", "1001", 1, 4, 3));
    straight.RunToTick(2000);
    EXPECT_EQ(h.battle.dtLoggerMap(), straight.dtLoggerMap());
    EXPECT_EQ(h.battle.CaptureState(0), straight.CaptureState(0));
    ASSERT_EQ(h.uploader.chunks.size(), uploader.chunks.size());
    for (std::size_t i = 0; i < uploader.chunks.size(); ++i) {
        EXPECT_EQ(h.uploader.chunks[i].fileText, uploader.chunks[i].fileText) << "chunk " << i;
    }
}

TEST(ClockSync, ATickLengthOfZeroStandsTheClock) {
    LogCapture log;
    BattleSetup table = SyncTable();
    // No tick ever falls due, however far the clock runs, and the log says why.
    table.deltaTime = 0;
    Harness h(table);
    h.clock.Advance(5000);
    h.battle.Frame();
    EXPECT_EQ(h.battle.lastSimulationDT(), 0);
    EXPECT_TRUE(log.ContainsAnywhere("tick length 0 ms"));
}

TEST(Placement, RefusesBuildingsOutsideOneToSixAndDefinitionsWithoutHealth) {
    LogCapture log;
    Harness h(SyncTable());
    // Buildings 7, 0 and -1 lie outside the range, element 2 has no health and element 99 has no
    // definition.
    EXPECT_FALSE(h.battle.setCharacterFromServer(Echo("me", "1", 1, 7, 5)));
    EXPECT_FALSE(h.battle.AddCharacter(Echo("me", "2", 1, 0, 5), false));
    EXPECT_FALSE(h.battle.AddCharacter(Echo("me", "3", 2, 1, 5), false));
    EXPECT_FALSE(h.battle.AddCharacter(Echo("me", "4", 99, 1, 5), false));
    h.battle.setPlayerAccordingToTable({Placed("opp", "1001", 1, -1, 0, 50)}, {});
    // The empty list is the real proof for the echo and the table, since a false from
    // setCharacterFromServer does not tell a refusal from a placement.
    EXPECT_TRUE(h.battle.playerList().empty());
    EXPECT_TRUE(log.ContainsAnywhere("building 7"));
    EXPECT_TRUE(log.ContainsAnywhere("building -1"));
    EXPECT_TRUE(log.ContainsAnywhere("has no health"));
    EXPECT_EQ(h.battle.getMyScoreLaneWise(0), 0);
}

TEST(Placement, AGhostBecomesTheEchoedUnitOrLeavesOnRefusal) {
    Harness h(SyncTable());
    PlayerSpawnInfo ghost = Echo("me", "1", 1, 2, 0);
    ghost.spawnTime = 10000 + 4000;
    ASSERT_TRUE(h.battle.AddCharacter(ghost, true));
    const Character* placed = h.battle.FindUnit("1");
    EXPECT_TRUE(placed->isGhost);
    AdvanceTo(h, 20);
    // For 20 ticks the ghost neither walks nor enters the log, yet it counts as a living unit of
    // its side.
    EXPECT_EQ(placed->getDistanceCovered(), 0);
    EXPECT_TRUE(h.battle.dtLoggerMap().empty());
    EXPECT_TRUE(h.battle.isAnyCharacterAlive(true));
    h.battle.setCharacterFromServer(Echo("me", "1", 1, 2, 22));
    // The echo turns the same object into the real unit, so pointers held to it stay good. Tick 22
    // is ahead of the clock, so nothing is rolled back.
    EXPECT_EQ(h.battle.FindUnit("1"), placed);
    EXPECT_FALSE(placed->isGhost);
    EXPECT_EQ(placed->StartReadyStateTime, 22);

    PlayerSpawnInfo refused = Echo("me", "2", 1, 3, 0);
    refused.spawnTime = 14000;
    h.battle.AddCharacter(refused, true);
    h.battle.RemoveCard("2");
    EXPECT_EQ(h.battle.FindUnit("2"), nullptr);
}

TEST(Rejoin, TheTableDecidesWhichUnitsStayAndTheLogMarksIt) {
    Harness h(SyncTable());
    h.battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
    h.battle.setCharacterFromServer(Echo("opp", "1001", 1, 5, 1));
    h.battle.setCharacterFromServer(Echo("opp", "1002", 1, 6, 1));
    AdvanceTo(h, 20);
    // Unit 1001 is missing from the table and goes, 1 and 1002 take the table's distance and
    // health, and 1003 is new. Unit 2 comes from the second list and starts only at tick 25, so
    // the log of tick 20 does not name it.
    h.battle.setPlayerAccordingToTable(
        {Placed("me", "1", 1, 1, 500, 40, 1), Placed("opp", "1002", 1, 6, 300, 90, 1),
         Placed("opp", "1003", 1, 4, 700, 60, 1)},
        {Echo("me", "2", 1, 2, 25)});
    EXPECT_EQ(h.battle.FindUnit("1001"), nullptr);
    EXPECT_EQ(h.unit("1").getDistanceCovered(), 500);
    EXPECT_EQ(h.unit("1").health, 40);
    EXPECT_EQ(h.unit("1003").getDistanceCovered(), 700);
    EXPECT_EQ(h.unit("2").StartReadyStateTime, 25);
    EXPECT_EQ(h.battle.dtLoggerMap().at(20),
              "20,rejoin\n20,1,l1,500,40,0\n20,1002,l3,300,90,0\n20,1003,l1,700,60,0\n");
}

TEST(Results, ALateEchoAfterTheEndSendsNoSecondEndMarker) {
    BattleSetup table = SyncTable();
    // A lead of 1 ends the battle and the sprinter covers 5000 per tick, so one unit finishes it
    // by tick 3.
    table.allowedScoreDiffForGameOver = 1;
    table.me.allAvailableCharacterList.push_back(Unit(3, "sprinter", 100, 5, 5000, 1));
    Harness h(table);
    h.battle.setCharacterFromServer(Echo("me", "1", 3, 1, 1));
    AdvanceTo(h, 3);
    ASSERT_EQ(h.battle.gameState(), GameState::RESULT);
    // An echo for tick 2 rolls back to before the end, which undoes the result until the next
    // frame reaches it again.
    h.battle.setCharacterFromServer(Echo("me", "5", 3, 2, 2));
    EXPECT_EQ(h.battle.gameState(), GameState::RUNNING);
    h.battle.Frame();
    EXPECT_EQ(h.battle.gameState(), GameState::RESULT);
    // The end stands once no echo can reach back to it.
    h.clock.Advance(std::int64_t{BattleTuning::SYNC_TIME_FOR_DELAY} * 200);
    h.battle.Frame();
    EXPECT_TRUE(h.uploader.chunks.empty()) << "not yet: an echo may still undo it";
    h.clock.Advance(200);
    h.battle.Frame();
    int ends = 0;
    // Although the end was reached twice, one chunk alone carries the marker, and it is the last
    // one.
    for (const auto& chunk : h.uploader.chunks) {
        ends += chunk.bToProcess ? 1 : 0;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(h.uploader.chunks.back().bToProcess);
}

}  // namespace
}  // namespace mavrel::battletest

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BattleFixture.h"

namespace mavrel::battletest {
namespace {

// The scripted battle, worked out by hand:
// - ticks 1..: my knight "1" (lane 1, speed 100, health 100, attack 15...)
//   and the opponent's orc "1001" (lane 1, speed 100, health 60) start at
//   tick 1 and walk from tick 2; at tick 44 they stand 979 apart and fight.
// - my lane bomb "2" (5 a tick, ticks 45..47) hits the orc; its echo comes
//   two ticks late and rolls the battle back.
// - the orc dies at tick 48 at distance 4200 and releases two imps: "1401"
//   at 4200 in lane 1 (fights the knight at 50, dies at 51) and "1501" at
//   building 5 in lane 2, which walks 200 a tick and scores 1 at tick 96.
// - the knight walks on from tick 52 and scores 3 at tick 102: a lead of 2
//   ends the battle.
BattleSetup GoldenTable() {
    BattleSetup s =
        Table({Unit(1, "knight", 100, 10, 100, 3), Spell(SpellType::LANE_BOMB, "bomb", 5, 3)},
              {Unit(1, "orc", 60, 15, 100, 1, 5, 2), Unit(5, "imp", 20, 5, 200, 1)});
    s.allowedScoreDiffForGameOver = 2;
    s.sync_time_for_delay = 20;
    return s;
}

std::string Line(int t, const char* id, int lane, int distance, int health, int score) {
    return std::to_string(t) + "," + id + ",l" + std::to_string(lane) + "," +
           std::to_string(distance) + "," + std::to_string(health) + "," + std::to_string(score) +
           "\n";
}

std::map<std::int64_t, std::string> ExpectedLog() {
    std::map<std::int64_t, std::string> log;
    const int knightHealth[] = {85, 70, 55, 40, 25};  // ticks 44..48
    const int orcHealth[] = {50, 35, 20, 5, 0};
    for (int t = 1; t <= 102; ++t) {
        std::string& e = log[t];
        if (t >= 45 && t <= 47) {
            e += std::to_string(t) + ",2,bomb,l1\n";
        }
        if (t <= 43) {
            e += Line(t, "1", 1, 100 * (t - 1), 100, 0);
        } else if (t <= 48) {
            e += Line(t, "1", 1, 4200, knightHealth[t - 44], 0);
        } else if (t == 49) {
            e += Line(t, "1", 1, 4300, 25, 0);
        } else if (t <= 51) {
            e += Line(t, "1", 1, 4300, t == 50 ? 20 : 15, 0);
        } else if (t <= 101) {
            e += Line(t, "1", 1, 4300 + 100 * (t - 51), 15, 0);
        } else {
            e += Line(t, "1", 1, 9400, 0, 3);
        }
        if (t <= 43) {
            e += Line(t, "1001", 1, 100 * (t - 1), 60, 0);
        } else if (t <= 48) {
            e += Line(t, "1001", 1, 4200, orcHealth[t - 44], 0);
        }
        if (t >= 49 && t <= 51) {
            e += Line(t, "1401", 1, 4200, t == 49 ? 20 : (t == 50 ? 10 : 0), 0);
        }
        if (t == 49) {
            e += Line(t, "1501", 2, 0, 20, 0);
        } else if (t >= 50 && t <= 95) {
            e += Line(t, "1501", 2, 200 * (t - 49), 20, 0);
        } else if (t == 96) {
            e += Line(t, "1501", 2, 9400, 0, 1);
        }
    }
    return log;
}

std::string Concat(const std::map<std::int64_t, std::string>& log, int from, int to) {
    std::string text;
    for (int t = from; t <= to; ++t) {
        auto it = log.find(t);
        if (it != log.end()) {
            text += it->second;
        }
    }
    return text;
}

// Plays the battle frame by frame: 5 ticks a frame, one 20-tick stall, a tick
// push after every frame until the end, the knight and the orc echoed ahead of time and
// the bomb echoed two ticks late.
void PlayGolden(Harness& h) {
    ASSERT_FALSE(h.battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1)));
    ASSERT_FALSE(h.battle.setCharacterFromServer(Echo("opp", "1001", 1, 4, 1)));
    for (int frame = 0; frame < 40; ++frame) {
        const bool stall = frame == 3;
        h.clock.Advance(stall ? 4000 : 1000);
        h.battle.Frame();
        if (h.battle.lastSimulationDT() == 45) {
            // The clock stands at 47 when the bomb's echo for 45 comes.
            h.clock.Advance(400);
            h.battle.Frame();
            ASSERT_EQ(h.battle.lastSimulationDT(), 47);
            ASSERT_FALSE(h.battle.setCharacterFromServer(Echo("me", "2", 14, 1, 45)));
            ASSERT_EQ(h.battle.lastSimulationDT(), 44);
        }
        if (h.battle.gameState() != GameState::RESULT) {
            h.battle.CheckServerSyncTime(h.battle.lastSimulationDT());
        }
    }
}

TEST(GoldenBattle, LogScoresDeadCardsAndUploads) {
    Harness h(GoldenTable());
    PlayGolden(h);

    EXPECT_EQ(h.battle.gameState(), GameState::RESULT);
    EXPECT_EQ(h.battle.lastSimulationDT(), 102);  // a battle in RESULT stands
    const auto expected = ExpectedLog();
    ASSERT_EQ(h.battle.dtLoggerMap().size(), expected.size());
    for (const auto& [tick, text] : expected) {
        ASSERT_EQ(h.battle.dtLoggerMap().at(tick), text) << "tick " << tick;
    }

    EXPECT_EQ(h.battle.me().ScoreLaneWise, (std::array<std::int32_t, 3>{3, 0, 0}));
    EXPECT_EQ(h.battle.opponent().ScoreLaneWise, (std::array<std::int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(h.battle.me().FinalScore, 3);
    EXPECT_EQ(h.battle.opponent().FinalScore, 1);
    EXPECT_EQ(h.battle.me().DeadCharacterId, std::vector<std::string>{"1"});
    EXPECT_EQ(h.battle.opponent().DeadCharacterId, std::vector<std::string>{"1001"});

    // Ticks 1-30 leave at tick 51, 31-60 at tick 81, the rest once the end
    // at 102 stands (no echo can reach back to it), followed by the empty
    // end marker.
    const auto& chunks = h.uploader.chunks;
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[0].fileText, Concat(expected, 1, 30));
    EXPECT_EQ(chunks[1].fileText, Concat(expected, 31, 60));
    EXPECT_EQ(chunks[2].fileText, Concat(expected, 61, 102));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(chunks[i].bToProcess);
    }
    EXPECT_EQ(chunks[3].fileText, "");
    EXPECT_TRUE(chunks[3].bToProcess);
    EXPECT_EQ(h.observer.flashes, 0);
    EXPECT_EQ(h.observer.rejoins, 0);
}

// A server drives the same core without a clock: deploys at their ticks, run
// to a tick, read the log; its log equals the client's.
TEST(GoldenBattle, ServerDrivenRunGivesTheClientsLog) {
    RecordingUploader uploader;
    auto started = StartBattle(GoldenTable(), &uploader);
    LaneBattle& server = *started;
    server.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
    server.setCharacterFromServer(Echo("opp", "1001", 1, 4, 1));
    server.RunToTick(40);
    server.setCharacterFromServer(Echo("me", "2", 14, 1, 45));
    server.RunToTick(102);
    // The server's own battle has nobody's echo to wait for.
    server.OnServerResult();

    Harness client(GoldenTable());
    PlayGolden(client);
    EXPECT_EQ(server.dtLoggerMap(), client.battle.dtLoggerMap());
    EXPECT_EQ(server.CaptureState(0), client.battle.CaptureState(0));
    ASSERT_EQ(uploader.chunks.size(), client.uploader.chunks.size());
    for (std::size_t i = 0; i < uploader.chunks.size(); ++i) {
        EXPECT_EQ(uploader.chunks[i].fileText, client.uploader.chunks[i].fileText);
    }
}

TEST(GoldenBattle, SyncTestFindsNoDifference) {
    Harness h(GoldenTable());
    h.battle.SetSyncTest(8);
    PlayGolden(h);
    EXPECT_FALSE(h.battle.syncDifference().has_value())
        << h.battle.syncDifference()->tick << " " << h.battle.syncDifference()->field << ": "
        << h.battle.syncDifference()->first << " / " << h.battle.syncDifference()->resimulated;
    EXPECT_EQ(h.battle.dtLoggerMap(), ExpectedLog());
    EXPECT_EQ(h.uploader.chunks.size(), 4u);
}

// A unit placed straight into a running battle with a start in the past is
// not something a re-simulation can repeat: the sync test names it.
TEST(GoldenBattle, SyncTestReportsTheFirstDifference) {
    Harness h(GoldenTable());
    h.battle.SetSyncTest(4);
    h.battle.RunToTick(10);
    PlayerSpawnInfo stray = Echo("me", "9", 1, 2, 0);
    stray.spawnTime = 3;
    ASSERT_TRUE(h.battle.AddCharacter(stray, false));
    h.battle.RunToTick(12);
    ASSERT_TRUE(h.battle.syncDifference().has_value());
    EXPECT_EQ(h.battle.syncDifference()->tick, 11);
    EXPECT_EQ(h.battle.syncDifference()->field, "unit 9 z");
    EXPECT_EQ(h.battle.syncDifference()->first, "100");
    EXPECT_EQ(h.battle.syncDifference()->resimulated, "400");
}

}  // namespace
}  // namespace mavrel::battletest

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "BattleFixture.h"

namespace mavrel::battletest {
namespace {

BattleSetup EquivalenceTable() {
    BattleSetup s =
        Table({Unit(1, "knight", 100, 10, 100, 3), Spell(SpellType::LANE_BOMB, "bomb", 5, 3),
               Spell(SpellType::SPEED_UP, "haste", 50, 20)},
              {Unit(1, "orc", 60, 15, 100, 1, 5, 2), Unit(5, "imp", 20, 5, 200, 1),
               Spell(SpellType::HEALTH2X, "heal", 10, 8)});
    s.allowedScoreDiffForGameOver = 2;
    return s;
}

struct LateDeploy {
    const char* name;
    PlayerSpawnInfo echo;
};

// Deploys that change what the late echo has to undo: a spell that kills
// the orc earlier (its minions must leave and come back), a heal that keeps
// the orc alive longer (minions released before the echo must vanish), a
// unit that meets a minion, a speed-up, and the opponent's unit in an empty
// lane.
const LateDeploy kDeploys[] = {
    {"bomb before the orc dies", Echo("me", "2", 14, 1, 45)},
    {"heal keeps the orc alive", Echo("opp", "1003", 18, 4, 44)},
    {"knight meets an imp", Echo("me", "3", 1, 2, 60)},
    {"haste on the knight", Echo("me", "4", 13, 1, 40)},
    {"orc in an empty lane", Echo("opp", "1002", 1, 6, 30)},
};

struct BattleRun {
    std::vector<std::pair<std::string, std::string>> state;
    std::map<std::int64_t, std::string> log;
    std::vector<CharacterDestroyedInfo> chunks;
};

// The scripted battle with one deploy whose echo reaches the battle `lag`
// ticks after its tick (a negative lag: ahead of time).
BattleRun Play(const PlayerSpawnInfo& deploy, int lag) {
    RecordingUploader uploader;
    auto started = StartBattle(EquivalenceTable(), &uploader);
    LaneBattle& battle = *started;
    battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
    battle.setCharacterFromServer(Echo("opp", "1001", 1, 4, 1));
    battle.RunToTick(deploy.dtCount + lag);
    EXPECT_FALSE(battle.setCharacterFromServer(deploy));
    battle.RunToTick(180);
    return BattleRun{battle.CaptureState(0), battle.dtLoggerMap(), uploader.chunks};
}

TEST(RollbackEquivalence, LateEchoEndsLikeAnEchoOnTime) {
    for (const LateDeploy& d : kDeploys) {
        SCOPED_TRACE(d.name);
        const BattleRun onTime = Play(d.echo, -5);
        ASSERT_FALSE(onTime.chunks.empty());
        for (int lag = 0; lag <= BattleTuning::SYNC_TIME_FOR_DELAY; ++lag) {
            SCOPED_TRACE("lag " + std::to_string(lag));
            const BattleRun late = Play(d.echo, lag);
            ASSERT_EQ(late.state, onTime.state);
            ASSERT_EQ(late.log, onTime.log);
            // Chunks leave only once no echo can rewrite them, so even the
            // ones sent before the echo equal the on-time battle's.
            ASSERT_EQ(late.chunks.size(), onTime.chunks.size());
            for (std::size_t i = 0; i < late.chunks.size(); ++i) {
                ASSERT_EQ(late.chunks[i].fileText, onTime.chunks[i].fileText) << "chunk " << i;
                ASSERT_EQ(late.chunks[i].bToProcess, onTime.chunks[i].bToProcess);
            }
        }
    }
}

TEST(RollbackEquivalence, SyncTestOverEveryDeploy) {
    for (const LateDeploy& d : kDeploys) {
        SCOPED_TRACE(d.name);
        auto started = StartBattle(EquivalenceTable());
        LaneBattle& battle = *started;
        battle.SetSyncTest(BattleTuning::SYNC_TIME_FOR_DELAY);
        battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
        battle.setCharacterFromServer(Echo("opp", "1001", 1, 4, 1));
        battle.RunToTick(d.echo.dtCount + 7);
        battle.setCharacterFromServer(d.echo);
        battle.RunToTick(180);
        EXPECT_FALSE(battle.syncDifference().has_value())
            << battle.syncDifference()->tick << " " << battle.syncDifference()->field;
    }
}

// The equivalence battle with a third unit of mine that walks an empty lane
// and scores 3 at tick 95, which ends the battle (the limit is 2); the lane-1
// orc still dies and releases its minions.
void Deploy(LaneBattle& battle) {
    battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1));
    battle.setCharacterFromServer(Echo("opp", "1001", 1, 4, 1));
    battle.setCharacterFromServer(Echo("me", "5", 1, 3, 1));
}

// Echoes that move or undo the end at 95: each one's tick lies before that
// end, so its echo can arrive on time, late but before the end, or after it.
const LateDeploy kEndingDeploys[] = {
    // Its minions stop my scorer; the opponent's minion ends it at 127.
    {"an orc stops the scorer", Echo("opp", "1002", 1, 6, 60)},
    // My scorer arrives at 90 instead.
    {"haste ends it sooner", Echo("me", "4", 13, 3, 80)},
    // A fight in the scorer's lane delays the end to 97.
    {"an imp delays the end", Echo("opp", "1003", 5, 6, 90)},
};

constexpr std::int64_t kLastTick = 180;

struct EndingRun {
    std::map<std::int64_t, std::vector<std::pair<std::string, std::string>>> states;
    std::vector<CharacterDestroyedInfo> chunks;
    std::size_t chunksBeforeEcho = 0;
    bool endedBeforeEcho = false;
    std::vector<std::int64_t> ends;
};

// Plays the ending battle with `deploy` arriving at tick `arrival`, keeping
// the whole state at every tick from `captureFrom` on.
EndingRun PlayEnding(const PlayerSpawnInfo& deploy, std::int64_t arrival,
                     std::int64_t captureFrom) {
    RecordingUploader uploader;
    auto started = StartBattle(EquivalenceTable(), &uploader);
    LaneBattle& battle = *started;
    Deploy(battle);
    EndingRun run;
    for (std::int64_t t = 1; t <= kLastTick; ++t) {
        if (t == arrival + 1) {
            run.endedBeforeEcho = battle.gameState() == GameState::RESULT;
            run.chunksBeforeEcho = uploader.chunks.size();
            EXPECT_FALSE(battle.setCharacterFromServer(deploy));
        }
        battle.RunToTick(t);
        if (t >= captureFrom) {
            run.states[t] = battle.CaptureState(0);
        }
    }
    run.chunks = uploader.chunks;
    run.ends = battle.endTicks();
    return run;
}

TEST(RollbackEquivalence, BattlesThatEndAreTheSameWithTheEchoLateEvenAfterTheEnd) {
    for (const LateDeploy& d : kEndingDeploys) {
        SCOPED_TRACE(d.name);
        const std::int64_t tick = d.echo.dtCount;
        const EndingRun onTime = PlayEnding(d.echo, tick - 5, 1);
        ASSERT_FALSE(onTime.ends.empty()) << "the battle ends";
        std::map<std::int64_t, std::string> onTimeLines;
        for (const CharacterDestroyedInfo& chunk : onTime.chunks) {
            std::istringstream in(chunk.fileText);
            for (std::string line; std::getline(in, line);) {
                onTimeLines[std::stoll(line)] += line + "\n";
            }
        }
        int afterTheEnd = 0;
        for (int lag = 0; lag <= BattleTuning::SYNC_TIME_FOR_DELAY; ++lag) {
            SCOPED_TRACE("lag " + std::to_string(lag));
            const std::int64_t arrival = tick + lag;
            const EndingRun late = PlayEnding(d.echo, arrival, arrival + 1);
            afterTheEnd += late.endedBeforeEcho ? 1 : 0;
            // The whole state (death ticks, end ticks and the log included)
            // from the first tick after the echo on.
            for (const auto& [t, state] : late.states) {
                ASSERT_EQ(state, onTime.states.at(t)) << "tick " << t;
            }
            ASSERT_EQ(late.ends, onTime.ends);

            // No tick is uploaded twice, the log's last request is the end
            // marker, and what leaves after the echo is the on-time battle's.
            ASSERT_FALSE(late.chunks.empty());
            EXPECT_TRUE(late.chunks.back().bToProcess);
            std::int64_t lastSent = 0;
            for (std::size_t i = 0; i < late.chunks.size(); ++i) {
                const std::vector<std::int64_t> ticks = TicksOf(late.chunks[i].fileText);
                for (std::int64_t t : ticks) {
                    ASSERT_GT(t, lastSent) << "chunk " << i;
                    lastSent = t;
                }
                if (i >= late.chunksBeforeEcho) {
                    std::string expected;
                    for (std::int64_t t : ticks) {
                        expected += onTimeLines[t];
                    }
                    EXPECT_EQ(late.chunks[i].fileText, expected) << "chunk " << i;
                }
            }
            // A result re-opened by the echo still uploads the rest of the
            // battle up to its later end.
            if (onTime.ends.back() > 95) {
                EXPECT_EQ(lastSent, onTimeLines.rbegin()->first);
            }
        }
        EXPECT_GT(afterTheEnd, 0) << "some echoes come after the battle ended without them";
    }
}

TEST(RollbackEquivalence, SyncTestOverBattlesThatEnd) {
    for (const LateDeploy& d : kEndingDeploys) {
        SCOPED_TRACE(d.name);
        RecordingUploader uploader;
        auto started = StartBattle(EquivalenceTable(), &uploader);
        LaneBattle& battle = *started;
        battle.SetSyncTest(BattleTuning::SYNC_TIME_FOR_DELAY);
        Deploy(battle);
        battle.RunToTick(d.echo.dtCount + 7);
        battle.setCharacterFromServer(d.echo);
        battle.RunToTick(kLastTick);
        EXPECT_FALSE(battle.endTicks().empty());
        EXPECT_FALSE(battle.syncDifference().has_value())
            << battle.syncDifference()->tick << " " << battle.syncDifference()->field;
    }
}

TEST(RollbackEquivalence, UnitsCountFromTheirStartTickInTheEndTest) {
    // My only knight dies at 52 in a fight with my 17th card: my side is
    // spent although a unit of mine waits for tick 70 and a ghost of mine
    // stands at its building. With a late echo rolling the battle back past
    // the end the waiting unit exists during the re-simulation: the battle
    // still ends at 52.
    auto play = [](std::int64_t arrival) {
        BattleSetup table = EquivalenceTable();
        table.allowedScoreDiffForGameOver = 100;
        table.me.deadCharCount = 16;
        auto battle = StartBattle(table);
        battle->setCharacterFromServer(Echo("me", "1", 1, 1, 1));
        battle->setCharacterFromServer(Echo("opp", "1001", 1, 4, 1));
        PlayerSpawnInfo ghost = Echo("me", "7", 1, 3, 100000);
        ghost.spawnTime = 100000;
        EXPECT_TRUE(battle->AddCharacter(ghost, true));
        battle->RunToTick(30);
        battle->setCharacterFromServer(Echo("me", "3", 1, 2, 70));
        battle->RunToTick(arrival);
        battle->setCharacterFromServer(Echo("opp", "1002", 5, 6, 45));
        battle->RunToTick(kLastTick);
        return std::make_pair(battle->endTicks(), battle->CaptureState(0));
    };
    const auto onTime = play(40);
    EXPECT_EQ(onTime.first, std::vector<std::int64_t>{52});
    for (std::int64_t arrival : {45, 51, 52, 53, 60, 95}) {
        SCOPED_TRACE("echo at " + std::to_string(arrival));
        const auto late = play(arrival);
        EXPECT_EQ(late.first, onTime.first);
        EXPECT_EQ(late.second, onTime.second);
    }
}

TEST(RollbackEquivalence, ARollBackBringsBackTheDeathTickOfAUnitItRevives) {
    // The orc dies at 49; a heal for tick 44 keeps it alive past 55. Rolled
    // back and re-simulated up to 50 it is alive with no death tick, as in
    // the battle where the heal came on time.
    auto play = [](std::int64_t arrival) {
        auto battle = StartBattle(EquivalenceTable());
        battle->setCharacterFromServer(Echo("me", "1", 1, 1, 1));
        battle->setCharacterFromServer(Echo("opp", "1001", 1, 4, 1));
        battle->RunToTick(arrival);
        battle->setCharacterFromServer(Echo("opp", "1003", 18, 4, 44));
        battle->RunToTick(50);
        return battle;
    };
    const auto late = play(49);
    const auto onTime = play(40);
    const Character* orc = late->FindUnit("1001");
    ASSERT_NE(orc, nullptr);
    EXPECT_FALSE(orc->isDead());
    EXPECT_EQ(orc->deathTime, 0);
    EXPECT_EQ(late->CaptureState(0), onTime->CaptureState(0));
}

}  // namespace
}  // namespace mavrel::battletest

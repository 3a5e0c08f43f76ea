#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mavrel::battletest

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "match/battle/BattleStateLog.h"

namespace mavrel::battletest {
namespace {

TEST(StateLog, PrintsRecordsAsTheLinesTheyStandFor) {
    BattleStateLog log;
    const auto knight = log.UnitKey("3", 2);
    const auto bomb = log.SpellKey("4", "bomb", 1);
    log.Begin(57, false);
    log.AddSpell(bomb);
    log.AddUnit(knight, 1200, 40, 3);
    // A distance wider than a record holds still prints exactly.
    log.AddUnit(knight, 5'000'000'000, 0, -2);
    EXPECT_TRUE(log.End());
    log.Begin(58, true);
    EXPECT_TRUE(log.End());
    log.Begin(59, false);
    EXPECT_FALSE(log.End()) << "an empty tick is no entry";

    EXPECT_EQ(log.TickText(57), "57,4,bomb,l1\n57,3,l2,1200,40,3\n57,3,l2,5000000000,0,-2\n");
    EXPECT_EQ(log.TickText(58), "58,rejoin\n");
    EXPECT_EQ(log.Text(57, 58), "58,rejoin\n");
    EXPECT_EQ(log.AsText().size(), 2u);
    EXPECT_EQ(log.EntryCount(), 2);

    // A re-simulated tick replaces its entry; a dropped one still counts.
    log.Begin(57, false);
    log.AddUnit(knight, 1300, 40, 3);
    log.End();
    EXPECT_EQ(log.AsText().at(57), "57,3,l2,1300,40,3\n");
    log.DropUpTo(57);
    EXPECT_EQ(log.EntryCount(), 2);
    EXPECT_EQ(log.Ticks(0), std::vector<std::int64_t>{58});
}

TEST(StateLog, BatchedLinesAndAReusedBufferPrintTheSameText) {
    BattleStateLog log;
    const auto knight = log.UnitKey("3", 2);
    const auto orc = log.UnitKey("1001", 1);
    // A line too long to keep for copying is printed whole every time.
    const std::string name(60, 'n');
    const auto storm = log.SpellKey("9", name, 3);
    log.Begin(7, false);
    log.AddSpell(storm);
    {
        // Room for more lines than are added: what is left over is no line.
        BattleStateLog::UnitBatch lines(log, 5);
        lines.Add(knight, 1200, 40, 3);
        lines.Add(orc, 5'000'000'000, 0, -2);
    }
    log.AddUnit(knight, 1250, 40, 3);
    EXPECT_TRUE(log.End());
    log.Begin(8, false);
    log.AddSpell(storm);
    {
        BattleStateLog::UnitBatch lines(log, 1);
        lines.Add(knight, 1200, 40, 3);
    }
    EXPECT_TRUE(log.End());
    const std::string all = "7,9," + name + ",l3\n7,3,l2,1200,40,3\n7,1001,l1,5000000000,0,-2\n" +
                            "7,3,l2,1250,40,3\n8,9," + name + ",l3\n8,3,l2,1200,40,3\n";
    EXPECT_EQ(log.Text(0, 8), all);

    // A buffer holding a longer text is printed over and cut to length.
    std::string buffer(4096, 'x');
    log.AppendText(buffer, 0, 8);
    EXPECT_EQ(buffer, all);
    log.AppendText(buffer, 7, 8);
    EXPECT_EQ(buffer, "8,9," + name + ",l3\n8,3,l2,1200,40,3\n");
    log.AppendText(buffer, 8, 8);
    EXPECT_EQ(buffer, "");
}

// A long battle with units on every lane, fights, deaths and scores.
void PlayLong(LaneBattle& battle) {
    for (int i = 0; i < 12; ++i) {
        const std::string mine = std::to_string(1 + i);
        const std::string theirs = std::to_string(1001 + i);
        battle.setCharacterFromServer(Echo("me", mine.c_str(), 1, 1 + i % 3, 1 + 40 * i));
        battle.setCharacterFromServer(Echo("opp", theirs.c_str(), 1, 4 + i % 3, 5 + 40 * i));
        battle.RunToTick(40 * (i + 1));
    }
    battle.RunToTick(900);
}

BattleSetup LongTable() {
    BattleSetup s = Table({Unit(1, "knight", 100, 10, 100, 3)}, {Unit(1, "orc", 60, 15, 100, 1)});
    s.allowedScoreDiffForGameOver = 1000;
    return s;
}

TEST(StateLog, KeepsOnlyWhatARollBackCanRewriteOnceUploaded) {
    RecordingUploader uploader;
    auto uploading = StartBattle(LongTable(), &uploader);
    PlayLong(*uploading);
    // The test server's battle uploads nothing and so keeps its whole log.
    auto keeping = StartBattle(LongTable());
    PlayLong(*keeping);

    const auto& kept = uploading->dtLoggerMap();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(keeping->dtLoggerMap().begin()->first, 1);
    // What was uploaded and what is kept is exactly the whole log, byte for
    // byte.
    std::string uploaded;
    for (const CharacterDestroyedInfo& chunk : uploader.chunks) {
        uploaded += chunk.fileText;
    }
    std::string all;
    for (const auto& [tick, text] : keeping->dtLoggerMap()) {
        all += text;
    }
    ASSERT_FALSE(uploaded.empty());
    const std::size_t lastLine = uploaded.rfind('\n', uploaded.size() - 2) + 1;
    const std::int64_t lastUploaded = std::stoll(uploaded.substr(lastLine));
    EXPECT_EQ(uploaded + uploading->LogText(lastUploaded, 900), all);
    // Dropped: every uploaded tick beyond the deepest roll-back (128 ticks).
    EXPECT_GT(kept.begin()->first, std::min<std::int64_t>(lastUploaded, 900 - 128));
    EXPECT_GT(kept.begin()->first, 300);

    // The deepest roll-back still finds its ticks: an echo 50 ticks late
    // gives the same battle in both.
    const PlayerSpawnInfo late = Echo("me", "50", 1, 2, 850);
    uploading->setCharacterFromServer(late);
    keeping->setCharacterFromServer(late);
    uploading->RunToTick(1000);
    keeping->RunToTick(1000);
    EXPECT_EQ(uploading->LogText(900, 1000), keeping->LogText(900, 1000));
}

}  // namespace
}  // namespace mavrel::battletest

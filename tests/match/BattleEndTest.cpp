// When a battle ends and what of its log the server gets: a side is spent
// only when nothing of it can still enter the field or score, whenever its
// echoes came; the end's last chunk and marker leave once, when the end
// stands.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "BattleFixture.h"

namespace mavrel::battletest {
namespace {

constexpr int kDepth = BattleTuning::SYNC_TIME_FOR_DELAY;

// My walker scores 1 at the end of its lane (about 94 ticks); my spawner
// dies in its first fight with the opponent's orc and releases two minions,
// one where it died and one at the start of the next lane.
BattleSetup EndTable() {
    BattleSetup s =
        Table({Unit(1, "walker", 100, 5, 100, 1), Unit(2, "spawner", 20, 1, 100, 1, 3, 2),
               Unit(3, "minion", 40, 1, 200, 1)},
              {Unit(1, "orc", 1000, 15, 100, 1)});
    s.allowedScoreDiffForGameOver = 100;
    return s;
}

PlayerSpawnInfo SavedEcho(const char* cardId, std::int32_t tick) {
    PlayerSpawnInfo r = Echo("me", cardId, 1, 1, tick);
    r.isAddedFromServer = true;
    return r;
}

// Something the server sends at a tick of its own, arriving at `arrival`
// (before the tick: early; after it: late).
struct Step {
    std::int64_t arrival;
    std::function<void(LaneBattle&)> apply;
};

struct EndRuleCase {
    const char* name;
    std::int32_t myDeadCards;
    std::vector<std::int32_t> mySaved;
    // The steps for an echo of `lag` ticks (negative: early).
    std::function<std::vector<Step>(int lag)> steps;
    // The unit of mine whose walk the battle must wait for.
    const char* lastUnit;
};

Step EchoAt(PlayerSpawnInfo echo, int lag) {
    const std::int64_t arrival = echo.dtCount + lag;
    return Step{arrival, [echo](LaneBattle& b) { EXPECT_FALSE(b.setCharacterFromServer(echo)); }};
}

const EndRuleCase kEndRuleCases[] = {
    {"a saved character is the last thing the side holds",
     17,
     {1},
     [](int lag) { return std::vector<Step>{EchoAt(SavedEcho("5", 20), lag)}; },
     "5"},
    {"the last card's unit dies and releases minions",
     16,
     {},
     [](int lag) {
         return std::vector<Step>{EchoAt(Echo("opp", "1001", 1, 4, 1), -1),
                                  EchoAt(Echo("me", "1", 2, 1, 5), lag)};
     },
     "201"},
    {"a character granted while the last card walks",
     16,
     {},
     [](int lag) {
         return std::vector<Step>{EchoAt(Echo("me", "1", 1, 2, 1), -1),
                                  Step{50, [](LaneBattle& b) { b.GrantSavedCharacter(true, 1); }},
                                  EchoAt(SavedEcho("5", 120), lag)};
     },
     "5"},
    {"a character granted after the end, before it stands",
     16,
     {},
     [](int lag) {
         // The walker scores at 95: the grant comes in the end's first ticks.
         return std::vector<Step>{EchoAt(Echo("me", "1", 1, 2, 1), -1),
                                  Step{100, [](LaneBattle& b) { b.GrantSavedCharacter(true, 1); }},
                                  EchoAt(SavedEcho("5", 120), lag)};
     },
     "5"},
};

struct EndRun {
    std::vector<std::int64_t> ends;
    std::int32_t myScore = 0;
    std::string logToEnd;
    std::vector<CharacterDestroyedInfo> chunks;
    std::int64_t lastUnitDone = 0;  // the tick its walk ended (death or score)
};

EndRun PlayEnd(const EndRuleCase& c, int lag) {
    BattleSetup table = EndTable();
    table.me.deadCharCount = c.myDeadCards;
    table.me.savedCharacterList = c.mySaved;
    RecordingUploader uploader;
    auto battle = StartBattle(table, &uploader);
    std::vector<Step> steps = c.steps(lag);
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.arrival < b.arrival; });
    for (const Step& step : steps) {
        battle->RunToTick(step.arrival);
        step.apply(*battle);
    }
    battle->RunToTick(400);
    EndRun run;
    run.ends = battle->endTicks();
    run.myScore = battle->me().FinalScore;
    if (!run.ends.empty()) {
        run.logToEnd = battle->LogText(0, run.ends.front());
    }
    run.chunks = uploader.chunks;
    if (const Character* unit = battle->FindUnit(c.lastUnit)) {
        run.lastUnitDone = unit->deathTime;
    }
    return run;
}

void PrintTo(const EndRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class EndRule : public ::testing::TestWithParam<EndRuleCase> {};

TEST_P(EndRule, TheSideIsSpentOnlyWhenNothingOfItCanStillPlayEchoesEarlyOrLate) {
    const EndRuleCase& c = GetParam();
    const EndRun early = PlayEnd(c, -5);
    ASSERT_FALSE(early.ends.empty()) << "the battle ends";
    ASSERT_GT(early.lastUnitDone, 0) << "the last unit's walk ended";
    EXPECT_EQ(early.ends.front(), early.lastUnitDone) << "not before the last unit is done";
    EXPECT_GT(early.myScore, 0) << "the last unit scored";
    for (int lag : {0, 1, 10, kDepth}) {
        SCOPED_TRACE("lag " + std::to_string(lag));
        const EndRun late = PlayEnd(c, lag);
        ASSERT_FALSE(late.ends.empty());
        EXPECT_EQ(late.ends.front(), early.ends.front());
        EXPECT_EQ(late.myScore, early.myScore);
        EXPECT_EQ(late.logToEnd, early.logToEnd);
        // One last chunk, up to the end, and one marker.
        ASSERT_GE(late.chunks.size(), 2u);
        int markers = 0;
        for (const CharacterDestroyedInfo& chunk : late.chunks) {
            markers += chunk.bToProcess ? 1 : 0;
        }
        EXPECT_EQ(markers, 1);
        EXPECT_TRUE(late.chunks.back().bToProcess);
        const std::string& last = late.chunks[late.chunks.size() - 2].fileText;
        ASSERT_FALSE(last.empty());
        const std::string lastLine = last.substr(last.rfind('\n', last.size() - 2) + 1);
        EXPECT_EQ(std::stoll(lastLine), late.ends.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndRule, ::testing::ValuesIn(kEndRuleCases), CaseName());

TEST(EndRule, AGhostNeverKeepsASideInTheBattle) {
    BattleSetup table = EndTable();
    table.me.deadCharCount = 17;
    RecordingUploader uploader;
    auto battle = StartBattle(table, &uploader);
    PlayerSpawnInfo ghost = Echo("me", "7", 1, 3, 100000);
    ghost.spawnTime = 100000;
    ASSERT_TRUE(battle->AddCharacter(ghost, true));
    battle->RunToTick(1);
    EXPECT_EQ(battle->endTicks(), std::vector<std::int64_t>{1});
}

// My walker alone in lane 1 scores 1 at tick 95: with a limit of 1 that
// lead ends the battle. The opponent's imp, met on the way, holds it up.
BattleSetup LeadTable() {
    BattleSetup s = EndTable();
    s.opponent.allAvailableCharacterList.push_back(Unit(2, "imp", 20, 1, 100, 1));
    s.allowedScoreDiffForGameOver = 1;
    return s;
}

// A client's battle, a frame a tick, with the server's tick push every fifth
// frame, in RESULT too (each push re-opens the result for a frame).
struct ClientBattle {
    explicit ClientBattle(const BattleSetup& setup) : h(setup) {
        EXPECT_FALSE(h.battle.setCharacterFromServer(Echo("me", "1", 1, 1, 1)));
    }
    void FramesTo(std::int64_t tick) {
        while (h.battle.GetCurrentDT() < tick) {
            h.clock.Advance(200);
            if (h.battle.GetCurrentDT() % 5 == 0) {
                h.battle.CheckServerSyncTime(h.battle.GetCurrentDT());
            }
            h.battle.Frame();
        }
    }
    int markers() const {
        int n = 0;
        for (const auto& chunk : h.uploader.chunks) {
            n += chunk.bToProcess ? 1 : 0;
        }
        return n;
    }
    std::string uploaded() const {
        std::string text;
        for (const auto& chunk : h.uploader.chunks) {
            text += chunk.fileText;
        }
        return text;
    }
    Harness h;
};

const PlayerSpawnInfo kImp = Echo("opp", "1002", 2, 4, 60);
// An imp in lane 3 whose tick lies after the end.
PlayerSpawnInfo ImpAfterTheEnd(std::int64_t end) {
    return Echo("opp", "1003", 2, 6, static_cast<std::int32_t>(end + 2));
}

TEST(OneEndPerBattle, PushesAndLateEchoesAfterTheEndUploadOneLastChunkAndOneMarker) {
    // The imp's echo on time: the end the server sees.
    ClientBattle onTime(LeadTable());
    onTime.FramesTo(55);
    onTime.h.battle.setCharacterFromServer(kImp);
    onTime.FramesTo(300);
    ASSERT_FALSE(onTime.h.battle.endTicks().empty());
    const std::int64_t end = onTime.h.battle.endTicks().front();
    ASSERT_GT(end, 95) << "the imp holds the walker up";
    ASSERT_EQ(onTime.markers(), 1);

    ClientBattle late(LeadTable());
    late.FramesTo(96);
    ASSERT_EQ(late.h.battle.endTicks().front(), 95) << "ended without the imp";
    // Pushes re-open the result, which ends again at once; nothing leaves.
    late.FramesTo(104);
    EXPECT_GT(late.h.battle.endTicks().size(), 1u);
    EXPECT_EQ(late.markers(), 0);
    const std::size_t periodic = late.h.uploader.chunks.size();
    // The imp's echo, 44 ticks late, undoes that end: the battle ends later.
    EXPECT_FALSE(late.h.battle.setCharacterFromServer(kImp));
    EXPECT_TRUE(late.h.battle.endTicks().empty());
    late.FramesTo(late.h.battle.GetCurrentDT() + 1);
    ASSERT_FALSE(late.h.battle.endTicks().empty());
    EXPECT_EQ(late.h.battle.endTicks().front(), end);
    // An echo for a tick after the end re-opens the result but keeps its end.
    late.FramesTo(end + 4);
    EXPECT_FALSE(late.h.battle.setCharacterFromServer(ImpAfterTheEnd(end)));
    late.FramesTo(end + kDepth);
    EXPECT_EQ(late.h.uploader.chunks.size(), periodic) << "the end has not stood yet";
    late.FramesTo(300);

    const auto& chunks = late.h.uploader.chunks;
    ASSERT_EQ(chunks.size(), periodic + 2);
    EXPECT_EQ(late.markers(), 1);
    EXPECT_TRUE(chunks.back().bToProcess);
    EXPECT_TRUE(chunks.back().fileText.empty());
    EXPECT_EQ(TicksOf(chunks[chunks.size() - 2].fileText).back(), end);
    std::int64_t before = 0;
    for (const auto& chunk : chunks) {
        for (std::int64_t tick : TicksOf(chunk.fileText)) {
            ASSERT_GT(tick, before) << "a tick uploaded twice";
            before = tick;
        }
    }
    EXPECT_EQ(late.uploaded(), onTime.uploaded()) << "the settled log, as if all came on time";
}

TEST(OneEndPerBattle, TheServersResultLetsTheEndStandAtOnce) {
    ClientBattle b(LeadTable());
    b.FramesTo(100);
    ASSERT_EQ(b.h.battle.gameState(), GameState::RESULT);
    EXPECT_EQ(b.markers(), 0);
    b.h.battle.OnServerResult();
    EXPECT_EQ(b.markers(), 1);
    EXPECT_EQ(TicksOf(b.h.uploader.chunks[b.h.uploader.chunks.size() - 2].fileText).back(), 95);
    b.FramesTo(300);
    EXPECT_EQ(b.markers(), 1);
}

struct FlushCase {
    const char* name;
    std::int64_t clockAt;       // when the battle is dropped
    std::int32_t rejoinEcho;    // 0: none; else the tick of an echo too late
    std::int64_t lastTickSent;  // the flush's last tick
    bool marker;
};

const FlushCase kFlushCases[] = {
    {"a rejoin mid-battle: up to the tick before the echo", 100, 40, 39, false},
    {"a rejoin whose echo reaches back before the end: nothing of the end", 120, 60, 59, false},
    {"dropped while the end waits to stand: the end leaves", 120, 0, 95, true},
};

void PrintTo(const FlushCase& c, std::ostream* os) {
    *os << c.name;
}

class FlushBeforeDrop : public ::testing::TestWithParam<FlushCase> {};

TEST_P(FlushBeforeDrop, SendsWhatNoEchoCanChangeAndNothingKnownWrong) {
    const FlushCase& c = GetParam();
    ClientBattle b(LeadTable());
    b.FramesTo(c.clockAt);
    const std::size_t before = b.h.uploader.chunks.size();
    if (c.rejoinEcho != 0) {
        ASSERT_TRUE(b.h.battle.setCharacterFromServer(Echo("opp", "1002", 2, 4, c.rejoinEcho)));
    }
    b.h.battle.FlushLog();
    const auto& chunks = b.h.uploader.chunks;
    ASSERT_EQ(chunks.size(), before + (c.marker ? 2 : 1));
    const std::string& flushed = chunks[before].fileText;
    EXPECT_EQ(TicksOf(flushed).back(), c.lastTickSent);
    EXPECT_EQ(chunks.back().bToProcess, c.marker);
    b.h.battle.FlushLog();
    EXPECT_EQ(chunks.size(), before + (c.marker ? 2 : 1)) << "once";
}

INSTANTIATE_TEST_SUITE_P(Cases, FlushBeforeDrop, ::testing::ValuesIn(kFlushCases), CaseName());

}  // namespace
}  // namespace mavrel::battletest

/*
 * Runs the battle's GameManager without a screen, against recording fakes for the screen, the
 * shell and the timer, on a manual clock. A table published through the session is taken up by the
 * next Update; startTimeNow then starts the battle, and further frames run its ticks. Deploys
 * enter through a building's OnMouseUp and leave as queued requests, while server echoes, errors
 * and tick pushes are handed to the manager directly. The tests read the outcome from the
 * manager's views, the battle and the order of the calls the fakes recorded.
 */
#include "match/game/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"
#include "MatchSessionFixture.h"
#include "app/PlatformServices.h"
#include "testkit/TempDir.h"
#include "xmpp/Base64.h"

namespace mavrel::matchtest {
namespace {

using battletest::ManualTimer;
using battletest::RecordingBattleShell;
using battletest::RecordingGamePlayUI;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Integer division makes this 33 ms, so 30 frames are 990 ms and not a full second: four whole
// ticks of 200 ms.
constexpr std::int64_t kFrameMs = 1000 / 30;

// A battle table of 200 ms ticks: the local player at seat 1 (card ids from
// 1001 on, walking FORWARD from buildings 1..3), the opponent at seat 2.
ZolviGameTableInfoStruct BattleTable(const std::string& state = "send_start_time_done",
                                     const std::string& id = kTable) {
    ZolviGameTableInfoStruct t = Table(id, state);
    t.deltaTime = 200;
    t.arenaId = 3;
    t.allowedScoreDiffForGameOver = 10;
    for (SeatInfoStruct& seat : t.m_seats) {
        // Both seats hold the same three elements. The Knight walks ten times as far per tick as
        // the Guard, so one Knight can cross and score the lead of 10 that ends the battle while a
        // Guard is still on its way.
        seat.allAvailableCharacterList = {battletest::Unit(1, "Knight", 100, 10, 500, 10),
                                          battletest::Unit(2, "Guard", 100, 10, 50, 10),
                                          battletest::Spell(SpellType::FREEZE, "Freeze", 1, 5)};
    }
    return t;
}

// The score is text, as the result carries it. The manager has to parse it, and a text that is no
// number counts as 0.
ZolviGamePlayerStruct Entry(const std::string& player, const std::string& score,
                            const std::string& reason, std::int32_t wins) {
    ZolviGamePlayerStruct e;
    e.m_playerId = player;
    e.m_score = score;
    e.m_winReason = reason;
    e.winCount = wins;
    return e;
}

void AddBuildings(GameManager& manager) {
    // Added in the order of their ids, because the fixture's building() finds a building by its
    // place in the list.
    for (std::int32_t id = 1; id <= 6; ++id) {
        // Where the battle's geometry puts them, in world units.
        manager.AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD,
                            float((id - 1) % 3 - 1) * 2.0f, id <= 3 ? 0.0f : 9.379f);
    }
}

class GameManagerTest : public MatchSessionTest {
protected:
    GameManagerTest() { AddBuildings(manager); }

    // The battle taken from the table and started, one second in.
    void Running(const ZolviGameTableInfoStruct& table = BattleTable()) {
        // The order matters: the first frame takes the table and makes the battle ready, and only
        // then can startTimeNow set it running.
        Start(table);
        Frames(1);
        manager.startTimeNow(true);
        Frames(30);
    }

    // Advances the clock before each update. No tick is pushed, so a battle driven only by this
    // ends up in the lag pause after about 6 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            time.clock.Advance(kFrameMs);
            manager.Update();
        }
    }
    // Frames with the server's tick push every third of a second, as a
    // healthy connection brings them.
    void FramesWithPushes(int n) {
        for (int i = 0; i < n; ++i) {
            if (i % 10 == 0) {
                // Pushes the tick the battle itself has reached, so the clock is not moved; the
                // push only keeps the lag pause away.
                manager.CheckServerSyncTime(manager.battle().GetCurrentDT());
            }
            Frames(1);
        }
    }
    Building& building(std::int32_t id) { return *manager.buildings()[id - 1]; }

    // A server echo for element 1, the Knight. Tests that need the slow Guard or a spell change
    // elementId afterwards. The tick is used both as the unit's start and as the server's own
    // simulated tick.
    PlayerSpawnInfo Echo(const std::string& cardId, const std::string& owner, std::int32_t tick,
                         std::int32_t buildingId) {
        PlayerSpawnInfo r;
        r.cardId = cardId;
        r.playerId = owner;
        r.elementId = 1;
        r.buildingId = buildingId;
        r.dtCount = tick;
        r.serverSimulatedDTCount = tick;
        return r;
    }

    std::vector<OutgoingNetworkEvent> Sent(OutgoingNetworkEventForGame kind) {
        // Filters a copy, so looking at the requests leaves the queue as it was.
        std::vector<OutgoingNetworkEvent> all = game()->QueuedRequests();
        std::erase_if(all, [kind](const auto& r) { return r.m_event != kind; });
        return all;
    }
    std::shared_ptr<ZolviDemoGame> game() { return ZolviDemoGame::getInstance(); }

    ScopedManualClock time;
    RecordingGamePlayUI ui;
    RecordingBattleShell shell;
    ManualTimer timer;
    // Declared last because it holds the addresses of the members above: they are built before it
    // and destroyed after it.
    GameManager manager{{&time.clock, &ui, &shell, &timer, {}}};
};

// What the battle's waits show: a late echo's flash, the lag pause under the
// overlay (its text in every frame of it), the pause ended by the server's
// tick, and a wait that runs out sending the player back; a wait that runs
// out after the pause ended sends nobody.
TEST_F(GameManagerTest, TheBattlesWaitsShowOnTheScreenAndOnlyAWaitInVainLeavesIt) {
    Running();
    FramesWithPushes(60);
    ui.overlay.clear();
    const std::int64_t now = manager.battle().GetCurrentDT();
    // Ten ticks late is enough for the flash but far from a rejoin, so the overlay shows and hides
    // within this one call and the battle runs on.
    PlayerSpawnInfo guard = Echo("2001", kOpp, std::int32_t(now - 10), 5);
    guard.elementId = 2;  // slow: it scores long after this test
    manager.setCharacterFromServer(guard);
    EXPECT_THAT(ui.overlay, ElementsAre("show:Delay in packet", "hide"));
    EXPECT_EQ(manager.gameState(), GameState::RUNNING);

    // The server falls silent: the battle runs ahead until it waits.
    ui.overlay.clear();
    // The bound keeps the test from hanging if the pause never comes. 300 frames are 9.9 s, well
    // over the 31 ticks, or 6.2 s, of silence it takes.
    for (int i = 0; i < 300 && manager.gameState() == GameState::RUNNING; ++i)
        Frames(1);
    ASSERT_EQ(manager.gameState(), GameState::PAUSE);
    EXPECT_THAT(ui.overlay, ElementsAre("show:we are lagging.. trying to catch up |touch"));
    Frames(3);
    EXPECT_THAT(ui.overlay, ElementsAre("show:we are lagging.. trying to catch up |touch",
                                        "show:Delay encounter . Waiting for server |touch",
                                        "show:Delay encounter . Waiting for server |touch",
                                        "show:Delay encounter . Waiting for server |touch"));
    EXPECT_EQ(timer.delay, 10000);

    // The server's tick ends the pause and takes the overlay away.
    manager.CheckServerSyncTime(manager.battle().GetCurrentDT());
    EXPECT_EQ(manager.gameState(), GameState::RUNNING);
    EXPECT_EQ(ui.overlay.back(), "hide");
    EXPECT_EQ(timer.pending, nullptr);

    // Silent again, for the whole wait this time.
    for (int i = 0; i < 300 && manager.gameState() == GameState::RUNNING; ++i)
        Frames(1);
    ASSERT_EQ(manager.gameState(), GameState::PAUSE);
    // Copied out, because resuming clears the timer's pending callback and the test fires this one
    // again after that.
    auto wait = timer.pending;
    ASSERT_NE(wait, nullptr);
    EXPECT_THAT(shell.calls, Not(Contains("leaveStalled")));
    wait();
    EXPECT_THAT(shell.calls, Contains("leaveStalled"));

    // A wait that fires once the pause is over leaves the battle alone.
    shell.calls.clear();
    // The stall report alone does not change the state: the battle is still paused here, and the
    // push resumes it.
    manager.CheckServerSyncTime(manager.battle().GetCurrentDT());
    ASSERT_EQ(manager.gameState(), GameState::RUNNING);
    wait();
    EXPECT_THAT(shell.calls, Not(Contains("leaveStalled")));
}

// The scene's start ends the shell's pending load of it and the match-making
// panel; the table's first frame deletes that table's old sync file, and
// no other table's.
TEST_F(GameManagerTest, TheStartEndsTheSceneLoadAndTheTableDropsItsOldSyncFile) {
    testkit::ScopedDataFolder folder;
    const auto own = folder / (std::string("serverSync") + kTable + ".txt");
    // A file of the same kind but for another table, to show that the deletion goes by the table's
    // id and not by the prefix.
    const auto other = folder / "serverSyncother@table.example.txt";
    for (const auto& path : {own, other})
        std::ofstream(path) << "12,40\n";
    manager.Start();
    EXPECT_EQ(shell.sceneLoadsDropped, 1);
    EXPECT_EQ(shell.matchMakingClosed, 1);
    // Start alone must not touch the file, since no table is known at that point.
    EXPECT_TRUE(std::filesystem::exists(own));

    Start(BattleTable());
    Frames(1);
    EXPECT_EQ(manager.gameState(), GameState::READY);
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(GameManagerTest, AHeadlessBattleFromSnapshotToResult) {
    Start(BattleTable());
    ASSERT_TRUE(game());
    Frames(1);
    EXPECT_EQ(manager.gameState(), GameState::READY);
    EXPECT_EQ(manager.arenaTexture(), "arena-three");
    // My own buildings, 1 to 3, are shown once the battle is ready; the opponent's stay hidden.
    EXPECT_TRUE(building(1).shown);
    EXPECT_FALSE(building(4).shown);

    manager.startTimeNow(true);
    EXPECT_EQ(manager.gameState(), GameState::RUNNING);
    Frames(30);  // 1 s: tick 4 or 5

    // A tap places a ghost in the battle and sends the request in one go. The id 1001 is the first
    // of seat 1.
    building(2).OnMouseUp();
    EXPECT_THAT(controller.calls, ElementsAre("spawn:1001"));
    EXPECT_EQ(game()->OutgoingInFlight(), OutgoingNetworkEventForGame::SEND_PLAYER_SPAWN);
    ASSERT_EQ(manager.unitViews().count("1001"), 1u);
    // A copy of the view, so it still holds the ghost's values after the echo has changed the real
    // one.
    const UnitView ghost = manager.unitViews().at("1001");
    EXPECT_FLOAT_EQ(ghost.alpha, 0.5f);
    EXPECT_FLOAT_EQ(ghost.x, 0.0f);
    EXPECT_FLOAT_EQ(ghost.z, 0.0f);
    Frames(15);
    const Character* unit = manager.battle().FindUnit("1001");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->z_, unit->placedZ) << "a ghost stands until its echo";

    // The echo names the tick; the ghost becomes that unit, opaque.
    const std::int64_t now = manager.battle().lastSimulationDT();
    manager.setCharacterFromServer(Echo("1001", kMe, std::int32_t(now + 1), 2));
    // Same object and still one unit: the echo is matched to the ghost by card id and does not add
    // a second Knight.
    EXPECT_EQ(manager.battle().FindUnit("1001"), unit);
    EXPECT_EQ(manager.battle().playerList().size(), 1u);
    EXPECT_FLOAT_EQ(manager.unitViews().at("1001").alpha, 1.0f);
    Frames(18);
    const RedPlayer* drawn = manager.redPlayer("1001");
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->alpha, 1.0f);
    EXPECT_EQ(drawn->healthText, "100/100");
    EXPECT_GT(drawn->z, 0.0f) << "walking from its building";
    // The battle counts in thousandths of a world unit. The drawn unit follows the simulated one
    // and may lag behind it, but must not run ahead.
    EXPECT_LE(drawn->z, float(unit->z_) / 1000.0f);

    // A late echo of the opponent's rolls the battle back to its tick.
    Frames(6);
    // Three ticks back is a small lag. The battle returns to the tick before the echo's, and the
    // next frame runs forward again at least to where it was.
    const std::int64_t late = manager.battle().lastSimulationDT() - 3;
    PlayerSpawnInfo guard = Echo("2001", kOpp, std::int32_t(late), 6);
    guard.elementId = 2;
    manager.setCharacterFromServer(guard);
    EXPECT_EQ(manager.battle().lastSimulationDT(), late - 1);
    Frames(1);
    EXPECT_GE(manager.battle().lastSimulationDT(), late + 3);

    // A tick push far ahead moves the clock: the next frame runs up to it.
    const std::int64_t push = manager.battle().lastSimulationDT() + 20;
    manager.CheckServerSyncTime(push);
    Frames(1);
    EXPECT_GE(manager.battle().lastSimulationDT(), push);

    // My knight walks through and scores; the battle ends and its log leaves
    // in Base64 chunks through the match model (queued behind the deploy,
    // whose reply the test never sends).
    FramesWithPushes(300);
    EXPECT_EQ(manager.gameState(), GameState::RESULT);
    const auto logs = Sent(OutgoingNetworkEventForGame::SEND_CHARACTER_DESTROYED);
    ASSERT_GE(logs.size(), 2u);
    std::string text;
    for (const auto& r : logs) {
        const auto bytes =
            Base64::decodeStrict(std::get<CharacterDestroyedInfo>(r.m_data).fileText);
        ASSERT_TRUE(bytes);
        text.append(bytes->begin(), bytes->end());
    }
    // The log's first entry after tick 0. The decoded chunks, joined in the order they were
    // queued, must begin with exactly this text.
    const std::string& firstTick = manager.battle().dtLoggerMap().upper_bound(0)->second;
    EXPECT_EQ(text.substr(0, firstTick.size()), firstTick);
    // The last chunk carries the mark that the log is complete.
    EXPECT_TRUE(std::get<CharacterDestroyedInfo>(logs.back().m_data).bToProcess);

    ZolviGameResultStruct result;
    // The wins give the 2-1 on the screen, and my own win reason becomes the notice. The
    // opponent's score "x" is no number and is read as 0.
    result.m_players = {Entry(kMe, "30", "Well played", 2), Entry(kOpp, "x", "", 1)};
    manager.showResult(result);
    EXPECT_THAT(ui.calls, Contains("result:2-1"));
    EXPECT_THAT(shell.calls, ElementsAre("notice:Well played", "menu:0"));
    EXPECT_EQ(manager.myInfo()->FinalScore, 30);
    EXPECT_EQ(manager.opponentInfo()->FinalScore, 0);
}

TEST_F(GameManagerTest, TheEndsLogLeavesOnceItStandsAndNotBefore) {
    Running();
    const std::int64_t now = manager.battle().lastSimulationDT();
    manager.setCharacterFromServer(Echo("1001", kMe, std::int32_t(now + 1), 1));
    // The knight scores the lead that ends the battle; its frames in RESULT
    // run no tick.
    for (int i = 0; i < 200 && manager.gameState() != GameState::RESULT; ++i) {
        // Frames without pushes are enough here: the Knight scores before the silence would pause
        // the battle.
        Frames(1);
    }
    ASSERT_EQ(manager.gameState(), GameState::RESULT);
    const std::int64_t end = manager.battle().endTicks().front();
    // Counts the queued log chunks that carry the end marker.
    auto markers = [this] {
        std::size_t n = 0;
        for (const auto& r : Sent(OutgoingNetworkEventForGame::SEND_CHARACTER_DESTROYED)) {
            n += std::get<CharacterDestroyedInfo>(r.m_data).bToProcess ? 1 : 0;
        }
        return n;
    };
    // In RESULT the current tick goes on with the clock while the simulated tick stays at the end,
    // and this gap measures whether an echo can still reach back. At exactly SYNC_TIME_FOR_DELAY
    // ticks the end is not final yet.
    while (manager.battle().GetCurrentDT() < end + BattleTuning::SYNC_TIME_FOR_DELAY) {
        Frames(1);
    }
    EXPECT_EQ(markers(), 0u) << "an echo may still undo the end";
    EXPECT_EQ(manager.battle().lastSimulationDT(), end);
    // 330 ms is more than one further tick, which takes the battle past the window and lets the
    // marker go out.
    Frames(10);
    EXPECT_EQ(markers(), 1u);
    ZolviGameResultStruct result;
    result.m_players = {Entry(kMe, "10", "", 1), Entry(kOpp, "0", "", 0)};
    // The server's result arrives after the log has left and must not send the marker a second
    // time.
    manager.showResult(result);
    EXPECT_EQ(markers(), 1u) << "once";
}

TEST_F(GameManagerTest, TheFrameWaitsForTheScreenCountsDownAndStepsIt) {
    // No table yet: the screen waits for the opponent with the names shown.
    Frames(2);
    EXPECT_EQ(ui.waits, 2);
    EXPECT_EQ(ui.playerInfos, 2);
    EXPECT_FALSE(ui.sawOpponent);

    // A screen whose slots have not all started holds the table back.
    ui.ready = false;
    Start(BattleTable());
    Frames(3);
    EXPECT_EQ(manager.gameState(), GameState::START);
    EXPECT_THAT(ui.calls, Not(Contains("initialize")));
    ui.ready = true;
    Frames(1);
    EXPECT_EQ(manager.gameState(), GameState::READY);
    EXPECT_THAT(ui.calls, Contains("initialize"));

    // READY counts down every frame; RUNNING steps the screen every frame.
    Frames(4);
    // The frame that took the table did not count down: only the four after it did.
    EXPECT_EQ(ui.countdowns, 4);
    EXPECT_EQ(ui.steps, 0);
    manager.startTimeNow(true);
    Frames(5);
    EXPECT_EQ(ui.steps, 5);
    EXPECT_EQ(ui.countdowns, 4);
    // The frames held back by the unready screen do not count as waiting for an opponent, since
    // the table already named one.
    EXPECT_EQ(ui.waits, 2);
}

TEST_F(GameManagerTest, RefusedDeploysSendNothingAndPlaceNoGhost) {
    Running();
    struct Case {
        const char* name;
        std::function<void(RecordingGamePlayUI&)> setUp;
        std::int32_t building;
        std::vector<std::string> screen;
    };
    // Each case spoils one condition of an otherwise valid deploy. Only the incomplete choice
    // tells the player anything; the others are ignored silently.
    const std::vector<Case> cases = {
        {"touches refused", [](auto& u) { u.allowTouch = false; }, 1, {}},
        {"choice incomplete", [](auto& u) { u.complete = false; }, 1, {"error:Not enough cards"}},
        {"the other side's building", [](auto&) {}, 5, {}},
        {"nothing chosen", [](auto& u) { u.typeSelected = 0; }, 1, {}},
        {"no definition", [](auto& u) { u.typeSelected = 9; }, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager holds a pointer to `ui`, so the case sets up a fresh fake and its settings
        // are copied over, which also undoes those of the case before.
        RecordingGamePlayUI fresh;
        c.setUp(fresh);
        ui.allowTouch = fresh.allowTouch;
        ui.complete = fresh.complete;
        ui.typeSelected = fresh.typeSelected;
        ui.calls.clear();
        building(c.building).OnMouseUp();
        EXPECT_EQ(ui.calls, c.screen);
        EXPECT_TRUE(controller.calls.empty());
        EXPECT_TRUE(manager.unitViews().empty());
    }
    // None of them used up a card id.
    ui = RecordingGamePlayUI();
    // The first accepted deploy still gets 1001. Ids must not be lost on refusals, because the
    // expected numbering counts accepted deploys only.
    building(3).OnMouseUp();
    EXPECT_THAT(controller.calls, ElementsAre("spawn:1001"));
    EXPECT_THAT(ui.calls, ElementsAre("next"));
}

TEST_F(GameManagerTest, ARefusedDeployTakesItsGhostAway) {
    Running();
    building(1).OnMouseUp();
    ASSERT_EQ(manager.unitViews().count("1001"), 1u);
    PlayerSpawnErrorInfo error;
    error.characterId_ = "1001";
    // The error names the card, and its ghost has to go from the views, the drawn units and the
    // battle alike; the chosen cards are then given back on the screen.
    manager.setPlayerSpawnError(error);
    EXPECT_TRUE(manager.unitViews().empty());
    EXPECT_EQ(manager.redPlayer("1001"), nullptr);
    EXPECT_EQ(manager.battle().FindUnit("1001"), nullptr);
    EXPECT_THAT(ui.calls, Contains("resetCards"));
}

TEST_F(GameManagerTest, AfterARejoinTheCounterGoesOnFromTheHighestCardSeen) {
    struct Case {
        std::int32_t dead;
        std::string lastCardId;
        std::vector<std::pair<std::string, std::string>> active;  // owner, card
        std::string next;
    };
    // Three ways to learn the last id used. Two dead units and 1001 still standing give 1004 next;
    // a last card id of 1006 gives 1007; my standing 1009 gives 1010, and the opponent's 2001 is
    // left out of it.
    const std::vector<Case> cases = {
        {2, "", {{kMe, "1001"}}, "spawn:1004"},
        {0, "1006", {{kMe, "1001"}}, "spawn:1007"},
        {0, "", {{kMe, "1009"}, {kOpp, "2001"}}, "spawn:1010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        // A table of its own each, so no deploy of the one before is in flight.
        ZolviGameTableInfoStruct t =
            BattleTable("recalculate_state", "t" + c.next + "@table.example");
        t.startDT = 12;
        t.m_seats[0].deadCharCount = c.dead;
        t.m_seats[0].lastCardId = c.lastCardId;
        for (const auto& [owner, card] : c.active) {
            // Each owner's unit is put on a building of his own side: 1 for mine, 4 for the
            // opponent's.
            PlayerSpawnInfo r = Echo(card, owner, 3, owner == kMe ? 1 : 4);
            r.spawnTime = 3;
            r.health = 100;
            t.characterList.push_back(r);
        }
        Start(t);
        GameManager rejoined{{&time.clock, &ui, &shell, &timer, {}}};
        AddBuildings(rejoined);
        // A table in this state starts the battle in its first frame, with no countdown and no
        // call to startTimeNow.
        rejoined.Update();
        EXPECT_EQ(rejoined.gameState(), GameState::RUNNING);
        rejoined.Update();  // the rejoin reconciliation
        EXPECT_EQ(rejoined.lastSpawnedElementId(), 1) << "my unit in the table's list";
        controller.calls.clear();
        rejoined.buildings()[1]->OnMouseUp();
        EXPECT_THAT(controller.calls, ElementsAre(c.next));
    }
}

// A lag pause whose waiting routine cannot start.
class ThrowingTimer : public BattleTimer {
public:
    // Starting the lag pause throws from inside Update, which stands for any fault in the middle
    // of a frame.
    void Start(std::int64_t, std::function<void()>) override {
        throw std::runtime_error("no routine");
    }
    void Stop() override {}
};

TEST_F(GameManagerTest, AFaultInsideAFrameJoinsTheTableOnce) {
    ThrowingTimer throwing;
    GameManager faulty{{&time.clock, &ui, &shell, &throwing, {}}};
    AddBuildings(faulty);
    Start(BattleTable());
    faulty.Update();
    faulty.startTimeNow(true);
    // 600 frames of 33 ms are 19.8 s, and the pause comes after about 6.2 s. Many frames therefore
    // follow the fault, and still only one rejoin may be asked for.
    for (int i = 0; i < 30 * 20; ++i) {  // 20 s without a tick push: the lag pause
        time.clock.Advance(kFrameMs);
        faulty.Update();
    }
    EXPECT_THAT(shell.calls, ElementsAre(std::string("rejoin:") + kTable));
}

TEST_F(GameManagerTest, ResultsAndKillMessages) {
    Running();
    ZolviGameResultStruct alone;  // no entry for me
    // With no entry of mine my wins count as 0, and there is no win reason to show as a notice.
    alone.m_players = {Entry(kOpp, "12", "", 3)};
    manager.showResult(alone);
    EXPECT_THAT(ui.calls, Contains("result:0-3"));
    EXPECT_THAT(shell.calls, ElementsAre("menu:0"));
    EXPECT_EQ(manager.opponentInfo()->FinalScore, 12);

    struct Case {
        bool tournament;
        const char* message;
        std::vector<std::string> shell;
    };
    const std::vector<Case> cases = {
        {false,
         "tabletimeout",
         {"dialog:Timeout|Your game session has been closed due to inactivity"}},
        {false, "oppleft", {"notice:Opponent has Left "}},
        {true, "oppleft", {}},
        {false, "other", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ZolviGameResultStruct result;
        result.isTournament = c.tournament;
        // The result comes first because it tells the manager whether this is a tournament, and
        // the kill message that follows depends on it: "oppleft" gives a notice in a normal game
        // and none in a tournament.
        manager.showResult(result);
        EXPECT_EQ(shell.calls.back(), c.tournament ? "menu:2" : "menu:0");
        shell.calls.clear();
        ui.calls.clear();
        manager.UpdateResultScreen(c.message);
        EXPECT_EQ(shell.calls, c.shell);
        // The rematch button is updated for every message, even one that is otherwise unknown.
        EXPECT_THAT(ui.calls, ElementsAre("rematchBtn"));
    }
}

TEST_F(GameManagerTest, GrantedSpellsAndSavedCharactersGoToTheirSide) {
    Running();
    struct Case {
        const char* owner;
        std::int32_t element;
        std::vector<std::string> screen;
        std::size_t mySaved, theirSaved;
    };
    // The rows build on each other, so the saved counts are running totals. Only grants to me
    // reach the screen, and 42 matches no element and changes nothing.
    const std::vector<Case> cases = {
        {kMe, static_cast<std::int32_t>(SpellType::FREEZE), {"addSpell:19"}, 0, 0},
        {kMe, 1, {"addSaved:1"}, 1, 0},
        {kOpp, 1, {}, 1, 1},
        {kOpp, static_cast<std::int32_t>(SpellType::FREEZE), {}, 1, 1},
        {kMe, 42, {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " " + std::to_string(c.element));
        ui.calls.clear();
        SpellReceivedInfoStruct info;
        info.playerId = c.owner;
        info.elementId = c.element;
        manager.spellFound(info);
        EXPECT_EQ(ui.calls, c.screen);
        // The manager's own player data and the battle's are both checked, since a grant has to
        // reach the two of them.
        EXPECT_EQ(manager.myInfo()->savedCharacterList.size(), c.mySaved);
        EXPECT_EQ(manager.opponentInfo()->savedCharacterList.size(), c.theirSaved);
        // The battle's own lists, which decide when a side has nothing left.
        EXPECT_EQ(manager.battle().me().savedCharacterList.size(), c.mySaved);
        EXPECT_EQ(manager.battle().opponent().savedCharacterList.size(), c.theirSaved);
    }
}

TEST_F(GameManagerTest, ATableAppliedAgainFindsTheSameSpecialCharacters) {
    ZolviGameTableInfoStruct t = BattleTable();
    t.arenaId = 0;
    playerInfo special = battletest::Unit(7, "Jester", 60, 5, 100, 1);
    special.handTypeAllowed = HandType::Pair;
    // The cards come out in descending order: 2, 9, 5 becomes 9, 5, 2.
    special.combination = {{2, 9, 5}};
    t.m_seats[0].allAvailableCharacterList.push_back(special);
    Start(t);
    // The second manager takes the same table from the same model, as happens when the scene is
    // entered again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GameManager again{{&time.clock, &ui, &shell, &timer, {}}};
        again.Update();
        ASSERT_EQ(again.specialCharacters().size(), 1u);
        EXPECT_EQ(again.specialCharacters()[0].handType, HandType::Pair);
        EXPECT_EQ(again.specialCharacters()[0].cardIndexList,
                  (std::vector<std::vector<std::int32_t>>{{9, 5, 2}}));
        // Taking the table clears the hand type in the battle's copy of the character. The model
        // must keep Pair, or the second round would find no special character.
        EXPECT_EQ(again.battle().me().getPlayerInfoOfType(7)->handTypeAllowed, HandType::Nothing);
        EXPECT_EQ(again.singleHealthDotValue(), 10);
        // Arena 0 falls back to the first arena's texture.
        EXPECT_EQ(again.arenaTexture(), "Arena/1");
    }
    EXPECT_EQ(game()->myPlayer()->allAvailableCharacterList.back().handTypeAllowed, HandType::Pair);
}

TEST_F(GameManagerTest, ASpellCountsDownActsAndEndsWithItsEffects) {
    Running();
    ui.spellSelected = true;
    ui.typeSelected = static_cast<std::int32_t>(SpellType::FREEZE);
    building(2).OnMouseUp();
    EXPECT_THAT(ui.calls, Contains("spellUI:1001,l2,mine"));
    EXPECT_THAT(controller.calls, ElementsAre("spawn:1001"));

    // Two ticks ahead, so that the first frame after the echo still shows the countdown.
    const std::int64_t tick = manager.battle().lastSimulationDT() + 2;
    PlayerSpawnInfo echo = Echo("1001", kMe, std::int32_t(tick), 2);
    echo.elementId = ui.typeSelected;
    manager.setCharacterFromServer(echo);
    Frames(1);
    const SpellEffect* effect = manager.spellEffect("1001");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->shown) << "counting down";
    // The lane effect is made only when the spell starts to act.
    EXPECT_FALSE(effect->laneEffect);

    Frames(12);  // active: 5 ticks from its start
    ASSERT_TRUE(effect->laneEffect);
    EXPECT_EQ(effect->laneEffect->templateName, "freeze-mine");
    EXPECT_THAT(ui.calls, Contains("spellStarted:1001"));
    ASSERT_TRUE(effect->travellingEffect);
    const float travelled = effect->travellingEffect->z;
    EXPECT_GT(travelled, 0.0f);

    // Together 43 frames have passed, 1,419 ms, which is just over the 1,400 ms of two ticks of
    // waiting and five of acting. Shortening the loops would leave the spell active here.
    Frames(30);  // past its duration
    EXPECT_TRUE(effect->ended);
    EXPECT_FALSE(effect->shown);
    EXPECT_FALSE(effect->laneEffect->emitting);
    // The effect stops emitting at once but is destroyed a little later.
    EXPECT_FLOAT_EQ(effect->laneEffect->destroyAfterSeconds.value_or(0), 0.2f);
}

TEST_F(GameManagerTest, IsTheViewControllersBattleAndPassesItsItemsToTheScreen) {
    // The manager made itself the current battle, so the session's messages reach it through this
    // interface.
    ASSERT_EQ(GameViewBattleInstance(), &manager);
    Start(BattleTable());
    // Set before the first frame, because that is when the battle takes its own copy of my player.
    game()->myPlayer()->setCardSequence(
        std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 5}, {2, 5}, {3, 5}, {4, 6}});
    Frames(1);
    manager.startTimeNow(true);
    GameViewBattle& battle = manager;
    ui.calls.clear();
    PlayerAvatarData avatar;
    avatar.id = kOpp;
    battle.updatePlayerImages(avatar);
    battle.ChatMessageReceived(Jid(kOpp), "gg");
    battle.OnRematchReceived();
    battle.hideRematchReceived();
    // Each step carries its index as its message, so the recorded calls show that every handler
    // reaches its own screen method and passes the text on.
    const std::vector<void (GameViewBattle::*)(TutorialEventStruct)> steps = {
        &GameViewBattle::showTutorialWelcome,   &GameViewBattle::showTutorialAim,
        &GameViewBattle::showTutorialOpenCards, &GameViewBattle::showTutorialSelectCards,
        &GameViewBattle::showTutorialSpell,     &GameViewBattle::showTutorialEnd};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        TutorialEventStruct step;
        step.message = std::to_string(i);
        (battle.*steps[i])(step);
    }
    // A result without entries is shown as 0-0 and must not fail.
    battle.showResult(ZolviGameResultStruct{});
    EXPECT_THAT(ui.calls,
                ElementsAre(std::string("image:") + kOpp, std::string("chat:") + kOpp + "|gg",
                            "rematch", "hideRematch", "welcome:0", "aim:1", "open:2", "select:3",
                            "spell:4", "end:5", "result:0-0"));

    // The used cards leave the battle's own copy of my player.
    battle.RemoveUsedCardsFromSequenceList({1, 2, 3});
    EXPECT_FALSE(manager.myInfo()->HasCardInSequence(2));
    EXPECT_TRUE(manager.myInfo()->HasCardInSequence(4));
    EXPECT_TRUE(game()->myPlayer()->HasCardInSequence(2)) << "the model's own is the hub's";
}

TEST_F(GameManagerTest, APurchaseReplyTakesTheModelsGemsAndShowsItsText) {
    Running();
    // Changed in the model after the battle made its copy; the purchase reply is what brings the
    // new number across, whether the purchase went through or not.
    game()->myPlayer()->setTotalGems(55);
    manager.StopBuySpellAnimation("No spell today");
    EXPECT_EQ(manager.myInfo()->getTotalGems(), 55);
    game()->myPlayer()->setTotalGems(40);
    manager.StopBuySaveCharSlotAnimation("No slot today");
    EXPECT_EQ(manager.myInfo()->getTotalGems(), 40);
    EXPECT_THAT(ui.calls,
                testing::IsSupersetOf({"stopSpell:No spell today", "stopSlot:No slot today"}));
    EXPECT_THAT(shell.calls, ElementsAre("notice:No spell today", "notice:No slot today"));

    // Once the match model is gone the battle keeps the gems it had.
    ZolviDemoGame::Publish(nullptr);
    manager.StopBuySaveCharSlotAnimation("late");
    EXPECT_EQ(manager.myInfo()->getTotalGems(), 40);
}

// Counts what the battle tells the analytics log writer.
class CountingAnalytics : public Analytics {
public:
    void LogCardNotSelected() override { ++cardNotSelected; }
    int cardNotSelected = 0;
};

TEST_F(GameManagerTest, DeploysFlashCountDownAndReportAMissingChoice) {
    CountingAnalytics analytics;
    // Replaces the analytics service until the end of the test. It is declared after the counter
    // it points to, so it is removed first.
    ScopedSeam<Analytics> analyticsSeam{analytics};
    Running();
    ui.complete = false;
    building(1).OnMouseUp();
    EXPECT_EQ(analytics.cardNotSelected, 1);

    // A character's flash where it appeared, gone 2.5 s later.
    ui.complete = true;
    // The refused deploy above left no spawned element behind.
    EXPECT_EQ(manager.lastSpawnedElementId(), 0);
    building(1).OnMouseUp();
    EXPECT_EQ(manager.lastSpawnedElementId(), 1);
    ASSERT_EQ(manager.spawnFlashes().size(), 1u);
    EXPECT_EQ(manager.spawnFlashes()[0].cardId, "1001");
    // 74 frames are 2,442 ms, just under the flash's 2.5 s; two more make 2,508 ms and end it.
    Frames(74);
    EXPECT_EQ(manager.spawnFlashes().size(), 1u);
    Frames(2);
    EXPECT_TRUE(manager.spawnFlashes().empty());

    // My spell: used up on the screen, then its countdown runs from nearly
    // all of its wait down to its start, never past it.
    ui.spellSelected = true;
    ui.typeSelected = static_cast<std::int32_t>(SpellType::FREEZE);
    building(2).OnMouseUp();
    EXPECT_THAT(ui.calls, Contains("spellUsed:" + std::to_string(ui.typeSelected)));
    EXPECT_TRUE(ui.timers.empty()) << "a ghost spell counts nothing down";
    // The spell starts ten ticks, or 2 s, after the echo, and 30 frames cover about half of that.
    // The share must therefore fall from frame to frame and still be above 0.
    const std::int64_t now = manager.battle().lastSimulationDT();
    // 1002 is the second accepted deploy; the refused one before it used up no id.
    PlayerSpawnInfo echo = Echo("1002", kMe, std::int32_t(now + 10), 2);
    echo.elementId = ui.typeSelected;
    manager.setCharacterFromServer(echo);
    Frames(30);
    ASSERT_FALSE(ui.timers.empty());
    float last = 1.0f;
    for (const auto& [card, share] : ui.timers) {
        EXPECT_EQ(card, "1002");
        EXPECT_GT(share, 0.0f);
        EXPECT_LE(share, last);
        last = share;
    }

    // The opponent's spell shows on the screen as his.
    PlayerSpawnInfo theirs =
        Echo("2001", kOpp, std::int32_t(manager.battle().lastSimulationDT() + 5), 5);
    theirs.elementId = ui.typeSelected;
    manager.setCharacterFromServer(theirs);
    EXPECT_THAT(ui.calls, Contains("spellUI:2001,l2,theirs"));
}

// The developers' reads of a running battle: how far the opponent's unit
// walked, which drawn unit a card id names, the animation check, and the
// clock moved straight to a tick.
TEST_F(GameManagerTest, DevelopersReadsOfARunningBattle) {
    Running();
    const std::int64_t now = manager.battle().GetCurrentDT();
    manager.setCharacterFromServer(Echo("2001", kOpp, std::int32_t(now + 1), 5));
    // The unit starts only with the next tick, so it has not covered even a distance of 1.
    EXPECT_FALSE(manager.isOpponentCoverdDistance(1));
    FramesWithPushes(15);
    const Character* unit = manager.battle().FindUnit("2001");
    ASSERT_NE(unit, nullptr);
    const std::int64_t walked = unit->getDistanceCovered();
    ASSERT_GT(walked, 0);
    // The distance counts as covered when it is exactly reached, and not one step further.
    EXPECT_TRUE(manager.isOpponentCoverdDistance(walked));
    EXPECT_FALSE(manager.isOpponentCoverdDistance(walked + 1));

    RedPlayer* drawn = manager.getPlayerSciptById("2001");
    ASSERT_NE(drawn, nullptr);
    // The drawn unit refers to the battle's own unit, not to a copy, so it follows what the battle
    // does.
    EXPECT_EQ(&drawn->unit(), unit);
    EXPECT_EQ(manager.getPlayerSciptById("2002"), nullptr);
    manager.AnimationTest("2.5");
    EXPECT_FLOAT_EQ(drawn->animationController.animatorSpeed, 2.5f);
    // A text that is no number leaves the speed as it was.
    manager.AnimationTest("fast");
    EXPECT_FLOAT_EQ(drawn->animationController.animatorSpeed, 2.5f);

    manager.updatePlayerListToRemove(*unit);
    // Adding the same unit again must not list it twice.
    manager.updatePlayerListToRemove(*unit);
    EXPECT_EQ(manager.playerListToRemove().size(), 1u);

    const std::int64_t ahead = manager.battle().GetCurrentDT() + 40;
    // This moves the clock alone. The ticks up to the new position are run by the next frame.
    manager.UpdateToDT(ahead);
    EXPECT_EQ(manager.battle().GetCurrentDT(), ahead);
    Frames(1);
    EXPECT_GE(manager.battle().lastSimulationDT(), ahead);
}

// The result line follows the final scores, mine against the opponent's.
struct ResultTextCase {
    std::int32_t mine, theirs;
    const char* expected;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ResultTextTest : public GameManagerTest,
                       public ::testing::WithParamInterface<ResultTextCase> {};

TEST_P(ResultTextTest, FollowsTheFinalScores) {
    ZolviGameTableInfoStruct table = BattleTable();
    // Seat 0 is mine and seat 1 the opponent's. The differences stay far below the 10 that would
    // end the battle, so the text is read from a running one.
    table.m_seats[0].score = GetParam().mine;
    table.m_seats[1].score = GetParam().theirs;
    Running(table);
    EXPECT_EQ(manager.getResultText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scores, ResultTextTest,
                         ::testing::Values(ResultTextCase{3, 1, "Winner"},
                                           ResultTextCase{1, 3, "Looser"},
                                           ResultTextCase{2, 2, "DRAW"}));

}  // namespace
}  // namespace mavrel::matchtest

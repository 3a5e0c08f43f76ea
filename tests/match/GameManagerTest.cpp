#include "match/game/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"
#include "MatchSessionFixture.h"
#include "xmpp/Base64.h"

namespace mavrel::matchtest {
namespace {

using battletest::ManualTimer;
using battletest::RecordingBattleShell;
using battletest::RecordingGamePlayUI;
using ::testing::Contains;
using ::testing::ElementsAre;

constexpr std::int64_t kFrameMs = 1000 / 30;

// A battle table of 200 ms ticks: the local player at seat 1 (card ids from
// 1001 on, walking FORWARD from buildings 1..3), the opponent at seat 2.
ZolviGameTableInfoStruct BattleTable(const std::string& state = "send_start_time_done") {
    ZolviGameTableInfoStruct t = Table(kTable, state);
    t.deltaTime = 200;
    t.arenaId = 3;
    t.allowedScoreDiffForGameOver = 10;
    for (SeatInfoStruct& seat : t.m_seats) {
        seat.allAvailableCharacterList = {battletest::Unit(1, "Knight", 100, 10, 500, 10),
                                          battletest::Unit(2, "Guard", 100, 10, 50, 10),
                                          battletest::Spell(SpellType::FREEZE, "Freeze", 1, 5)};
    }
    return t;
}

ZolviGamePlayerStruct Entry(const std::string& player, const std::string& score,
                            const std::string& reason, std::int32_t wins) {
    ZolviGamePlayerStruct e;
    e.m_playerId = player;
    e.m_score = score;
    e.m_winReason = reason;
    e.winCount = wins;
    return e;
}

class GameManagerTest : public MatchSessionTest {
protected:
    GameManagerTest() {
        for (std::int32_t id = 1; id <= 6; ++id) {
            manager.AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD,
                                float(id), id <= 3 ? 0.0f : 9.0f);
        }
    }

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
                manager.CheckServerSyncTime(manager.battle().GetCurrentDT());
            }
            Frames(1);
        }
    }
    Building& building(std::int32_t id) { return *manager.buildings()[id - 1]; }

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
        std::vector<OutgoingNetworkEvent> all = game()->QueuedRequests();
        std::erase_if(all, [kind](const auto& r) { return r.m_event != kind; });
        return all;
    }
    std::shared_ptr<ZolviDemoGame> game() { return ZolviDemoGame::getInstance(); }

    ScopedManualClock time;
    RecordingGamePlayUI ui;
    RecordingBattleShell shell;
    ManualTimer timer;
    GameManager manager{{&time.clock, &ui, &shell, &timer, {}}};
};

TEST_F(GameManagerTest, AHeadlessBattleFromSnapshotToResult) {
    Start(BattleTable());
    ASSERT_TRUE(game());
    Frames(1);
    EXPECT_EQ(manager.gameState(), GameState::READY);
    EXPECT_EQ(manager.arenaTexture(), "arena-three");

    manager.startTimeNow(true);
    EXPECT_EQ(manager.gameState(), GameState::RUNNING);
    Frames(30);  // 1 s: tick 4 or 5

    building(2).OnMouseUp();
    EXPECT_THAT(controller.calls, ElementsAre("spawn:1001"));
    EXPECT_EQ(game()->OutgoingInFlight(), OutgoingNetworkEventForGame::SEND_PLAYER_SPAWN);
    ASSERT_EQ(manager.unitViews().count("1001"), 1u);
    const UnitView ghost = manager.unitViews().at("1001");
    EXPECT_FLOAT_EQ(ghost.alpha, 0.5f);
    EXPECT_FLOAT_EQ(ghost.x, 2.0f);
    EXPECT_FLOAT_EQ(ghost.z, 0.0f);
    Frames(15);
    const Character* unit = manager.battle().FindUnit("1001");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->z_, unit->placedZ) << "a ghost stands until its echo";

    // The echo names the tick; the ghost becomes that unit, opaque.
    const std::int64_t now = manager.battle().lastSimulationDT();
    manager.setCharacterFromServer(Echo("1001", kMe, std::int32_t(now + 1), 2));
    EXPECT_EQ(manager.battle().FindUnit("1001"), unit);
    EXPECT_EQ(manager.battle().playerList().size(), 1u);
    EXPECT_FLOAT_EQ(manager.unitViews().at("1001").alpha, 1.0f);

    // A late echo of the opponent's rolls the battle back to its tick.
    Frames(6);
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
    const std::string& firstTick = manager.battle().dtLoggerMap().upper_bound(0)->second;
    EXPECT_EQ(text.substr(0, firstTick.size()), firstTick);
    EXPECT_TRUE(std::get<CharacterDestroyedInfo>(logs.back().m_data).bToProcess);

    ZolviGameResultStruct result;
    result.m_players = {Entry(kMe, "30", "Well played", 2), Entry(kOpp, "x", "", 1)};
    manager.showResult(result);
    EXPECT_THAT(ui.calls, Contains("result:2-1"));
    EXPECT_THAT(shell.calls, ElementsAre("notice:Well played", "menu:0"));
    EXPECT_EQ(manager.myInfo()->FinalScore, 30);
    EXPECT_EQ(manager.opponentInfo()->FinalScore, 0);
}

}  // namespace
}  // namespace mavrel::matchtest

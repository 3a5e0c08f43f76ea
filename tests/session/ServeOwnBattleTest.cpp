// The test server plays its side of a battle by itself, on the installed
// clock that the test moves: its tick pushes, its opponent's deploys, the
// end of its own battle and the result with the chest, once.
#include "records/CharacterDestroyedInfo.h"
#include "session/ZolviGameJabberHarness.h"
#include "xmpp/Jid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

const std::string kTable = "table1@game.chat.test";
constexpr std::int64_t kTickMs = 100;  // the snapshot's tick length

using G = ZolviGameJabber;

BattleFamilyOptions OwnBattle() {
    BattleFamilyOptions o = GameClientHarness::Battles();
    o.runBattle = true;
    o.botDeploys = true;
    // The Scout of the opponent's seat, which the client's battle knows.
    o.opponentElement = "102";
    return o;
}

// The battle's pushes the client's game client reported, as log entries.
void RecordPushes(G& g, EventLog& log) {
    g.OnTimeyncSpawnReceived.Add([&log](G*, const GenericEventArgs2<std::int32_t, Jid>& e) {
        log.Add("Clock " + std::to_string(e.data1_));
    });
    g.OnPlayerSpawnReceived.Add([&log](G*, const GenericEventArgs2<PlayerSpawnInfo, Jid>& e) {
        const PlayerSpawnInfo& s = e.data1_;
        if (s.playerId == "u1")
            return;
        log.Add("Bot " + s.cardId + " at" + std::to_string(s.buildingId) + " e" +
                std::to_string(s.elementId) + " dt" + std::to_string(s.dtCount) + " server" +
                std::to_string(s.serverSimulatedDTCount));
    });
    g.OnWinnerReceived.Add([&log](G*, const GenericEventArgs1<ZolviGameResultStruct>& e) {
        const ZolviGameResultStruct& r = e.data_;
        std::string scores;
        for (const auto& p : r.m_players)
            scores += " " + p.m_playerId + "=" + p.m_score;
        const std::string chest = r.m_winChestDetails ? " chest" + r.m_winChestDetails->chestID +
                                                            " slot" + r.m_winChestDetails->slot
                                                      : " no chest";
        log.Add("Result " + r.m_winnerPlayerId + chest + scores);
        for (const auto& p : r.m_players) {
            std::string hands = "Hands " + p.m_playerId;
            for (const auto& hand : p.cardUsedInfo)
                hands += " " + hand.hand_Name + "=" + std::to_string(hand.usedCount);
            log.Add(hands);
        }
    });
}

std::vector<std::string> Starting(const EventLog& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e);
    }
    return out;
}

class ServeOwnBattleTest : public ::testing::Test {
protected:
    ServeOwnBattleTest() {
        RecordPushes(*h.game, h.log);
        h.Login();
        h.game->JoinPublicTable("android", TableData{});
    }

    static TableFamilyOptions Tables() {
        TableFamilyOptions o = GameClientHarness::Tables();
        o.rejoinAtBattleTick = true;
        return o;
    }

    GameClientHarness h{Tables(), OwnBattle()};
};

TEST_F(ServeOwnBattleTest, ItsTickPushesAndItsOpponentsDeploysFollowTheInstalledClock) {
    ASSERT_TRUE(h.WaitFor("Start"));
    constexpr std::int64_t kLastTick = 2 * BattleFamily::kBotDeployTicks;
    // One tick at a time; at each due tick the clock stays until its push is
    // in, so a late push would be seen at the tick it belongs to.
    for (std::int64_t tick = 1; tick <= kLastTick; ++tick) {
        h.Advance(kTickMs);
        if (tick % BattleFamily::kClockPushTicks == 0) {
            ASSERT_TRUE(h.WaitFor("Clock " + std::to_string(tick))) << "tick " << tick;
        }
        if (tick % BattleFamily::kBotDeployTicks == 0) {
            const auto deploys = static_cast<std::size_t>(tick / BattleFamily::kBotDeployTicks);
            ASSERT_TRUE(h.WaitFor("Bot", deploys)) << "tick " << tick;
        }
    }
    ASSERT_TRUE(h.WaitUntilPushesHandled());

    std::vector<std::string> expected;
    for (std::int64_t tick = BattleFamily::kClockPushTicks; tick <= kLastTick;
         tick += BattleFamily::kClockPushTicks)
        expected.push_back("Clock " + std::to_string(tick));
    EXPECT_EQ(Starting(h.log, "Clock"), expected) << "the server's tick at its cadence, no more";
    // Echoed like the player's: two ticks ahead of the server's tick, on the
    // opponent's lanes in turn.
    EXPECT_EQ(Starting(h.log, "Bot"),
              (std::vector<std::string>{"Bot 1002 at4 e102 dt62 server60",
                                        "Bot 1003 at5 e102 dt122 server120"}));
}

TEST_F(ServeOwnBattleTest, ALeftBattleEndsByItsRulesAndTheResultWithTheChestComesOnce) {
    ASSERT_TRUE(h.WaitFor("Start"));
    // The player deploys nothing: the opponent's units score until its
    // lead ends the battle, and the result comes without the client's log.
    for (int second = 0; second < 900 && h.log.Count("Result") == 0; ++second) {
        h.Advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(h.WaitFor("Result"));
    const std::vector<std::string> results = Starting(h.log, "Result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "Result bot7 chestsilver_chest slot2 bot7=60 u1=0")
        << "the opponent wins by the table's lead for the end, 60";
    // Each side's hands as the server's battle counted them, both sides
    // listing the same hands: the opponent's every deploy a pair, the
    // player's none.
    ASSERT_TRUE(h.WaitFor("Hands", 2));
    EXPECT_EQ(Starting(h.log, "Hands"),
              (std::vector<std::string>{"Hands bot7 Pair=" + std::to_string(h.log.Count("Bot")),
                                        "Hands u1 Pair=0"}));
    EXPECT_TRUE(h.battles.Uploads().empty());

    // The client's last upload, late, is still taken and checked; nothing
    // more is pushed: no second result, no more ticks.
    const std::size_t clocks = h.log.Count("Clock");
    CharacterDestroyedInfo end;
    end.tableId = kTable;
    end.bToProcess = true;
    h.game->sendCharacterDestroyed(Jid(kTable), end);
    ASSERT_TRUE(h.server.WaitUntil([&] { return h.battles.Comparison(kTable).has_value(); }));
    for (int second = 0; second < 20; ++second) {
        h.Advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    EXPECT_EQ(h.log.Count("Result"), 1u);
    EXPECT_EQ(h.log.Count("Clock"), clocks);
    ASSERT_EQ(h.battles.Uploads().size(), 1u);
    EXPECT_TRUE(h.battles.Uploads()[0].last);
}

TEST_F(ServeOwnBattleTest, ARejoinGoesOnAtTheTickTheServersBattleIsAt) {
    ASSERT_TRUE(h.WaitFor("Start"));
    for (int second = 0; second < 30; ++second) {
        h.Advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(h.WaitFor("Clock 300"));
    h.game->RejoinActiveTable(Jid(kTable), true, "android");
    // The tuning entry is the snapshot handler's last.
    ASSERT_TRUE(h.WaitFor("Tuning", 2));
    const std::vector<std::string> snapshots = Starting(h.log, "Snapshot");
    ASSERT_EQ(snapshots.size(), 2u);
    // The client resumes a tick before the one named, and the server's
    // pushes find it in step.
    EXPECT_NE(snapshots[1].find(" dt299 "), std::string::npos) << snapshots[1];
}

}  // namespace
}  // namespace mavrel

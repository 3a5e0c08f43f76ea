// The chest a battle's result names is the one the test server put into the
// winner's records, as a real server's is: in the first free winner slot,
// none for a loss or when the four slots are full.
#include "devserver/MetaFamily.h"
#include "devserver/PlayerRecords.h"
#include "records/CharacterDestroyedInfo.h"
#include "session/ZolviGameJabberHarness.h"
#include "xmpp/Jid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

const std::string kTable = "table1@game.chat.test";

using G = ZolviGameJabber;

// The won chest's slot, or "none".
void RecordResults(G& g, EventLog& log) {
    g.OnWinnerReceived.Add([&log](G*, const GenericEventArgs1<ZolviGameResultStruct>& e) {
        const auto& chest = e.data_.m_winChestDetails;
        log.Add("Result " + e.data_.m_winnerPlayerId + " " +
                (chest ? "slot " + chest->slot + " " + chest->chestID : std::string("none")));
    });
}

std::vector<std::string> Slots(PlayerRecords& records, const std::string& player) {
    std::vector<std::string> slots;
    for (const WinnerChest& c : records.Chests(player))
        slots.push_back(std::to_string(c.slot) + ":" + c.chestId + ":" + c.lockState);
    return slots;
}

std::shared_ptr<PlayerRecords> SampleRecords() {
    return std::make_shared<PlayerRecords>(MetaFamily::SampleGems(),
                                           MetaFamily::SampleWinnerChests());
}

// One won battle on a server of its own that shares the records; gives the
// result's entry and the player's bare address.
std::pair<std::string, std::string> WinABattle(std::shared_ptr<PlayerRecords> records) {
    BattleFamilyOptions battles = GameClientHarness::Battles();
    battles.players = std::move(records);
    GameClientHarness h(GameClientHarness::Tables(), battles);
    RecordResults(*h.game, h.log);
    h.Login();
    h.game->JoinPublicTable("android", TableData{});
    EXPECT_TRUE(h.WaitFor("Start"));
    CharacterDestroyedInfo end;
    end.tableId = kTable;
    end.bToProcess = true;
    h.game->sendCharacterDestroyed(Jid(kTable), end);
    EXPECT_TRUE(h.WaitFor("Result"));
    const auto results = From(h.log, "Result");
    return {results.empty() ? "" : results[0], Jid(h.server.BoundJid()).BareJid().Str()};
}

TEST(WonChestTest, WonChestsFillTheFreeWinnerSlotsAndAreKeptUntilAllFourAreTaken) {
    auto records = SampleRecords();
    std::vector<std::string> results;
    std::string player;
    for (int battle = 0; battle < 3; ++battle) {
        auto [result, bare] = WinABattle(records);
        results.push_back(result);
        player = bare;
    }
    // The sample player holds slots 1 and 2 already.
    EXPECT_EQ(results,
              (std::vector<std::string>{"Result u1 slot 3 silver_chest",
                                        "Result u1 slot 4 silver_chest", "Result u1 none"}));
    EXPECT_EQ(Slots(*records, player),
              (std::vector<std::string>{"1:golden_chest:locked", "2:silver_chest:unlocking",
                                        "3:silver_chest:locked", "4:silver_chest:locked"}));
    // An opened chest frees its slot for the next win.
    ASSERT_TRUE(records->Take(player, 3).has_value());
    EXPECT_EQ(WinABattle(records).first, "Result u1 slot 3 silver_chest");
}

TEST(WonChestTest, ALostBattleWinsNoChest) {
    auto records = SampleRecords();
    BattleFamilyOptions battles = GameClientHarness::Battles();
    battles.runBattle = true;
    battles.botDeploys = true;
    // The Scout of the opponent's seat, which the client's battle knows.
    battles.opponentElement = "102";
    battles.players = records;
    TableFamilyOptions tables = GameClientHarness::Tables();
    tables.rejoinAtBattleTick = true;
    GameClientHarness h(tables, battles);
    RecordResults(*h.game, h.log);
    h.Login();
    h.game->JoinPublicTable("android", TableData{});
    ASSERT_TRUE(h.WaitFor("Start"));
    // The player deploys nothing: the opponent's units win the battle.
    for (int second = 0; second < 900 && h.log.Count("Result") == 0; ++second) {
        h.Advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(h.WaitFor("Result"));
    EXPECT_EQ(From(h.log, "Result"), std::vector<std::string>{"Result bot7 none"});
    EXPECT_EQ(records->Chests(Jid(h.server.BoundJid()).BareJid().Str()).size(), 2u);
}

}  // namespace
}  // namespace mavrel

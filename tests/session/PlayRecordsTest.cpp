// What the test server keeps of a player moves with his play, as a real
// server's accounts do: a tournament's fee is taken on the join and only its
// wins count, the wallet after each result carries the games, wins, streak,
// winnings and coins, the result's own amount is signed by the outcome and
// its win counts are the players' own, and
// an achievement completes from what happened and pays once when claimed.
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

// The entries with the prefix, in order.
std::vector<std::string> Only(const EventLog& log, const std::string& prefix) {
    // Callers index the result directly, so they first wait until the log holds enough entries
    // with that prefix. The comparison is anchored at the start of the entry: "Wins" does not pick
    // up a wallet line that has "wins" further on.
    std::vector<std::string> out;
    for (const std::string& e : log.Entries())
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e);
    return out;
}

// The client's own view of the server's pushes and answers, as log entries.
void RecordPlay(G& g, EventLog& log) {
    // The handlers keep a reference to log, so it has to live as long as g can raise events.
    // Fields that were not sent print as "?", which keeps a missing value from passing for "0".
    g.OnPlayerUpdateMoneyReceived.Add([&log](G*, const GenericEventArgs1<PlayerInfoData>& e) {
        const auto& p = e.data_;
        log.Add("Wallet money " + p.money.value_or("?") + " games " + p.totalGame.value_or("?") +
                " wins " + p.winGame.value_or("?") + " streak " + p.winStreak.value_or("?") +
                " winnings " + p.totalWinnings.value_or("?") + " gems " + p.gems.value_or("?"));
    });
    g.OnWinnerReceived.Add([&log](G*, const GenericEventArgs1<ZolviGameResultStruct>& e) {
        log.Add("Result " + e.data_.m_winnerPlayerId + " " + e.data_.m_winAmount);
        // One result makes two entries, "Result" first and "Wins" after it, so a test that has
        // seen the first must still wait for the second. The players stay in the order in which
        // they were received.
        std::string wins = "Wins";
        for (const ZolviGamePlayerStruct& p : e.data_.m_players)
            wins += " " + p.m_playerId + ":" + std::to_string(p.winCount);
        log.Add(wins);
    });
    g.OnPlayerAchievementCompleteReceived.Add(
        [&log](G*, const GenericEventArgs1<std::vector<CompleteAchievementInfoStruct>>& e) {
            for (const auto& done : e.data_)
                log.Add("Achieved " + done.id);
        });
    g.OnGetAchievementDataSuccess.Add(
        [&log](G*, const GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>& e) {
            // The whole list becomes a single entry such as "Achievements 1:locked 7:locked", so
            // one entry stands for one answer.
            std::string all;
            for (const auto& a : e.data_)
                all += " " + a.id + ":" + a.status;
            log.Add("Achievements" + all);
        });
    g.OnClaimAchievementSuccess.Add(
        [&log](G*, const GenericEventArgs2<std::string, std::optional<std::int64_t>>& e) {
            log.Add("Claimed " + e.data1_ + " gems " +
                    (e.data2_ ? std::to_string(*e.data2_) : std::string("?")));
        });
    g.OnClaimAchievementError.Add(
        [&log](G*, const GenericEventArgs1<std::string>& e) { log.Add("ClaimError " + e.data_); });
    g.OnJoinTournamentSuccess.Add([&log](G*, const GenericEventArgs2<std::string, std::string>& e) {
        log.Add("Joined " + e.data2_);
    });
}

// A harness on the shared records with the meta-game's families on them.
struct Peer {
    // The same records go to the table, battle and meta-game families, so a result from one shows
    // up in what the others report. The families and handlers are in place before the login, so
    // nothing that follows it is missed.
    Peer(const std::shared_ptr<PlayerRecords>& records, bool serversOwnBattle)
        : h(TableOptions(records), BattleOptions(records, serversOwnBattle)) {
        MetaFamilyOptions meta;
        meta.players = records;
        MetaFamily::Install(h.server, "game.chat.test", meta);
        RecordPlay(*h.game, h.log);
        h.Login();
    }
    // Static, like BattleOptions, because it runs in the initializer of h, before the Peer is
    // complete.
    static TableFamilyOptions TableOptions(const std::shared_ptr<PlayerRecords>& records) {
        TableFamilyOptions options = GameClientHarness::Tables();
        options.players = records;
        options.rejoinAtBattleTick = true;
        return options;
    }
    static BattleFamilyOptions BattleOptions(const std::shared_ptr<PlayerRecords>& records,
                                             bool serversOwnBattle) {
        BattleFamilyOptions options = GameClientHarness::Battles();
        options.players = records;
        // With false the test itself reports how the battle ended. With true the server runs the
        // battle and its bot deploys, so a player who does nothing can lose.
        options.runBattle = serversOwnBattle;
        options.botDeploys = serversOwnBattle;
        options.opponentElement = "102";
        return options;
    }
    void JoinTournamentTable() {
        TableData tournament;
        tournament.isTournament = true;
        h.game->JoinPublicTable("android", tournament);
        ASSERT_TRUE(h.WaitFor("Start"));
    }
    // times counts the "Leave" entries in this peer's log since it was created, not those of this
    // call alone.
    void LeaveTable(std::size_t times) {
        h.game->LeaveZolviGameTable(kTable);
        ASSERT_TRUE(h.WaitFor("Leave", times));
    }
    GameClientHarness h;
};

TEST(PlayRecordsTest, AWinAndALossMoveTheWalletTheTournamentAndTheAchievements) {
    // Created outside both blocks, so it outlives the first Peer and carries the wallet, wins and
    // gems over to the second.
    auto records =
        std::make_shared<PlayerRecords>(MetaFamily::SampleGems(), MetaFamily::SampleWinnerChests(),
                                        MetaFamily::SampleStartingStats());
    const std::int64_t gems = MetaFamily::SampleGems();
    {
        SCOPED_TRACE("a new player joins the tournament and wins a battle of it");
        Peer peer(records, false);
        GameClientHarness& h = peer.h;
        h.game->getAchievementData();
        ASSERT_TRUE(h.WaitFor("Achievements"));
        EXPECT_EQ(Only(h.log, "Achievements")[0], "Achievements 1:locked 7:locked")
            << "no first win before a win";
        // The achievement is still locked, so this claim has to fail. It also makes the later
        // refusal the second "ClaimError" in the log.
        h.game->getClaimAchievement("1", "android", "");
        ASSERT_TRUE(h.WaitFor("ClaimError"));

        h.game->JoinTournament("t1", "");
        ASSERT_TRUE(h.WaitFor("Joined t1"));
        ASSERT_TRUE(h.WaitFor("Wallet"));
        // 5750 after a fee of 250 means that the player began with 6000.
        EXPECT_EQ(
            Only(h.log, "Wallet")[0],
            "Wallet money 5750 games 0 wins 0 streak 0 winnings 0 gems " + std::to_string(gems))
            << "the entry fee of 250 taken";

        peer.JoinTournamentTable();
        CharacterDestroyedInfo end;
        end.tableId = kTable;
        end.bToProcess = true;
        // The battle does not run by itself in this block, so this report is what ends the match,
        // with u1 as the winner.
        h.game->sendCharacterDestroyed(Jid(kTable), end);
        ASSERT_TRUE(h.WaitFor("Result"));
        EXPECT_EQ(Only(h.log, "Result")[0], "Result u1 50");
        ASSERT_TRUE(h.WaitFor("Wins"));
        EXPECT_EQ(Only(h.log, "Wins")[0], "Wins u1:1 bot7:0") << "each player's own wins";
        ASSERT_TRUE(h.WaitFor("Wallet", 2));
        // The win adds 50 to the wallet, 5750 + 50 = 5800, and the same 50 to the winnings.
        EXPECT_EQ(
            Only(h.log, "Wallet")[1],
            "Wallet money 5800 games 1 wins 1 streak 1 winnings 50 gems " + std::to_string(gems));
        ASSERT_TRUE(h.WaitFor("Achieved 1"));
        peer.LeaveTable(1);
        EXPECT_EQ(Only(h.log, "Leave")[0], "Leave " + kTable + " 1 0");

        h.game->getAchievementData();
        ASSERT_TRUE(h.WaitFor("Achievements", 2));
        // The first 24 characters are exactly "Achievements 1:unlocked ", so the state of
        // achievement 7 is left open here.
        EXPECT_EQ(Only(h.log, "Achievements")[1].substr(0, 24), "Achievements 1:unlocked ");
        h.game->getClaimAchievement("1", "android", "");
        ASSERT_TRUE(h.WaitFor("Claimed"));
        // The claim pays 10 gems on top of the starting amount.
        EXPECT_EQ(Only(h.log, "Claimed")[0], "Claimed 1 gems " + std::to_string(gems + 10));
        h.game->getClaimAchievement("1", "android", "");
        ASSERT_TRUE(h.WaitFor("ClaimError", 2)) << "paid once";
    }
    {
        SCOPED_TRACE("the same player loses the next, playing nothing");
        // A new Peer has a new log, so counts and indexes start from zero again although the
        // records continue.
        Peer peer(records, true);
        GameClientHarness& h = peer.h;
        peer.JoinTournamentTable();
        // Plays up to 900 s of server time in steps of one second and stops at the first result.
        // The short real pause lets the other threads act on each step.
        for (int second = 0; second < 900 && h.log.Count("Result") == 0; ++second) {
            h.Advance(1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        ASSERT_TRUE(h.WaitFor("Result"));
        // The amount is signed from this player's side: bot7 won, so the 50 at stake shows as -50.
        EXPECT_EQ(Only(h.log, "Result")[0], "Result bot7 -50") << "the player's loss";
        ASSERT_TRUE(h.WaitFor("Wins"));
        // u1 still has the win from the first block, so both players stand at 1.
        EXPECT_EQ(Only(h.log, "Wins")[0], "Wins bot7:1 u1:1");
        ASSERT_TRUE(h.WaitFor("Wallet"));
        // 5800 - 50 = 5750, so the entry fee is not taken again for the second match. The streak
        // falls to 0, while the winnings stay at 50 and the 10 claimed gems are kept.
        EXPECT_EQ(Only(h.log, "Wallet")[0],
                  "Wallet money 5750 games 2 wins 1 streak 0 winnings 50 gems " +
                      std::to_string(gems + 10));
        peer.LeaveTable(1);
        // After the win the entry ended in "1 0". The loss raises only the last number and leaves
        // the one before it at 1.
        EXPECT_EQ(Only(h.log, "Leave")[0], "Leave " + kTable + " 1 1") << "a loss is no win";
    }
}

}  // namespace
}  // namespace mavrel

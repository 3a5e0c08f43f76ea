/*
 * Feeds table snapshots and later seat, money and deploy events through the hub, then reads the
 * seated players back from the published game. The tests take their table from the fixture's
 * Table(), change the seats they care about and pass it to Start, which must come first because it
 * returns the game the checks look at. What the match asks of the outside is read from the
 * recording fakes, so the expected lists also fail on an extra request.
 */
#include "match/MatchSessionFixture.h"

#include <gtest/gtest.h>

namespace mavrel::matchtest {
namespace {

// Adds nothing to the fixture; TEST_F takes the suite name from the class, so these tests are
// reported under this name.
class MatchSeatsTest : public MatchSessionTest {};

TEST_F(MatchSeatsTest, TheSnapshotSeatsTheLocalPlayerAndTheOpponent) {
    auto table = Table();
    table.m_seats[0].m_money = "1500";
    table.m_seats[0].m_spellPriceCSV = "10,20";
    table.m_seats[0].lastCardId = "1004";
    table.m_seats[0].m_spellsAvialable = true;
    table.m_seats[0].cameraAngle = 180;
    // The opponent's seat carries start values as well, so the 0 and false expected of it below
    // show that they were ignored, not absent.
    table.m_seats[1].lastCardId = "2009";
    table.m_seats[1].m_spellsAvialable = true;
    table.m_seats.push_back(Seat(3, "", ""));  // an empty seat is skipped
    auto game = Start(table);
    ASSERT_NE(game->myPlayer(), nullptr);
    ASSERT_NE(game->OpponentPlayer(), nullptr);
    EXPECT_EQ(game->getMyIndex(), 1);
    EXPECT_EQ(game->opponentIndex, 2);
    EXPECT_EQ(game->cameraAngle, 180);
    // Agrees with m_maxPlayers "2", although the seat list holds three entries.
    EXPECT_EQ(game->getMaxPlayers(), 2);
    EXPECT_EQ(game->ActivePlayers().size(), 2u);
    EXPECT_EQ(game->myPlayer()->getTotalChips(), 1500);
    // The first entry of "10,20" is the current price.
    EXPECT_EQ(game->myPlayer()->GetCurrentSpellPrice(), 10);
    // Only the local player takes the start values.
    EXPECT_EQ(game->myPlayer()->getPlayerLastCardId(), 1004);
    EXPECT_TRUE(game->myPlayer()->IsSpellAvailable());
    EXPECT_EQ(game->OpponentPlayer()->getPlayerLastCardId(), 0);
    EXPECT_FALSE(game->OpponentPlayer()->IsSpellAvailable());
    // The unknown opponent's picture is asked for by vCard.
    EXPECT_EQ(controller.vcards, (std::vector<std::string>{std::string(kOpp) + "/x"}));
    EXPECT_EQ(screens.handed, (std::vector<std::shared_ptr<ZolviDemoGame>>{game}));
}

TEST_F(MatchSeatsTest, SeatsAreReusedAsTheTableChanges) {
    auto game = Start();
    auto me = game->myPlayer();
    auto firstOpponent = game->OpponentPlayer();

    // The local player stands up to watch, then sits again: the same object.
    auto watch = Seat(1, std::string(kMe) + "/phone", "Me");
    watch.m_event = "watch";
    hub.OnTableSeatUpdateReceived(kTable, watch, false);
    // Index 0 means that the local player has no seat.
    EXPECT_EQ(game->getMyIndex(), 0);
    EXPECT_EQ(game->WatchingPlayers(), (std::vector<std::shared_ptr<ZolviGamePlayer>>{me}));
    auto join = Seat(3, std::string(kMe) + "/phone", "Me");
    join.m_event = "join";
    hub.OnTableSeatUpdateReceived(kTable, join, false);
    // The index follows the new seat, 3 instead of 1, while the player object stays the same.
    EXPECT_EQ(game->getMyIndex(), 3);
    EXPECT_EQ(game->myPlayer(), me);
    EXPECT_TRUE(game->WatchingPlayers().empty());

    // An opponent already seated gets a new object, which becomes the opponent.
    auto again = Seat(2, std::string(kOpp) + "/y", "Opp");
    again.m_event = "join";
    hub.OnTableSeatUpdateReceived(kTable, again, false);
    EXPECT_NE(game->OpponentPlayer(), firstOpponent);
    EXPECT_EQ(game->getPlayerAtIndex(2), game->OpponentPlayer());
    EXPECT_EQ(screens.notices.size(), 0u);  // in the foreground no notice
    // The list covers the whole test, Start included: three tail entries, as many as there were
    // seat updates, and no head entry.
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:10", "tail:10", "tail:10"}));
}

TEST_F(MatchSeatsTest, LeavingTouchesOnlyTheWatchingList) {
    auto game = Start();
    auto opponent = game->OpponentPlayer();
    // The opponent is seated and not watching, yet the call returns true and seat 2 keeps him.
    EXPECT_TRUE(game->playerLeaveTableWithPlayer(opponent));
    EXPECT_EQ(game->getPlayerAtIndex(2), opponent);
    EXPECT_FALSE(game->playerLeaveTableWithPlayer(nullptr));
    EXPECT_FALSE(game->playerStandUpAtIndex(7));
    EXPECT_EQ(game->getDealerPlayerIndex(), 0);
    EXPECT_EQ(game->getPlayerForJabberIdFromActive(""), nullptr);
    EXPECT_EQ(game->getPlayerForJabberIdFromAll(Jid()), nullptr);
    // He sits with the resource "/x", so finding him by "/other" shows that the lookup compares
    // bare addresses.
    EXPECT_EQ(game->getPlayerForJabberIdFromAll(Jid(std::string(kOpp) + "/other")), opponent);
}

TEST_F(MatchSeatsTest, MoneyChangesGoToTheLocalPlayerOrElseTheCurrentUser) {
    session.user->SetMoney(2000);
    session.user->SetGems(40);
    {  // a table without the local player
        auto table = Table();
        // Leaves the opponent alone at the table, so the 500 comes off the signed-in user: 2000 -
        // 500 = 1500.
        table.m_seats.erase(table.m_seats.begin());
        auto game = Start(table);
        game->updateMyMoneyInGame(500, 0);
        EXPECT_EQ(session.user->Money(), 1500);
        EXPECT_EQ(session.user->Gems(), 40);
    }
    auto table = Table();
    table.m_seats[0].m_money = "900";
    auto game = Start(table);
    // The chips start from the seat's "900", not from the user's money: 900 - 100 = 800.
    hub.buyGiftItemSuccess(100);
    EXPECT_EQ(game->myPlayer()->getTotalChips(), 800);
    hub.handleTablePlayerMoneyUpdateReceived(kTable, kMe, "25");
    // The update before this one is a difference, 800 + 25 = 825; this one names the opponent and
    // must not reach the local player's chips.
    hub.handleTablePlayerMoneyUpdateReceived(kTable, kOpp, "1000");
    EXPECT_EQ(game->myPlayer()->getTotalChips(), 825);
    EXPECT_EQ(session.user->Money(), 1500);
}

TEST_F(MatchSeatsTest, ADeployBroadcastIsRecordedOnItsOwner) {
    auto table = Table();
    table.m_seats[1].savedCharactersList = {12, 14};
    auto game = Start(table);
    PlayerSpawnInfo mine;
    // Owners are named by bare address although the seats hold full ones.
    mine.playerId = kMe;
    mine.cardId = "1001";
    PlayerSpawnInfo theirs;
    theirs.playerId = kOpp;
    theirs.cardId = "2001";
    theirs.elementId = 12;
    // With this flag set, element 12 is taken out of the owner's saved list {12, 14}, which leaves
    // {14}.
    theirs.isSavedCharacterSpawned = true;
    hub.OnPlayerSpawnReceived(mine);
    hub.OnPlayerSpawnReceived(theirs);
    ASSERT_EQ(game->myPlayer()->allPlayerSpawnedSinceTableInfoReceivedList.size(), 1u);
    ASSERT_EQ(game->OpponentPlayer()->allPlayerSpawnedSinceTableInfoReceivedList.size(), 1u);
    EXPECT_EQ(game->OpponentPlayer()->allPlayerSpawnedSinceTableInfoReceivedList[0].cardId, "2001");
    EXPECT_EQ(game->OpponentPlayer()->savedCharacterList, (std::vector<std::int32_t>{14}));
}

}  // namespace
}  // namespace mavrel::matchtest

/*
 * Checks the seat and pot views and the controller's turn values without a running match. The
 * tests set seats or turn data directly and read the results back through the getters. The pot
 * test passes a controller to the table and moves the count by calling Step itself, since no frame
 * loop runs here.
 */
#include "core/Friend.h"
#include "match/session/AppDelegate.h"
#include "match/view/ZolviGame3DTable.h"
#include "match/view/ZolviGameViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel {
namespace {

using Seat = ZolviGame3DPlayer;

TEST(SeatViewsTest, LongNamesAreCutAtTheLimitAndMarked) {
    struct Case {
        const char* name;
        int limit;
        const char* shown;
    };
    // The mark goes on once the name is as long as the limit: Sophie has 6 letters, so limit 6
    // adds the dots and limit 7 leaves it whole.
    const Case cases[] = {
        {"Sophie", 6, "Sophie.."},
        {"Sophie", 7, "Sophie"},
        {"Alexandra", 4, "Alex.."},
        {"", 0, ".."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Seat::getFomattedPlayerName(c.name, c.limit), c.shown) << c.name << c.limit;
}

std::shared_ptr<Seat> SeatOf(int index, const std::string& jid, const std::string& fbId,
                             bool seated) {
    auto seat = std::make_shared<Seat>();
    seat->Index = index;
    // The stored id carries a /res suffix while the lookups ask for the bare id, so a match on a@x
    // shows that the suffix is ignored.
    seat->Player = std::make_shared<ZolviGamePlayer>(
        std::make_shared<Friend>(Gender::Male, "n", fbId, jid + "/res"));
    if (seated)
        seat->State = Seat::SEAT_STATE::STATE_PLAYER_SEATED;
    return seat;
}

TEST(SeatViewsTest, LookupsCountOnlySeatedSeatsButIndexSeesEvery) {
    ZolviGame3DTable table(nullptr);
    table.trinkam3dPlayers[1] = SeatOf(1, "a@x", "fa", false);
    table.trinkam3dPlayers[2] = SeatOf(2, "b@x", "fb", true);

    // An empty id answers 0 and an unknown one -1, so the two misses stay distinct.
    EXPECT_EQ(table.getIndexForPlayerId(""), 0);
    EXPECT_EQ(table.getIndexForPlayerId("nobody@x"), -1);
    EXPECT_EQ(table.getIndexForPlayerId("a@x"), 1);
    EXPECT_EQ(table.getPlayerForPlayerId("a@x"), nullptr);
    EXPECT_EQ(table.getPlayerForPlayerId("b@x"), table.trinkam3dPlayers[2]->Player);
    EXPECT_EQ(table.getPlayerForPlayerId(""), nullptr);
    EXPECT_EQ(table.getPlayerForFbId("fb"), table.trinkam3dPlayers[2]->Player);
    EXPECT_EQ(table.getPlayerAtIndex(1), nullptr);
    EXPECT_NE(table.getPlayerAtIndex(2), nullptr);

    // Seat 2 is also my own seat, so removing it must clear myPlayer as well as the id lookup.
    table.myPlayer = table.trinkam3dPlayers[2];
    table.removePlayerSpriteAtIndex(2);
    EXPECT_EQ(table.getMyPlayer(), nullptr);
    EXPECT_EQ(table.getIndexForPlayerId("b@x"), -1);
}

TEST(SeatViewsTest, ThePotCountsAnEighthAStepAndEndsOnTheTarget) {
    ZolviGameViewController controller(nullptr);
    ZolviGame3DTable table(&controller);

    // Within 8 chips: one step, then the exact target.
    table.updatePotMoneyChips(5);
    EXPECT_FALSE(table.pot.Step());
    EXPECT_EQ(table.pot.text, AppDelegate::getChipsInFormat(5));
    EXPECT_FALSE(table.pot.isPotAnimating);

    table.pot.currentChipsValue = 0;
    table.IncreasePotMoney(800);
    EXPECT_TRUE(table.pot.Step());
    EXPECT_EQ(table.pot.currentChipsValue, 100);
    // A new target is taken by the running count.
    table.IncreasePotMoney(800);
    EXPECT_TRUE(table.pot.Step());
    // The second 800 is added to the earlier target, not to the running 100, so 1500 remain to
    // 1600; 1500 / 8 is 187 in whole numbers and the count stands at 287.
    EXPECT_EQ(table.pot.currentChipsValue, 100 + 1500 / 8);
    int steps = 2;
    while (table.pot.Step())
        ++steps;
    EXPECT_LE(steps, 100);
    EXPECT_EQ(table.pot.text, AppDelegate::getChipsInFormat(1600));

    // A zero pot takes effect without a Step: blank text and a count of 0.
    table.updatePotMoneyChips(0);
    EXPECT_EQ(table.pot.text, "");
    EXPECT_EQ(table.pot.currentChipsValue, 0);
}

TEST(SeatViewsTest, TheChaalFallsBackOnTheTurnsMinimum) {
    ZolviGameViewController controller(nullptr);
    EXPECT_EQ(controller.getAnimatingPlayerKey(), -1);
    ZolviGamePlayerTurnStruct turn;
    turn.m_minChaal = 20;
    turn.m_index = "2";
    controller.setTurnInfo(turn);
    EXPECT_EQ(controller.getMyChaalValue(), 20);
    EXPECT_EQ(controller.getAnimatingPlayerKey(), 2);
    // A value of my own wins over the turn's minimum of 20.
    controller.setMyChaalValue(50);
    EXPECT_EQ(controller.getMyChaalValue(), 50);

    EXPECT_TRUE(controller.isTableJustCreated());
    controller.setMyTurn();
    EXPECT_TRUE(controller.isMyTurn());
    // Past the reset, the table state re-queues the cards, turn and side show.
    controller.checkTableState();
    EXPECT_EQ(controller.PendingCount(), 3u);
}

}  // namespace
}  // namespace mavrel

// How the test server seats an opponent, as a game server finds one: a search
// a moment after the join (a cancel before then withdraws it), a private
// table only once a friend was invited to it, a short while after.
#include "session/ZolviGameJabberHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace mavrel {
namespace {

constexpr std::int64_t kSeatAfterMs = 2000;

class OpponentSeatingTest : public ::testing::Test {
protected:
    static TableFamilyOptions Seating() {
        TableFamilyOptions options = GameClientHarness::Tables();
        options.seatAfterMs = kSeatAfterMs;
        return options;
    }
    OpponentSeatingTest() : h(Seating()) {
        h.tables.AnswerInvitations();
        h.Login();
    }
    // Moves the server's clock on in steps, giving its timer time to look.
    void Pass(std::int64_t ms) {
        for (std::int64_t passed = 0; passed < ms; passed += 250) {
            h.Advance(250);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    GameClientHarness h;
};

TEST_F(OpponentSeatingTest, ASearchFindsItsOpponentAMomentLaterUnlessCancelledFirst) {
    h.game->JoinPublicTable("android", TableData{});
    ASSERT_TRUE(h.WaitFor("Join"));
    Pass(kSeatAfterMs / 2);
    EXPECT_EQ(h.log.Count("Start"), 0u) << "still searching";
    h.game->CancelJoinPublicTable("cancel", "android");
    ASSERT_TRUE(h.WaitFor("Cancel "));
    Pass(kSeatAfterMs * 2);
    EXPECT_EQ(h.log.Count("Start"), 0u) << "a withdrawn search starts no match";

    h.game->JoinPublicTable("android", TableData{});
    ASSERT_TRUE(h.WaitFor("Join", 2));
    Pass(kSeatAfterMs + 500);
    EXPECT_TRUE(h.WaitFor("Start"));
}

TEST_F(OpponentSeatingTest, APrivateTableWaitsForTheFriendInvitedToIt) {
    h.game->CreateZolviGameTable(TableData{}, "android", "1.2.3");
    ASSERT_TRUE(h.WaitFor("Create"));
    Pass(kSeatAfterMs * 3);
    EXPECT_EQ(h.log.Count("Start"), 0u) << "nobody takes a private table uninvited";
    h.game->InviteFriendToPrivateTable("table1@game.chat.test", "ann@chat.test");
    Pass(kSeatAfterMs / 2);
    EXPECT_EQ(h.log.Count("Start"), 0u) << "the friend takes a moment";
    Pass(kSeatAfterMs);
    EXPECT_TRUE(h.WaitFor("Start")) << "the invited friend sits down";
}

}  // namespace
}  // namespace mavrel

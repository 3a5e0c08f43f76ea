/*
 * Checks how wallet pushes and leaderboard answers reach the current user, the crown chest and the
 * friend store. The online tests start from a logged-in guest and let the test server push or
 * answer, then compare the controller's state and the number of requests received. The tests
 * without a server queue callbacks by hand, to reach an error answer, a missing user and
 * unreadable numbers.
 */
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

// The base fixture waits for the chest information before a test starts, which the crown chest
// check below relies on.
class WalletOnlineTest : public OnlineGuestTest {
protected:
    // The same domain under which LoginServer installs the answer families, used here as the
    // sender of the pushes.
    const std::string game = ZolviGameJabber::GAME_SERVER().Domain();
};

TEST_F(WalletOnlineTest, AWalletPushUpdatesTheCurrentUserFieldByField) {
    int crowns = 0;
    std::vector<bool> enabled;
    app.OnHandleCrownChestUpdate.Add([&] { ++crowns; });
    app.OnTournamentEnableChange.Add([&](bool on) { enabled.push_back(on); });
    // The second push opens tournaments, the third closes them again.
    for (const char* id : {"w1", "w2", "w3"}) {
        const std::size_t before = h.Handled("MSG_PLAYER_MONEY_UPDATE_RECEIVED");
        std::string push = MetaFamily::PushText("prux:iq:updatemoney", game, id);
        // The flag is inserted just before the last closing query tag, so it stands inside the
        // query. The pushes w1 and w3 go without it, which means tournaments are off.
        if (std::string_view(id) == "w2")
            push.insert(push.rfind("</query>"), "<enabletournament/>");
        peer.server.Push(push);
        ASSERT_TRUE(h.StepUntilHandled("MSG_PLAYER_MONEY_UPDATE_RECEIVED", before + 1));
    }
    const CurrentUser& u = *app.GetCurrentUser();
    struct Field {
        const char* name;
        std::int64_t value;
        std::int64_t expected;
    };
    // EXPECT with the field's name lets one run report all the fields that differ.
    for (const Field& f :
         {Field{"Money", u.Money(), 6000}, Field{"Gems", u.Gems(), 490},
          Field{"Trophies", u.Trophies(), 120}, Field{"Level", u.Level(), 3},
          Field{"CardUnlocked", u.CardUnlocked(), 14}, Field{"TotalGame", u.TotalGame(), 40},
          Field{"WinGame", u.WinGame(), 22}, Field{"WinStreak", u.WinStreak(), 3},
          Field{"TotalWinnings", u.TotalWinnings(), 5400},
          Field{"TrailPercentage", u.TrailPercentage(), 2},
          Field{"ChallengeWin", u.ChallengeWin(), 4}, Field{"ChallengeLoss", u.ChallengeLoss(), 1},
          Field{"TotalAmrit", u.TotalAmritAllowed(), 25},
          Field{"CurrentLevel", u.CurrentLevel(), 3},
          Field{"CurrentLevelMoney", u.CurrentLevelMoney(), 500},
          Field{"NextLevel", u.NextLevel(), 4}, Field{"NextLevelMoney", u.NextLevelMoney(), 900}})
        EXPECT_EQ(f.value, f.expected) << f.name;
    EXPECT_EQ(u.ArenaName(), "2");
    // The crown chest follows the crowns won; the enable flag is announced
    // only when it changes.
    EXPECT_EQ(app.ChestInfo()->m_crownChestData.current, "5");
    // The crown update is announced for each of the three pushes. The tournament flag gives two
    // announcements, because w1 finds it already off.
    EXPECT_EQ(crowns, 3);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false}));
}

TEST_F(WalletOnlineTest, TheLeaderboardIsAskedAgainOnlyAfterItsCacheTime) {
    // Gets one entry per announced leaderboard, holding the number of its rows.
    std::vector<std::size_t> shown;
    app.OnLeaderBoardSuccess.Add(
        [&](const std::vector<std::shared_ptr<Friend>>& list) { shown.push_back(list.size()); });
    app.getLeaderBoard(false);
    ASSERT_TRUE(h.StepUntilHandled("MSG_LEADER_BOARD_SUCCESS"));
    EXPECT_EQ(Requests(peer.server, "prux:iq:leaderboard"), 1u);
    // The rows of players not yet known became friends.
    auto ann = app.GetFriendStoreRef().GetFriendByJabberId("ann@chat.test");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->Money, "9000");
    EXPECT_EQ(ann->Rank, "1");

    // Within the cache time the answer comes at once, with nothing posted.
    app.getLeaderBoard(false);
    // Checked before a frame has run: the cached list is announced from within getLeaderBoard
    // itself.
    EXPECT_EQ(shown.size(), 2u);
    // Twenty frames give a request sent by mistake the chance to reach the server before the count
    // is compared.
    for (int i = 0; i < 20; ++i)
        h.engine->Step(1.0 / 30);
    EXPECT_EQ(Requests(peer.server, "prux:iq:leaderboard"), 1u);

    // A forced refresh always asks.
    app.getLeaderBoard(true);
    // Two and not three: the answer from the cache called the listeners without posting a
    // callback, so this is the second one handled.
    ASSERT_TRUE(h.StepUntilHandled("MSG_LEADER_BOARD_SUCCESS", 2));
    EXPECT_EQ(Requests(peer.server, "prux:iq:leaderboard"), 2u);
}

TEST(LeaderboardTest, AnErrorLeavesTheCacheUnstampedAndTheOwnRowAddsNoFriend) {
    ControllerHarness h;
    MainApp& app = *h.app;
    app.SetCurrentUser(
        std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res"));
    std::vector<std::string> errors;
    app.OnLeaderBoardError.Add([&](const std::string& e) { errors.push_back(e); });
    app.Enqueue(C::MSG_LEADER_BOARD_ERROR, std::string("busy"));
    app.Step();
    // kMinDate stands for a list that was never loaded; an error must leave it so, or the next
    // call would be answered from an empty cache.
    EXPECT_EQ(app.GetFriendStoreRef().CreatedAt, FriendStore::kMinDate);
    // Not stamped, so the next call asks (and without a network thread,
    // fails at once).
    app.getLeaderBoard(false);
    app.Step();
    EXPECT_EQ(errors, (std::vector<std::string>{"busy", "No Network Connection"}));

    LeaderboardItemInfoList rows;
    // The user's own row has the bare address, while the current user was created with the
    // resource /res; the two must still be matched.
    rows.push_back({"Me", "me@chat.test", "", "male", "3", "10", "1", "5", "2"});
    rows.push_back({"Dee", "dee@chat.test", "", "female", "4", "20", "2", "6", "1"});
    app.Enqueue(C::MSG_LEADER_BOARD_SUCCESS, rows);
    app.Step();
    ASSERT_EQ(app.GetFriendStoreRef().RealBuddyList().size(), 1u);
    // The new friend's id is the part of the address before the @.
    EXPECT_EQ(app.GetFriendStoreRef().RealBuddyList()[0]->FriendId(), "dee");
    // The leaderboard itself keeps both rows; the user's own is left out of the friend store
    // alone.
    EXPECT_EQ(app.getFBConnFrndList().size(), 2u);
    EXPECT_NE(app.GetFriendStoreRef().CreatedAt, FriendStore::kMinDate);
}

TEST(WalletTest, APushBeforeThereIsAUserOrWithUnreadableNumbersKeepsWhatIsThere) {
    ControllerHarness h;
    MainApp& app = *h.app;
    PlayerInfoData info;
    info.money = "12";
    // There is no current user yet: the push must be handled without one, and its money is not
    // kept for later.
    app.Enqueue(C::MSG_PLAYER_MONEY_UPDATE_RECEIVED, info);
    app.Step();
    EXPECT_EQ(h.Handled("MSG_PLAYER_MONEY_UPDATE_RECEIVED"), 1u);

    app.SetCurrentUser(
        std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res"));
    app.GetCurrentUser()->SetTrophies(7);
    app.GetCurrentUser()->SetLevel(2);
    // info still carries the money "12", and its level was never set. The money is therefore taken
    // over, while the unreadable trophies leave 7 and the unset level leaves 2.
    info.trophies = "lots";
    app.Enqueue(C::MSG_PLAYER_MONEY_UPDATE_RECEIVED, info);
    app.Step();
    EXPECT_EQ(app.GetCurrentUser()->Money(), 12);
    EXPECT_EQ(app.GetCurrentUser()->Trophies(), 7);
    EXPECT_EQ(app.GetCurrentUser()->Level(), 2);
}

}  // namespace
}  // namespace mavrel

/*
 * Tests the leaderboard popup, from ranking and row recycling to presence, pictures, login and
 * closing. The usual path is to sign in, link Facebook, deliver a reply and open the popup; a step
 * later the friends are in the pooled rows and the player is in a row of his own, myInfoGo. Pooled
 * rows are rebound as the content moves, so a row object does not stay with one friend. The friend
 * list is static and is emptied when the popup closes.
 */
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "records/LeaderboardItemInfo.h"
#include "ui/MetaHarness.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/InfiniteLeaderBoardListPopulator.h"
#include "ui/meta/LeaderBoardContent.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/MetaWidgets.h"

#include <gtest/gtest.h>

#include <set>

namespace mavrel {
namespace {

using C = CallbackMessages;

struct Player {
    std::string name;
    // Kept as text, as in the reply, so that a test can send something that is no number.
    std::string coins;
};

LeaderboardItemInfoList Reply(const std::vector<Player>& players) {
    LeaderboardItemInfoList rows;
    for (const auto& p : players) {
        LeaderboardItemInfo row;
        row.Name = p.name;
        row.JidStr = p.name + "@127.0.0.1";
        row.Money = p.coins;
        row.Level = "3";
        rows.push_back(row);
    }
    return rows;
}

// A copy of what a row shows at one moment; it does not change when the row is bound to another
// friend later.
struct ShownRow {
    std::string name;
    std::string rank;
    std::string money;
    bool active = false;
    float y = 0;
};

// The controller and a popup host holding the leaderboard.
struct Board {
    // The templates are registered before anything is built, and the list goes inside the host's
    // LeaderBoard object. The step lets both start before a test opens the popup.
    Board() {
        RegisterMetaTemplates(h.kit.engine);
        host = &BuildSubScreenPopUps(h.Make("Menu"));
        list = &BuildLeaderBoardList(*host->LeaderBoard);
        h.kit.Step();
    }
    MetaHarness h;
    SubScreenPopUps* host = nullptr;
    InfiniteLeaderBoardListPopulator* list = nullptr;
};

class LeaderBoardListTest : public ::testing::Test {
protected:
    // Goes through the host's click handler, as the menu would, and steps once so that the rows
    // are bound on return.
    void Open() {
        host->OnLeaderboardClicked();
        h.kit.Step();
    }

    std::vector<ShownRow> Rows() const {
        std::vector<ShownRow> rows;
        for (auto& ref : list->pool.rows) {
            auto* row = ref.Get();
            auto* c = row->GetComponent<LeaderBoardContent>();
            rows.push_back({c->name->text, c->rank->text, c->money->text, row->ActiveSelf(),
                            row->GetTransform().localPosition.y});
        }
        return rows;
    }

    LeaderBoardContent& Mine() const { return *list->myInfoGo.Get(); }

    Board board;
    // These references point into board and rely on it being declared first, since members are
    // initialised in declaration order.
    MetaHarness& h = board.h;
    SubScreenPopUps*& host = board.host;
    InfiniteLeaderBoardListPopulator*& list = board.list;
};

TEST(LeaderBoardRanking, RanksByCoinsWithTiesKeepingReplyOrderAndThePlayerAfterEquals) {
    struct Case {
        const char* name;
        std::int64_t myCoins;
        std::vector<Player> friends;
        std::vector<std::string> rows;  // name:rank of the list rows
        std::string myRank;
    };
    // In "ties" the player's 500 equals B's, so B keeps rank 2, the player takes 3 and C drops to
    // 4. In "not a number is 0", "abc" counts as 0 and " +20 " as 20, so the player's 10 falls
    // between them at rank 2.
    const std::vector<Case> cases = {
        {"ties", 500, {{"A", "900"}, {"B", "500"}, {"C", "100"}}, {"A:1", "B:2", "C:4"}, "3"},
        {"player richest", 1000, {{"A", "900"}, {"B", "500"}}, {"A:2", "B:3"}, "1"},
        {"not a number is 0", 10, {{"A", "abc"}, {"B", " +20 "}}, {"B:1", "A:3"}, "2"},
        {"no friend", 10, {}, {}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness and popup for each case, so no friends or ranks carry over from the one
        // before.
        Board one;
        auto& fresh = one.h;
        auto& popups = *one.host;
        auto& board = *one.list;
        fresh.SignIn("Me", "me", c.myCoins);
        fresh.LinkFacebook();
        auto reply = c.friends;
        // The reply includes the player too. He must be left out of the pooled rows, yet still
        // take up a rank among them.
        reply.push_back({"me", std::to_string(c.myCoins)});
        fresh.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply(reply));
        popups.OnLeaderboardClicked();
        fresh.kit.Step();

        std::vector<std::string> shown;
        for (auto& ref : board.pool.rows) {
            auto* content = ref->GetComponent<LeaderBoardContent>();
            shown.push_back(content->name->text + ":" + content->rank->text);
        }
        EXPECT_EQ(shown, c.rows);
        ASSERT_TRUE(board.myInfoGo->Object().ActiveSelf());
        EXPECT_EQ(board.myInfoGo->rank->text, c.myRank);
        // The name comes from the sign-in, "Me", and not from the reply, which calls him "me".
        EXPECT_EQ(board.myInfoGo->name->text, "Me");
    }
}

TEST_F(LeaderBoardListTest, AnUnparsableCoinTextIsShownAsItCame) {
    h.SignIn("Me", "me", 5);
    h.LinkFacebook();
    // Ranking treats this text as 0, but the row keeps the text itself instead of showing a 0
    // nobody sent.
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply({{"A", "abc"}}));
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].money, "abc");
}

TEST_F(LeaderBoardListTest, TwentyFiveFriendsShareTenRowsBoundAsTheListScrollsAndBack) {
    h.SignIn("Me", "me", 0);
    h.LinkFacebook();
    std::vector<Player> friends;
    // Coins fall from 2500 to 2260 in steps of 10, so the sorted order equals the reply order:
    // entry i is "F" + (100 + i) with rank i + 1. The player, with 0 coins, comes 26th.
    for (int i = 0; i < 25; ++i)
        friends.push_back({"F" + std::to_string(100 + i), std::to_string(2500 - i * 10)});
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply(friends));
    Open();
    ASSERT_EQ(Rows().size(), 10u);
    EXPECT_EQ(Mine().rank->text, "26");
    EXPECT_EQ(list->scrollView->ContentSize().y, 25 * 100 + 20);

    auto& content = *list->listParent.Get();
    // Each row shows the entry its place in the list stands for, and the pool
    // shows entries lowerIndex - 10 to lowerIndex - 1.
    auto expectWindow = [&](int first) {
        std::set<int> entries;
        for (const auto& row : Rows()) {
            // Rows lie 100 apart with y falling, so a row at y = -1400 gives 14.5 and is cut to
            // entry 14. The added half absorbs small float errors.
            const int entry = static_cast<int>(-row.y / 100 + 0.5f);
            EXPECT_EQ(row.name, "F" + std::to_string(100 + entry)) << "row at " << row.y;
            EXPECT_EQ(row.rank, std::to_string(entry + 1));
            EXPECT_TRUE(row.active);
            // Recycling mixes up the pool order, so the sorted set is used to find the lowest and
            // the highest entry shown.
            entries.insert(entry);
        }
        EXPECT_EQ(*entries.begin(), first);
        EXPECT_EQ(*entries.rbegin(), first + 9);
        EXPECT_EQ(list->pool.lowerIndex, first + 10);
    };
    // Moves the content and reports a velocity of the same sign, so position and direction agree
    // when onMove picks the end to recycle from.
    auto scroll = [&](float by) {
        content.GetTransform().localPosition.y += by;
        list->scrollView->velocity.y = by;
        list->onMove();
    };
    expectWindow(0);
    // The extra 1 puts the content just past a row edge, so each later move by 100 crosses exactly
    // one more edge and rebinds one row.
    scroll(1);
    // With 25 entries and 10 rows the window can move 15 times; it then shows entries 15 to 24 and
    // lowerIndex is 25.
    for (int step = 1; step <= 15; ++step) {
        scroll(100);
        expectWindow(step);
    }
    scroll(100);
    expectWindow(15);  // the end: nothing more to bind
    // Takes back the move beyond the end. From 1501 the first move up reaches 1401, which belongs
    // to window 14; from 1601 it would cross no edge.
    content.GetTransform().localPosition.y = 1 + 15 * 100;
    for (int step = 14; step >= 0; --step) {
        scroll(-100);
        expectWindow(step);
    }
    // At the top there is no earlier entry to bind, so the first ten stay.
    scroll(-100);
    expectWindow(0);
}

TEST_F(LeaderBoardListTest, ThreeFriendsNeverRecycle) {
    h.SignIn("Me", "me", 0);
    h.LinkFacebook();
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply({{"A", "3"}, {"B", "2"}, {"C", "1"}}));
    Open();
    auto& content = *list->listParent.Get();
    // Both directions are tried, far enough to pass whole rows. With only three rows there is no
    // spare entry, so the third has to stay at -200.
    for (float by : {250.0f, -500.0f}) {
        content.GetTransform().localPosition.y += by;
        list->scrollView->velocity.y = by;
        list->onMove();
        ASSERT_EQ(Rows().size(), 3u);
        EXPECT_EQ(Rows()[0].name, "A");
        EXPECT_EQ(Rows()[2].y, -200);
    }
}

TEST_F(LeaderBoardListTest, PresenceDotShowsWhetherTheFriendIsOnline) {
    h.SignIn("Me", "me", 0);
    h.LinkFacebook();
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply({{"A", "3"}, {"B", "2"}}));
    // Presence is set before opening, so the colour is checked as the row is first bound.
    h.app->GetFriendStoreRef().GetFriendByJabberId("A@127.0.0.1")->setStatus("online");
    Open();
    auto rows = list->pool.rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetComponent<LeaderBoardContent>()->onlineGo->color,
              LeaderBoardContent::kOnline);
    EXPECT_EQ(rows[1]->GetComponent<LeaderBoardContent>()->onlineGo->color,
              LeaderBoardContent::kOffline);
    // The test sets no status for the player himself; his own row shows online all the same.
    EXPECT_EQ(Mine().onlineGo->color, LeaderBoardContent::kOnline);
}

TEST_F(LeaderBoardListTest, APictureReplyShowsOnTheRowOfItsAddressAndIsStoredForItsId) {
    h.SignIn("Me", "me", 0);
    h.LinkFacebook();
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply({{"A", "3"}, {"B", "2"}}));
    Open();
    const auto png = engine::Texture(2, 2).EncodePng();
    // Rows are ordered by coins, so B with 2 is in the second row.
    auto* rowB = list->pool.rows[1]->GetComponent<LeaderBoardContent>();
    const auto before = rowB->UserImage->sprite;
    h.app->OnGetVcardSuccess.Raise("B@127.0.0.1", png);
    ASSERT_NE(rowB->UserImage->sprite, nullptr);
    EXPECT_NE(rowB->UserImage->sprite, before);
    // A width of 2 identifies the delivered picture, which a mere change of sprite would not.
    EXPECT_EQ(rowB->UserImage->sprite->rect.width, 2);

    auto* rowA = list->pool.rows[0]->GetComponent<LeaderBoardContent>();
    const auto shownA = rowA->UserImage->sprite;
    auto& a = *InfiniteLeaderBoardListPopulator::allFriendList()[0];
    // The same event with a friend's id in place of an address: the row keeps its sprite, while
    // the bytes are stored as that friend's avatar.
    h.app->OnGetVcardSuccess.Raise(a.FriendId(), png);
    EXPECT_EQ(rowA->UserImage->sprite, shownA) << "rows are found by address, not id";
    ASSERT_NE(a.AvatarImage(), nullptr);
    EXPECT_EQ(*a.AvatarImage(), png);
}

TEST_F(LeaderBoardListTest, NotLinkedShowsTheLoginPanelAndAsksNothing) {
    h.SignIn("Me", "me", 0);
    Open();
    EXPECT_TRUE(list->LoginPannel->ActiveSelf());
    EXPECT_EQ(h.app->QueuedCount(), 0u) << "no leaderboard asked, so no offline error queued";
    list->OnFBLoginBtnClick();
    EXPECT_EQ(h.shell.calls.back(), "toast:" + std::string(meta::kFacebookUnavailable))
        << "no sign-in would end a waiting overlay";
    h.LinkFacebook();
    // Linking while the popup is open has to hide the login panel by itself, without another
    // opening.
    EXPECT_FALSE(list->LoginPannel->ActiveSelf());
}

TEST_F(LeaderBoardListTest, ClosingEndsListeningAndDropsTheRowsAndEachOpeningListensOnce) {
    h.SignIn("Me", "me", 0);
    h.LinkFacebook();
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply({{"A", "3"}}));
    Open();
    EXPECT_EQ(h.app->OnLeaderBoardSuccess.HandlerCount(), 1u);
    list->OnCrossButtonClicked();
    h.kit.Step();
    EXPECT_FALSE(host->Object().ActiveSelf());
    EXPECT_EQ(h.app->OnLeaderBoardSuccess.HandlerCount(), 0u);
    EXPECT_EQ(list->listParent->ChildCount(), 0u);
    // The static friend list is emptied as well, so the rows after the next opening have to be
    // made from data held elsewhere; no second reply is delivered.
    EXPECT_TRUE(InfiniteLeaderBoardListPopulator::allFriendList().empty());
    Open();
    // A second opening without a close in between. A repeated subscription would show as two
    // handlers, and appended rows as two rows for one friend.
    Open();
    EXPECT_EQ(h.app->OnLeaderBoardSuccess.HandlerCount(), 1u);
    EXPECT_EQ(list->pool.rows.size(), 1u);
}

TEST_F(LeaderBoardListTest, ChallengeAsksForAPrivateTableAgainstTheRowsPlayer) {
    h.SignIn("Me", "me", 0);
    h.LinkFacebook();
    h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, Reply({{"A", "3"}}));
    Open();
    list->pool.rows[0]->GetComponent<LeaderBoardContent>()->onChallengeBtnClick();
    // Logged out, the request fails through the queue: it was made.
    EXPECT_GT(h.app->QueuedCount(), 0u);
}

}  // namespace
}  // namespace mavrel

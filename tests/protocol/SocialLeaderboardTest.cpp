/*
 * Checks the leaderboard request, the request for the table a friend is playing at, and the push
 * that announces a changed leaderboard. Sample answers show how rows and table details are read,
 * and scripted ones show what becomes of empty boards, refusals and time-outs. The push carries no
 * rows to its handler, just the value true.
 */
#include "protocol/SocialTestKit.h"
#include "protocol/meta/GetZolviGameLeaderBoardTask.h"
#include "protocol/meta/LeaderboardFriendInfoTask.h"
#include "protocol/meta/RefreshLeaderBoardListenerTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class LeaderboardTest : public SocialTest {
protected:
    // Sends the request and returns at once; the reply lands in the two recorders below, so a test
    // must wait on their counts.
    void Ask() {
        Send<GetZolviGameLeaderBoardTask>([&](auto& t) {
            boards.Attach(t.OnGetLeaderBoardSuccess);
            boardErrors.Attach(t.OnGetLeaderBoardError);
            t.GetLeaderBoard(kMetaServer);
        });
    }
    Recorder<GenericEventArgs1<LeaderboardItemInfoList>> boards;
    Recorder<GenericEventArgs1<std::string>> boardErrors;
};

TEST_F(LeaderboardTest, SampleRowsComeFromTheFirstFriendElementInOrder) {
    Ask();
    ASSERT_TRUE(WaitUntil([&] { return boards.Count() == 1; }));
    const LeaderboardItemInfoList rows = boards.At(0).data_;
    ASSERT_EQ(rows.size(), 2u);
    const LeaderboardItemInfo& ann = rows[0];
    EXPECT_EQ(ann.Rank, "1");
    EXPECT_EQ(ann.JidStr, "ann@chat.test");
    EXPECT_EQ(ann.Name, "Ann");
    EXPECT_EQ(ann.Gender, "female");
    EXPECT_EQ(ann.Hash, "h1");
    // Amounts, rank and level stay texts as received; nothing is turned into a number here.
    EXPECT_EQ(ann.Money, "9000");
    EXPECT_EQ(ann.Gems, "40");
    EXPECT_EQ(ann.Trophies, "310");
    EXPECT_EQ(ann.Level, "7");
    // A missing rank or level is an empty string, not 0, and the row keeps its place.
    EXPECT_EQ(rows[1].Rank, "");
    EXPECT_EQ(rows[1].Level, "");
}

TEST_F(LeaderboardTest, FriendTableOfAFriendKeepsTheAddressAsAsked) {
    Recorder<GenericEventArgs1<PlayerTableInfo>> tables;
    Send<LeaderboardFriendInfoTask>([&](auto& t) {
        tables.Attach(t.OnGetLeaderboardFriendInfoSuccess);
        // The friend comes before the server here, the other way round from
        // FriendsVcardTask::SendGet.
        t.getLeaderboardFriendInfo("ann@chat.test/phone", kMetaServer);
    });
    ASSERT_TRUE(WaitUntil([&] { return tables.Count() == 1; }));
    const PlayerTableInfo info = tables.At(0).data_;
    EXPECT_TRUE(info.m_join);
    EXPECT_EQ(info.m_tableId, "table7@game.chat.test");
    EXPECT_EQ(info.m_TableType, "private");
    EXPECT_EQ(info.m_bootValue, "500");
    EXPECT_EQ(info.m_message, "Playing now");
    // The address keeps its "/phone" part, so it can be compared directly with the one that was
    // asked for.
    EXPECT_EQ(info.m_player, "ann@chat.test/phone");
}

TEST_F(LeaderboardTest, ChangePushesOfEitherTypeRaiseTrueAndAreAcknowledged) {
    Recorder<GenericEventArgs1<bool>> changes;
    Listen<RefreshLeaderBoardListenerTask>(
        [&](auto& t) { changes.Attach(t.OnUpdateLeaderBoardReceived); });
    Push(SocialPush("prux:iq:broadcast:updatelb", "lb1"));
    Push(SocialPush("prux:iq:broadcast:updatelb", "lb2", "get"));
    // The "get" raises the event as well and is answered with a result, as the normal push is.
    ASSERT_EQ(changes.Count(), 2u);
    EXPECT_TRUE(changes.At(1).data_);
    EXPECT_EQ(AnswerFor("lb1"), "result");
    EXPECT_EQ(AnswerFor("lb2"), "result");
}

class ScriptedLeaderboardTest : public ScriptedSocialTest {};

TEST_F(ScriptedLeaderboardTest, EmptyBoardsErrorsAndTimeout) {
    Recorder<GenericEventArgs1<LeaderboardItemInfoList>> boards;
    Recorder<GenericEventArgs1<std::string>> errors;
    auto ask = [&] {
        return Send<GetZolviGameLeaderBoardTask>([&](auto& t) {
            boards.Attach(t.OnGetLeaderBoardSuccess);
            errors.Attach(t.OnGetLeaderBoardError);
            t.GetLeaderBoard(kMetaServer);
        });
    };
    // An empty query and an empty friend element are both successes with no rows, so a handler has
    // to cope with an empty list.
    Reply(*ask(), "result", Query("prux:iq:leaderboard"));
    Reply(*ask(), "result", Query("prux:iq:leaderboard", "<friend/>"));
    Reply(*ask(), "error", "");
    // Gets no reply, so that the time-out has a request to end.
    ask();
    ExpireTimeouts();
    // The two errors are the empty error reply and the time-out. Each has its own text, and only
    // the unanswered request counts as timed out.
    ASSERT_TRUE(WaitUntil([&] { return errors.Count() == 2 && timeouts.load() == 1; }));
    ASSERT_EQ(boards.Count(), 2u);
    EXPECT_TRUE(boards.At(0).data_.empty());
    EXPECT_TRUE(boards.At(1).data_.empty());
    EXPECT_EQ(errors.At(0).data_, "Error occured while retrieving leaderboard");
    EXPECT_EQ(errors.At(1).data_, "Task timeout, try after some time.");
}

// The error event has a single text with two uses. After an error reply it is the id of the friend
// asked about, and the server's "Offline" is not passed on; after a time-out it is a fixed
// message. A handler therefore cannot treat it as an address in every case.
TEST_F(ScriptedLeaderboardTest, FriendTableErrorsCarryTheFriendsIdAndTheTimeoutItsText) {
    Recorder<GenericEventArgs1<std::string>> errors;
    auto ask = [&] {
        return Send<LeaderboardFriendInfoTask>([&](auto& t) {
            errors.Attach(t.OnGetLeaderboardFriendInfoError);
            t.getLeaderboardFriendInfo("ann@chat.test", kMetaServer);
        });
    };
    Reply(*ask(), "error", "<error xmlns=\"game:iq:playertableinfo\">Offline</error>");
    ask();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return errors.Count() == 2; }));
    EXPECT_EQ(errors.At(0).data_, "ann@chat.test");
    EXPECT_EQ(errors.At(1).data_, "Task timeout!!");
}

}  // namespace
}  // namespace mavrel

/*
 * Runs the table requests (join, cancel a join, create, answer an invitation, leave) against
 * scripted server stanzas and checks which event each reply raises and what data it carries. A
 * test starts a task through Started, whose callback attaches the recorders before it calls the
 * request method, and keeps the request's id. Push then feeds in a stanza with that id, which is
 * how a reply finds its task. A request left without a reply is ended by ExpireTimeouts, after
 * which the tests wait with WaitUntil before they read the recorders.
 */
#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/match/CancelJoinPublicTableTask.h"
#include "protocol/match/CreatePrivateZolviGameTableTask.h"
#include "protocol/match/JoinPublicTableTask.h"
#include "protocol/match/PlayerLeaveTableTask.h"
#include "protocol/match/ReplyInviteToPrivateTableTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);

using TableRequestTest = ProtocolTest;

class JoinTest : public TableRequestTest {
protected:
    // Starts a fresh join and returns its id for the reply. The two recorders are shared by the
    // joins of one test, so their counts add up and At(i) follows the order in which the replies
    // were pushed.
    std::string Join() {
        return Started<JoinPublicTableTask>([this](JoinPublicTableTask& t) {
                   ok.Attach(t.OnJoinSuccess);
                   failed.Attach(t.OnJoinError);
                   t.JoinPublicTable(kServer, "mavrelandroid", TableData{});
               })
            ->RequestId();
    }
    Recorder<GenericEventArgs1<std::string>> ok;
    Recorder<GenericEventArgs3<std::string, bool, bool>> failed;
};

TEST_F(JoinTest, ResultNamesTheTableByItsSendersBareAddress) {
    Push(Iq("result", Join(), "table9@game.chat.test/seat3", Query("prux:iq:jointable")));
    Push(Iq("result", Join(), "table9@game.chat.test", ""));  // no query: the error
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_, "table9@game.chat.test");
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data1_, "");
    EXPECT_FALSE(failed.At(0).data2_ || failed.At(0).data3_);
}

TEST_F(JoinTest, ErrorCarriesTextAndTheOffersOfItsQuery) {
    // The error text stands beside the query here, while the offers stand inside it. convertgems
    // sets data2_ and showvideo sets data3_; the tournament element sets neither, so the first
    // error has only data2_ true.
    Push(Iq("error", Join(), kGameDomain,
            Query("prux:iq:jointable", "<convertgems/><tournament/>") +
                "<error xmlns=\"prux:iq:jointable\">Not enough coins</error>"));
    Push(Iq("error", Join(), kGameDomain, Query("prux:iq:jointable", "<showvideo/>")));
    // Same element and same namespace as an offer, but as a direct child of the stanza, so only
    // its place can make the difference.
    Push(Iq("error", Join(), kGameDomain, "<convertgems xmlns=\"prux:iq:jointable\"/>"));
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data1_, "Not enough coins");
    EXPECT_TRUE(failed.At(0).data2_);
    EXPECT_FALSE(failed.At(0).data3_);
    EXPECT_EQ(failed.At(1).data1_, "");
    EXPECT_FALSE(failed.At(1).data2_);
    EXPECT_TRUE(failed.At(1).data3_);
    // Offers count only inside the query.
    EXPECT_FALSE(failed.At(2).data2_);
}

// A get or set that carries the request's id is the server asking, not
// answering: the request waits on, and the stack answers the stanza.
TEST_F(JoinTest, ASetWithTheRequestsIdIsNotItsAnswer) {
    const std::string id = Join();
    Push(Iq("set", id, kGameDomain, Query("prux:iq:jointable")));
    EXPECT_EQ(ok.Count() + failed.Count(), 0u);
    // The same id is used once more. Had the set ended the request, this result would find nothing
    // waiting and the success count would stay at 0.
    Push(Iq("result", id, "table2@game.chat.test", Query("prux:iq:jointable")));
    EXPECT_EQ(ok.Count(), 1u);
}

TEST_F(JoinTest, TimeoutRaisesTheEmptyErrorThenTimeout) {
    Join();
    ExpireTimeouts();
    // Timeout is raised after the error event, so once it has been counted the error is already
    // recorded and needs no wait of its own.
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data1_, "");
    EXPECT_FALSE(failed.At(0).data2_ || failed.At(0).data3_);
}

TEST_F(TableRequestTest, CancelJoinTextsFollowTheReply) {
    Recorder<GenericEventArgs1<std::string>> ok, failed;
    auto cancel = [&] {
        return Started<CancelJoinPublicTableTask>([&](CancelJoinPublicTableTask& t) {
                   ok.Attach(t.OnCancelJoinSuccess);
                   failed.Attach(t.OnCancelJoinError);
                   t.CancelJoinPublicTable(kServer, "cancel", "mavrelandroid");
               })
            ->RequestId();
    };
    // A success passes on the text of a cancel element that is a sibling of the query, here
    // "gone". Without one the event carries the fallback "cancel done".
    Push(Iq("result", cancel(), kGameDomain,
            Query("prux:iq:canceljoin") + "<cancel xmlns=\"prux:iq:canceljoin\">gone</cancel>"));
    // The text counts only beside the query, not inside it.
    Push(Iq("result", cancel(), kGameDomain, Query("prux:iq:canceljoin", "<cancel>x</cancel>")));
    Push(Iq("error", cancel(), kGameDomain, ""));
    // This request gets no reply, so only the forced time-out ends it. Its error text is empty,
    // which lets a caller tell it from the "not canceled" of an error reply.
    cancel();
    ExpireTimeouts();
    // One failure comes from the error stanza and the second from the time-out, so a count of 2
    // means both are in.
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2; }));
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_EQ(ok.At(0).data_, "gone");
    EXPECT_EQ(ok.At(1).data_, "cancel done");
    EXPECT_EQ(failed.At(0).data_, "not canceled");
    EXPECT_EQ(failed.At(1).data_, "");
}

class CreateTest : public TableRequestTest {
protected:
    // The request carries a default TableData, so the particular values the tests look for in the
    // success event have to come from the reply.
    std::string Create() {
        return Started<CreatePrivateZolviGameTableTask>([this](CreatePrivateZolviGameTableTask& t) {
                   ok.Attach(t.onCreatePriveteTableSuccess);
                   failed.Attach(t.onCreatePriveteTableError);
                   t.CreatePrivateZolviGameTable(TableData{}, kServer, "mavrelandroid", "1");
               })
            ->RequestId();
    }
    Recorder<GenericEventArgs1<TableData>> ok;
    Recorder<GenericEventArgs3<std::string, bool, bool>> failed;
};

TEST_F(CreateTest, ResultFillsTheTableRecord) {
    // This reply has no tableid, so the id is the sender's address without "/host". The index is
    // read despite the blanks around it, " 2 " giving 2, and nolimit counts by its mere presence.
    Push(Iq("result", Create(), "table5@game.chat.test/host",
            Query("prux:iq:createtable",
                  "<bootvalue>100</bootvalue><money>1500</money><maxplayers>2</maxplayers>"
                  "<index> 2 </index><nolimit/><challengeplayer>p77</challengeplayer>")));
    // Here the tableid element wins over the sender, which is only the domain. There is no index
    // element either, and an absent index is 0 and not an error.
    Push(Iq("result", Create(), kGameDomain,
            Query("prux:iq:createtable", "<tableid>table6@game.chat.test</tableid><fast/>")));
    ASSERT_EQ(ok.Count(), 2u);
    const TableData& a = ok.At(0).data_;
    EXPECT_EQ(a.tableId_, "table5@game.chat.test");
    EXPECT_EQ(a.bootValue_, "100");
    EXPECT_EQ(a.playerMoney_, "1500");
    EXPECT_EQ(a.maxPlayers_, "2");
    EXPECT_EQ(a.index_, 2);
    EXPECT_TRUE(a.noLimitTable_);
    EXPECT_FALSE(a.fast_);
    EXPECT_EQ(a.playerId, "p77");
    const TableData& b = ok.At(1).data_;
    EXPECT_EQ(b.tableId_, "table6@game.chat.test");
    EXPECT_TRUE(b.fast_);
    EXPECT_EQ(b.index_, 0);
}

// An index that is not a whole number makes the reply unreadable: the error
// event with the default text, never a success with a made-up index.
TEST_F(CreateTest, UnreadableIndexAndErrorsRaiseTheError) {
    // An empty index element is not the same as an absent one: the first fails the whole reply,
    // the second reads as 0.
    Push(Iq("result", Create(), kGameDomain, Query("prux:iq:createtable", "<index/>")));
    // An error without a text of its own gets the same default text, but its offer still reaches
    // the caller: showvideo sets data3_.
    Push(Iq("error", Create(), kGameDomain, Query("prux:iq:createtable", "<showvideo/>")));
    ASSERT_EQ(failed.Count(), 2u);
    EXPECT_EQ(ok.Count(), 0u);
    const std::string kDefault = "Error occured while creating private table. Please try again.";
    EXPECT_EQ(failed.At(0).data1_, kDefault);
    EXPECT_EQ(failed.At(1).data1_, kDefault);
    EXPECT_TRUE(failed.At(1).data3_);
}

// The answer to an invitation is confirmed by a reply that holds no details, so the player and the
// accept flag in the success event come from the request itself.
TEST_F(TableRequestTest, InvitationAnswerReportsTheTableItCameFrom) {
    Recorder<GenericEventArgs1<InviteReply>> ok;
    Recorder<GenericEventArgs2<std::string, std::string>> failed;
    auto reply = [&] {
        return Started<ReplyInviteToPrivateTableTask>([&](ReplyInviteToPrivateTableTask& t) {
                   ok.Attach(t.OnReplyInviteToPrivateTableSuccess);
                   failed.Attach(t.OnReplyInviteToPrivateTableError);
                   t.ReplyInvite(InviteReply{"table7@game.chat.test", "p9", true, ""});
               })
            ->RequestId();
    };
    // The table is reported with its full sender address, "/host" included, unlike a join, which
    // cuts that part off. Code that compares the two ids has to allow for this.
    Push(Iq("result", reply(), "table7@game.chat.test/host", Query("prux:iq:invitereply")));
    Push(Iq("error", reply(), "table7@game.chat.test", ""));
    // With no reply there is no sender to name, so the table id in the time-out's error has to
    // come from the request.
    reply();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2; }));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_.tableId_, "table7@game.chat.test/host");
    EXPECT_EQ(ok.At(0).data_.playerId, "p9");
    EXPECT_TRUE(ok.At(0).data_.isAccept);
    EXPECT_EQ(failed.At(0).data1_, "table7@game.chat.test");
    EXPECT_EQ(failed.At(0).data2_, "Table Has been killed.");
    // A time-out releases the caller too.
    EXPECT_EQ(failed.At(1).data1_, "table7@game.chat.test");
    EXPECT_EQ(failed.At(1).data2_, "Task timeout!!");
}

// A leave reply may carry tournament counts, and the test tells three cases apart: no tournament
// element, a count that is absent, and a count that is not a number.
TEST_F(TableRequestTest, LeaveGivesTheTournamentCountsWhenThereAreAny) {
    Recorder<GenericEventArgs1<PlayerLeaveStruct>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
    auto leave = [&] {
        return Started<PlayerLeaveTableTask>([&](PlayerLeaveTableTask& t) {
                   ok.Attach(t.OnPlayerLeaveTableSuccess);
                   failed.Attach(t.OnPlayerLeaveTableError);
                   t.LeaveTable("table7@game.chat.test");
               })
            ->RequestId();
    };
    // The sender has a resource, "/x", while the success event is expected to name the bare table
    // address.
    const std::string from = "table7@game.chat.test/x";
    const std::string ns = "prux:iq:leavetable";
    // Without a tournament element the flag stays false and both counts stay at -1, the value for
    // "not given".
    Push(Iq("result", leave(), from, Query(ns)));
    // Only the wins are sent, so they become 3 while the losses keep -1.
    Push(Iq("result", leave(), from,
            Query(ns, "<tournament><win_count>3</win_count></tournament>")));
    // A count that is there but cannot be read becomes 0, not -1, and does not stop the next one:
    // "x" gives 0 wins and the 2 losses are still read.
    Push(Iq(
        "result", leave(), from,
        Query(ns, "<tournament><win_count>x</win_count><lose_count>2</lose_count></tournament>")));
    Push(Iq("error", leave(), from, ""));
    leave();
    ExpireTimeouts();
    // The order of the failures is fixed because the error stanza was pushed before the last
    // request was started: At(0) is the reply and At(1) the time-out.
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2; }));
    ASSERT_EQ(ok.Count(), 3u);
    EXPECT_EQ(ok.At(0).data_.tableId, "table7@game.chat.test");
    EXPECT_FALSE(ok.At(0).data_.isTournament);
    EXPECT_EQ(ok.At(0).data_.tournamentWinCount, -1);
    EXPECT_EQ(ok.At(0).data_.tournamentLoseCount, -1);
    EXPECT_TRUE(ok.At(1).data_.isTournament);
    EXPECT_EQ(ok.At(1).data_.tournamentWinCount, 3);
    EXPECT_EQ(ok.At(1).data_.tournamentLoseCount, -1);
    EXPECT_EQ(ok.At(2).data_.tournamentWinCount, 0);
    EXPECT_EQ(ok.At(2).data_.tournamentLoseCount, 2);
    EXPECT_EQ(failed.At(0).data_, "Error occured while leaving game");
    EXPECT_EQ(failed.At(1).data_, "Task timeout!!");
}

}  // namespace
}  // namespace mavrel

/*
 * Checks private table invitations: the invitation record, the request for the open list, the
 * request that invites a friend, and the listeners for incoming and cancelled invitations. The
 * record tests fix what counts as the same invitation and how a list is sorted. The request tests
 * compare the sample answers with scripted ones that are empty, refused or unreadable. The push
 * tests register both listeners in SetUp and check for each stanza whether an event is raised and
 * what is answered, since the two do not always go together.
 */
#include "protocol/SocialTestKit.h"
#include "protocol/meta/FriendInvitationListenerTask.h"
#include "protocol/meta/GetInvitationListTask.h"
#include "protocol/meta/InviteCancellReceivedListentask.h"
#include "protocol/meta/InviteFriendsToPrivateTableTask.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mavrel {
namespace {

// Equality looks only at the table address, without the part after the slash: table7 with "/one"
// equals table7 with "/two", though sender and time differ. An invitation without a table equals
// only itself, so two empty ones are not taken for duplicates of each other.
TEST(GameInvitationDataTest, SameTableIsTheSameInvitationWhateverElseDiffers) {
    GameInvitationData a(Jid("table7@game.chat.test/one"));
    a.SetSender(Jid("ann@chat.test"));
    a.SetTime(5);
    GameInvitationData b(Jid("table7@game.chat.test/two"));
    b.SetSender(Jid("bo@chat.test"));
    b.SetTime(9);
    GameInvitationData other(Jid("table8@game.chat.test"));
    // Braces are needed here: with round brackets around Jid() the line would declare a function
    // instead of an object.
    GameInvitationData none{Jid()};
    GameInvitationData none2{Jid()};
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&other));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(none.Equals(&none));
    EXPECT_FALSE(none.Equals(&none2));
    EXPECT_FALSE(none.Equals(&a));
}

TEST(GameInvitationDataTest, SortingPutsTheNewestFirstAndSettersAlwaysRaise) {
    std::vector<std::shared_ptr<GameInvitationData>> list;
    std::vector<std::string> changed;
    for (std::int64_t t : {5, 9, 7}) {
        auto inv = std::make_shared<GameInvitationData>(Jid("t@game.chat.test"));
        inv->PropertyChanged.Add(
            [&](const void*, const std::string& name) { changed.push_back(name); });
        inv->SetTime(t);
        // The same time is set a second time on purpose. The setter raises without comparing, so
        // three invitations give six events.
        inv->SetTime(t);
        list.push_back(inv);
    }
    // CompareTo is negative when the left invitation is newer, so an ascending sort turns 5, 9, 7
    // into 9, 7, 5. It must give 0 for an object compared with itself, as std::sort needs a strict
    // order.
    std::sort(list.begin(), list.end(),
              [](const auto& l, const auto& r) { return l->CompareTo(*r) < 0; });
    EXPECT_EQ(list[0]->Time(), 9);
    EXPECT_EQ(list[1]->Time(), 7);
    EXPECT_EQ(list[2]->Time(), 5);
    EXPECT_EQ(list[0]->CompareTo(*list[0]), 0);
    EXPECT_EQ(changed.size(), 6u);
    EXPECT_EQ(changed[0], "Time");
}

class InvitationTest : public SocialTest {
protected:
    // Attaches both recorders before the request goes out and returns without waiting for the
    // reply; the caller has to wait for a count.
    std::shared_ptr<GetInvitationListTask> AskList() {
        return Send<GetInvitationListTask>([&](auto& t) {
            lists.Attach(t.OnGetInvitationListSuccess);
            listErrors.Attach(t.OnGetInvitationListError);
            t.GetInvitationList(kMetaServer);
        });
    }
    // Members rather than locals of AskList, because replies are recorded after it has returned.
    Recorder<GenericEventArgs1<InvitationList>> lists;
    Recorder<GenericEventArgs1<std::string>> listErrors;
};

TEST_F(InvitationTest, SampleListIsReadInOrderAndAnInvitationWithoutTableIsTheSenders) {
    AskList();
    ASSERT_TRUE(WaitUntil([&] { return lists.Count() == 1; }));
    const InvitationList list = lists.At(0).data_;
    ASSERT_EQ(list.size(), 2u);
    // The list keeps the full address with "/t", even though Equals ignores that part.
    EXPECT_EQ(list[0]->TableId().Str(), "table7@game.chat.test/t");
    EXPECT_EQ(list[0]->Sender().Str(), "ann@chat.test/phone");
    EXPECT_EQ(list[0]->SenderName(), "Ann");
    EXPECT_EQ(list[0]->TableType(), "private");
    EXPECT_EQ(list[0]->Time(), 1700000100);
    EXPECT_EQ(list[0]->BootValue(), 500);
    // No tableid: the reply's own sender.
    EXPECT_EQ(list[1]->TableId().Str(), kGameDomain);
    // A missing name reads as empty and a missing boot value as 0; neither fails the list.
    EXPECT_EQ(list[1]->SenderName(), "");
    EXPECT_EQ(list[1]->BootValue(), 0);
}

TEST_F(InvitationTest, AnInviteAnsweredByTheTableReportsWhatWasAsked) {
    Recorder<GenericEventArgs2<std::string, std::string>> ok;
    Send<InviteFriendsToPrivateTableTask>([&](auto& t) {
        ok.Attach(t.OnInviteFriendsToPrivateTableSuccess);
        t.InviteFriend("table7@game.chat.test/t", "ann@chat.test");
    });
    ASSERT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
    // The event repeats the table and the friend as given to InviteFriend, so a handler can tell
    // which invitation succeeded.
    EXPECT_EQ(ok.At(0).data1_, "table7@game.chat.test/t");
    EXPECT_EQ(ok.At(0).data2_, "ann@chat.test");
}

class ScriptedInvitationTest : public ScriptedSocialTest {};

TEST_F(ScriptedInvitationTest, ListRepliesWithoutQueryEmptyErrorsAndStrictNumbers) {
    Recorder<GenericEventArgs1<InvitationList>> lists;
    Recorder<GenericEventArgs1<std::string>> errors;
    auto ask = [&] {
        return Send<GetInvitationListTask>([&](auto& t) {
            lists.Attach(t.OnGetInvitationListSuccess);
            errors.Attach(t.OnGetInvitationListError);
            t.GetInvitationList(kMetaServer);
        });
    };
    // Four replies give one list and three errors. A result without a query is a success with an
    // empty list, an empty error gives the default text, and an error in the request's own
    // namespace passes on its text.
    Reply(*ask(), "result", "");
    Reply(*ask(), "error", "");
    Reply(*ask(), "error", "<error xmlns=\"prux:iq:invitations\">Busy</error>");
    Reply(*ask(), "result",
          Query("prux:iq:invitations", "<invitation><time>soon</time></invitation>"));
    ASSERT_EQ(lists.Count(), 1u);
    EXPECT_TRUE(lists.At(0).data_.empty());
    ASSERT_EQ(errors.Count(), 3u);
    EXPECT_EQ(errors.At(0).data_, "Error occured while retrieving invitation list");
    EXPECT_EQ(errors.At(1).data_, "Busy");
    // A time that is not a number fails the reply: no list.
    EXPECT_EQ(errors.At(2).data_, "Error occured while retrieving invitation list");
}

// The first value of the error event is the table that was asked for, whether the error came from
// the default sender, from the table or from no one. The second value tells the cases apart: the
// server's text, the default text for an empty error, and an empty string for the time-out.
TEST_F(ScriptedInvitationTest, InviteErrorsNameTheAskedTableWhoeverSentThem) {
    Recorder<GenericEventArgs2<std::string, std::string>> failed;
    auto invite = [&] {
        return Send<InviteFriendsToPrivateTableTask>([&](auto& t) {
            failed.Attach(t.OnInviteFriendsToPrivateTableError);
            t.InviteFriend("table7@game.chat.test/t", "ann@chat.test");
        });
    };
    Reply(*invite(), "error", "<error xmlns=\"prux:iq:invitefriend\">Table full</error>");
    Reply(*invite(), "error", "", "table7@game.chat.test/t");
    // Left unanswered so that ExpireTimeouts has a request to end.
    invite();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3 && timeouts.load() == 1; }));
    EXPECT_EQ(failed.At(0).data1_, "table7@game.chat.test/t");
    EXPECT_EQ(failed.At(0).data2_, "Table full");
    EXPECT_EQ(failed.At(1).data2_, "Error occured while syncing game");
    EXPECT_EQ(failed.At(2).data1_, "table7@game.chat.test/t");
    EXPECT_EQ(failed.At(2).data2_, "");
}

class InvitationPushTest : public SocialTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the listeners are added on top of what it prepares.
        SocialTest::SetUp();
        Listen<FriendInvitationListenerTask>(
            [&](auto& t) { invitations.Attach(t.OnFriendInvitationReceived); });
        cancels_ = Listen<InviteCancellReceivedListentask>(
            [&](auto& t) { cancels.Attach(t.onInviteCancellReceived); });
    }
    Recorder<FriendInvitationArgs> invitations;
    Recorder<GenericEventArgs1<std::string>> cancels;
    // Kept so that a test can read the listener's stored text as well as its events.
    std::shared_ptr<InviteCancellReceivedListentask> cancels_;
};

TEST_F(InvitationPushTest, TheScriptedInviterInvitesThenWithdrawsEachPushAcknowledged) {
    SocialFamily::Invite(server, kGameDomain, "inv1");
    SocialFamily::Invite(server, kGameDomain, "inv2", /*withdrawn=*/true);
    ASSERT_TRUE(WaitUntil([&] { return invitations.Count() == 2; }));
    const FriendInvitationArgs first = invitations.At(0);
    // The table is given without a resource. The boot value is the text "500" here, whereas the
    // invitation list holds it as a number.
    EXPECT_EQ(first.data1_, "table7@game.chat.test");
    EXPECT_EQ(first.data2_, "ann@chat.test/phone");
    EXPECT_EQ(first.data3_, "Ann");
    EXPECT_EQ(first.data4_, "500");
    // The fifth value tells a withdrawal from an invitation; both come through the same event.
    EXPECT_FALSE(first.data5_);
    EXPECT_TRUE(invitations.At(1).data5_);
    EXPECT_EQ(AnswerFor("inv1"), "result");
    EXPECT_EQ(AnswerFor("inv2"), "result");
}

TEST_F(InvitationPushTest, AGetIsAcknowledgedWithoutRaisingAndMissingValuesAreEmpty) {
    Push(Iq("get", "inv3", "table9@game.chat.test", Query("prux:iq:invitation", "<name>X</name>")));
    Push(Iq("set", "inv4", "table9@game.chat.test/r", Query("prux:iq:invitation", "<destroy/>")));
    // Only inv4 raises: the "get" is acknowledged and otherwise ignored. The table is taken from
    // the stanza's sender with "/r" cut off, and the mere presence of the destroy element marks
    // the withdrawal.
    ASSERT_EQ(invitations.Count(), 1u);
    EXPECT_EQ(invitations.At(0).data1_, "table9@game.chat.test");
    EXPECT_EQ(invitations.At(0).data2_, "");
    EXPECT_EQ(invitations.At(0).data4_, "");
    EXPECT_TRUE(invitations.At(0).data5_);
    EXPECT_EQ(AnswerFor("inv3"), "result");
}

TEST_F(InvitationPushTest, CancelNoticesRaiseTheirTextAndOneWithoutTextIsIgnored) {
    Push(SocialPush("tovik:iq:broadcast:cancelinvite", "c1"));
    Push(Iq("set", "c2", kGameDomain, Query("tovik:iq:broadcast:cancelinvite")));
    Push(Iq("get", "c3", kGameDomain,
            Query("tovik:iq:broadcast:cancelinvite", "<msg>not for us</msg>")));
    // Sync comes before the count, so that a wrongly raised event from c2 or c3 would have had its
    // chance to show up.
    Sync();
    ASSERT_EQ(cancels.Count(), 1u);
    EXPECT_EQ(cancels.At(0).data_, "Ann cancelled the invitation");
    // The listener still holds the text of c1, so neither the notice without text nor the refused
    // "get" has overwritten it. The task is read inside OnNet, where the tests also create and
    // start tasks directly.
    OnNet([&] { EXPECT_EQ(cancels_->data(), "Ann cancelled the invitation"); });
    // Each set is answered, the one without text too; the get is nobody's
    // and the stack refuses it.
    EXPECT_EQ(AnswerFor("c1"), "result");
    EXPECT_EQ(AnswerFor("c2"), "result");
    EXPECT_EQ(AnswerFor("c3"), "error");
}

}  // namespace
}  // namespace mavrel

#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/meta/FacebookPostListenerTask.h"
#include "protocol/meta/FriendsInfoTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using ListenerTest = ProtocolTest;

class FriendsInfoTest : public ListenerTest {
protected:
    void SetUp() override {
        ListenerTest::SetUp();
        OnNet([&] {
            task = std::make_shared<FriendsInfoTask>(client());
            lists.Attach(task->FriendsList);
            task->Start();
        });
    }
    std::shared_ptr<FriendsInfoTask> task;
    Recorder<GenericEventArgs2<std::vector<FriendInfo>, bool>> lists;
};

TEST_F(FriendsInfoTest, BatchIsReadRaisedAndAcknowledged) {
    Push(Iq("set", "f1", "game.chat.test",
            Query("zolvi:game:contacts",
                  "<friend><name>Ann</name><fb_id>p1</fb_id><facebookid>fb1</facebookid>"
                  "<jabber_id>p1@chat.test</jabber_id><vcard>h1</vcard><gender>M</gender>"
                  "<money>1500</money><status>online</status></friend>"
                  "<friend><name>Bo</name><gender>Female</gender><money>lots</money></friend>")));
    ASSERT_EQ(lists.Count(), 1u);
    const auto& batch = lists.At(0);
    EXPECT_FALSE(batch.data2_);
    ASSERT_EQ(batch.data1_.size(), 2u);
    const FriendInfo& ann = batch.data1_[0];
    EXPECT_EQ(ann.name_, "Ann");
    EXPECT_EQ(ann.fbId_, "p1");
    EXPECT_EQ(ann.facebookId_, "fb1");
    EXPECT_EQ(ann.jabberId_, "p1@chat.test");
    EXPECT_EQ(ann.vcardhash_, "h1");
    EXPECT_EQ(ann.Gender, Gender::Male);
    EXPECT_EQ(ann.Money, 1500);
    EXPECT_EQ(ann.Status, "online");
    // A money text that is not a number gives 0; the batch still counts.
    EXPECT_EQ(batch.data1_[1].Money, 0);
    EXPECT_EQ(batch.data1_[1].Gender, Gender::Female);
    EXPECT_EQ(batch.data1_[1].fbId_, "");
    ASSERT_TRUE(server.WaitUntil([&] { return AnswerTypeFor("f1") == "result"; }));
    EXPECT_EQ(AnswerTo("f1"), "game.chat.test");
}

TEST_F(FriendsInfoTest, LastBatchOfAnyTypeIsTakenAndAcknowledged) {
    Push(Iq("get", "f2", "", Query("zolvi:game:contacts", "<end/>")));
    ASSERT_EQ(lists.Count(), 1u);
    EXPECT_TRUE(lists.At(0).data1_.empty());
    EXPECT_TRUE(lists.At(0).data2_);
    ASSERT_TRUE(server.WaitUntil([&] { return AnswerTypeFor("f2") == "result"; }));
}

TEST_F(FriendsInfoTest, PushFromAStrangerIsRefused) {
    Push(Iq("set", "f3", "mallory@elsewhere.test", Query("zolvi:game:contacts", "<end/>")));
    EXPECT_EQ(lists.Count(), 0u);
    EXPECT_EQ(AnswerTypeFor("f3"), "error");
}

class FacebookPostTest : public ListenerTest {
protected:
    void SetUp() override {
        ListenerTest::SetUp();
        OnNet([&] {
            task = std::make_shared<FacebookPostListenerTask>(client());
            posts.Attach(task->OnFbPostRequest);
            task->Start();
        });
    }
    std::shared_ptr<FacebookPostListenerTask> task;
    Recorder<GenericEventArgs1<std::string>> posts;
};

TEST_F(FacebookPostTest, SetPushRaisesThePostAndIsAnswered) {
    Push(Iq("set", "b1", "game.chat.test", Query("game:iq:fbpost", "<post>I won!</post>")));
    Push(Iq("set", "b2", "game.chat.test", Query("game:iq:fbpost")));
    ASSERT_EQ(posts.Count(), 1u);
    EXPECT_EQ(posts.At(0).data_, "I won!");
    // The post without its text is answered all the same.
    ASSERT_TRUE(server.WaitUntil([&] { return AnswerTypeFor("b2") == "result"; }));
    EXPECT_EQ(AnswerTypeFor("b1"), "result");
}

TEST_F(FacebookPostTest, GetPushIsNotClaimed) {
    Push(Iq("get", "b3", "game.chat.test", Query("game:iq:fbpost", "<post>x</post>")));
    EXPECT_EQ(posts.Count(), 0u);
    // Nobody took it, so the stack refuses it.
    EXPECT_EQ(AnswerTypeFor("b3"), "error");
}

}  // namespace
}  // namespace mavrel

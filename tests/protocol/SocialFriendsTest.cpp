/*
 * Runs the friend list, friend card, promoted games and predefined message tasks against sample
 * data. The friend list comes as a push that a listener raises and acknowledges, while the other
 * tasks send a request and raise an event when the reply is read.
 */
#include "protocol/SocialTestKit.h"
#include "protocol/meta/FriendsInfoTask.h"
#include "protocol/meta/FriendsVcardTask.h"
#include "protocol/meta/GamePromotionsTask.h"
#include "protocol/meta/GetPdmsTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class FriendsTest : public SocialTest {};

TEST_F(FriendsTest, SampleFriendListIsTheLastBatchAndIsAcknowledged) {
    Recorder<GenericEventArgs2<std::vector<FriendInfo>, bool>> lists;
    Listen<FriendsInfoTask>([&](auto& t) { lists.Attach(t.FriendsList); });
    Push(SocialPush("zolvi:game:contacts", "fl1"));
    ASSERT_EQ(lists.Count(), 1u);
    // The second value of the event is the last-batch flag.
    EXPECT_TRUE(lists.At(0).data2_);
    ASSERT_EQ(lists.At(0).data1_.size(), 1u);
    const FriendInfo ann = lists.At(0).data1_[0];
    EXPECT_EQ(ann.jabberId_, "ann@chat.test");
    EXPECT_EQ(ann.Gender, Gender::Female);
    EXPECT_EQ(ann.Money, 9000);
    EXPECT_EQ(AnswerFor("fl1"), "result");
}

TEST_F(FriendsTest, SampleCardIsFetchedWithItsPictureAndTheOwnCardIsStored) {
    Recorder<FriendVCardEventArgs> cards;
    Send<FriendsVcardTask>([&](auto& t) {
        cards.Attach(t.VCardUpdated);
        t.SendGet(kMetaServer, "ann@chat.test", "ann.png", "h1", "chat.test");
    });
    Recorder<GenericEventArgs1<VCardInfoStrt>> stored;
    Send<FriendsVcardTask>([&](auto& t) {
        stored.Attach(t.VCardSet);
        VCardInfoStrt own;
        own.m_id = "me";
        own.m_nick = "Me";
        t.SetVcard(kMetaServer, own);
    });
    // Both requests are under way together, so the wait covers both counts and assumes no order
    // between the replies.
    ASSERT_TRUE(WaitUntil([&] { return cards.Count() == 1 && stored.Count() == 1; }));
    const FriendVCardEventArgs card = cards.At(0);
    EXPECT_EQ(card.FBId, "ann@chat.test");
    EXPECT_EQ(card.Url, "https://img.test/ann.png");
    EXPECT_EQ(card.FileName, "ann.png");
    // The picture is an optional; using -> on an empty one is undefined, so this check must stop
    // the test first.
    ASSERT_TRUE(card.image.has_value());
    EXPECT_EQ(card.image->size(), 8u);  // the PNG signature
    EXPECT_EQ(stored.At(0).data_.m_nick, "Me");
}

TEST_F(FriendsTest, SamplePromotionsAndPredefinedMessages) {
    Recorder<GenericEventArgs1<std::vector<PromotionalGame>>> games;
    Send<GamePromotionsTask>([&](auto& t) {
        games.Attach(t.OnPromotionalGamesSuccess);
        t.GetPromotionalGames(kMetaServer, "mavrelandroid");
    });
    Recorder<GenericEventArgs1<std::vector<GetPdmDataStruct>>> pdms;
    Send<GetPdmsTask>([&](auto& t) {
        pdms.Attach(t.OnGetPdmsSuccess);
        t.GetPdms(kMetaServer);
    });
    ASSERT_TRUE(WaitUntil([&] { return games.Count() == 1 && pdms.Count() == 1; }));
    const auto apps = games.At(0).data_;
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].AppLink, "https://store.test/og");
    // A game without a picture address stays in the list with an empty string.
    EXPECT_EQ(apps[1].ImageUrl, "");
    const auto messages = pdms.At(0).data_;
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].Id, "7");
    EXPECT_EQ(messages[0].msg, "Well played!");
    EXPECT_EQ(messages[3].msg, "Thanks!");
    // The first entry has id 7 and the last id 5, so the list is not in ascending id order and a
    // position cannot stand in for an id.
    EXPECT_EQ(messages[4].Id, "5");
    EXPECT_EQ(messages[4].msg, "pdmMsg5");
}

}  // namespace
}  // namespace mavrel

#include "protocol/StanzaCaseKit.h"
#include "protocol/meta/AssociateFacebookNotifierTask.h"
#include "protocol/meta/BuyGiftItemTask.h"
#include "protocol/meta/GameCenterCheckTask.h"
#include "protocol/meta/GetGameMessageTask.h"
#include "protocol/meta/GetGameStuffTask.h"
#include "protocol/meta/GetGiftStoreItemsTask.h"
#include "protocol/meta/GetGiftsStoreHashTask.h"
#include "protocol/meta/GetInvitationListTask.h"
#include "protocol/meta/GetZolviGameLeaderBoardTask.h"
#include "protocol/meta/InviteFriendsToPrivateTableTask.h"
#include "protocol/meta/LeaderboardFriendInfoTask.h"
#include "protocol/meta/SyncGoogleTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);

const std::string kGet = R"(<iq type="get" to="game.chat.test" id="{id}">)";
const std::string kSet = R"(<iq type="set" to="game.chat.test" id="{id}">)";

const QueryStanzaCase kCases[] = {
    {"InvitationList",
     Builds<GetInvitationListTask>([](auto& t) { return t.GetInvitationList(kServer); }),
     "GetInvitationListTask", kGet, "prux:iq:invitations", ""},
    {"InviteGoesToTheTable", Builds<InviteFriendsToPrivateTableTask>([](auto& t) {
         return t.InviteFriend("table7@game.chat.test/t", "ann@chat.test");
     }),
     "InviteFriendsToPrivateTableTask", R"(<iq type="set" to="table7@game.chat.test/t" id="{id}">)",
     "prux:iq:invitefriend", "<friend>ann@chat.test</friend>"},
    {"Leaderboard",
     Builds<GetZolviGameLeaderBoardTask>([](auto& t) { return t.GetLeaderBoard(kServer); }),
     "GetLeaderBoard", kGet, "prux:iq:leaderboard", ""},
    {"FriendTableSendsTheNodeOnly", Builds<LeaderboardFriendInfoTask>([](auto& t) {
         return t.getLeaderboardFriendInfo("ann@chat.test/phone", kServer);
     }),
     "LeaderboardFriendInfoTask", kGet, "game:iq:playertableinfo", "<player>ann</player>"},
    {"GoogleLink", Builds<SyncGoogleTask>([](auto& t) {
         return t.SyncWithGoogle("g-token", kServer, "mavrelandroid", "1.2.3");
     }),
     "SyncGoogleAccountTask", kSet, "game:iq:gamecentercheck",
     R"(<auth2 xmlns="game:iq:gamecentercheck">g-token</auth2>)"
     R"(<version xmlns="game:iq:gamecentercheck">1.2.3</version><platform>mavrelandroid</platform>)"},
    {"GameCenterLeavesPlatformAndVersionToThePvg", Builds<GameCenterCheckTask>([](auto& t) {
         return t.gameCenterCheck(kServer, "https://gc.test/key", "1700000000", "c2ln",
                                  "c2FsdA==", "G:1234", "mavrelios", "9.9", "com.test.mavrel");
     }),
     "GameCenterCheckTask", kGet, "game:iq:gamecenter",
     "<publicurl>https://gc.test/key</publicurl><timestamp>1700000000</timestamp>"
     "<signature>c2ln</signature><salt>c2FsdA==</salt><bundleid>com.test.mavrel</bundleid>"
     "<playerid>G:1234</playerid>"},
    {"FacebookLink", Builds<AssociateFacebookNotifierTask>([](auto& t) {
         return t.AssociateFB(false, "fb-token", kServer, "mavrelandroid", "1.2.3");
     }),
     "AssociateFacebookNotifierAccountTask", kSet, "game:iq:fbassociation",
     R"(<auth xmlns="game:iq:fbassociation">fb-token</auth>)"
     R"(<version xmlns="game:iq:fbassociation">1.2.3</version><platform>mavrelandroid</platform>)"},
    {"FacebookUnlinkSendsNoToken", Builds<AssociateFacebookNotifierTask>([](auto& t) {
         return t.AssociateFB(true, "fb-token", kServer, "mavrelandroid", "1.2.3");
     }),
     "AssociateFacebookNotifierAccountTask", kSet, "game:iq:fbassociation",
     R"(<logout xmlns="game:iq:fbassociation">deassociate</logout>)"},
    {"GameSettings", Builds<GetGameStuffTask>([](auto& t) { return t.GetGameStuff(kServer); }),
     "GetGameStuffTask", kGet, "prux:iq:gamestuff", ""},
    {"GameMessages", Builds<GetGameMessageTask>([](auto& t) { return t.GetGameMessage(kServer); }),
     "GetGameMessageTask", kGet, "prux:iq:getgm", ""},
    {"GiftsHash",
     Builds<GetGiftsStoreHashTask>([](auto& t) { return t.GetGiftsStoreHash(kServer); }),
     "GetGiftsStoreHashTask", kGet, "game:iq:giftshash", ""},
    {"GiftItemsKeepTheHash",
     Builds<GetGiftStoreItemsTask>([](auto& t) { return t.getGiftsStoreItems(kServer, "gh-3"); }),
     "GetGiftStoreItemsTask", kGet, "game:iq:giftitems", ""},
    {"GiftForThreePlayers", Builds<BuyGiftItemTask>([](auto& t) {
         SendGiftInfo gift("table7@game.chat.test", "5", "20");
         for (const char* to : {"ann", "bo", "cy"})
             gift.addToId(to);
         return t.BuyGiftItem(kServer, &gift);
     }),
     "BuyGiftItemTask", kSet, "game:iq:giftbuy",
     "<table_id>table7@game.chat.test</table_id><friend_id>ann</friend_id><friend_id>bo</friend_id>"
     "<friend_id>cy</friend_id><index>5</index><cost>20</cost>"},
};

class SocialRequestStanzaTest : public QueryStanzaCaseTest {};

TEST_P(SocialRequestStanzaTest, PutsTheExactIqOnTheWire) {
    ExpectExactStanza();
}

INSTANTIATE_TEST_SUITE_P(SocialRequests, SocialRequestStanzaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SocialBuildTest : public ProtocolTest {};

TEST_F(SocialBuildTest, BuildersRefuseWhatTheyCannotSend) {
    OnNet([&] {
        auto gc = std::make_shared<GameCenterCheckTask>(client());
        EXPECT_EQ(gc->gameCenterCheck(Jid(), "u", "t", "s", "salt", "p", "pl", "v", "b"),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(gc->Stanza(), nullptr);
        SendGiftInfo gift("table7@game.chat.test", "5", "20");
        EXPECT_EQ(std::make_shared<BuyGiftItemTask>(client())->BuyGiftItem(kServer, nullptr),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<BuyGiftItemTask>(client())->BuyGiftItem(Jid(), &gift),
                  XMPP_RETURN_BADSTATE);
    });
}

TEST_F(SocialBuildTest, APurchaseTakesItsRecipientsOutOfTheRecord) {
    SendGiftInfo gift("table7@game.chat.test", "5", "20");
    gift.addToId("ann");
    gift.addToId("bo");
    std::shared_ptr<BuyGiftItemTask> first, second;
    OnNet([&] {
        first = std::make_shared<BuyGiftItemTask>(client());
        ASSERT_EQ(first->BuyGiftItem(kServer, &gift), XMPP_RETURN_OK);
        EXPECT_TRUE(gift.getToIds().empty());
        second = std::make_shared<BuyGiftItemTask>(client());
        ASSERT_EQ(second->BuyGiftItem(kServer, &gift), XMPP_RETURN_OK);
    });
    const QName friendId(true, "game:iq:giftbuy", "friend_id");
    const XmlElement* query = second->Stanza()->FirstElement();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->FirstNamed(friendId), nullptr);
    EXPECT_NE(first->Stanza()->FirstElement()->FirstNamed(friendId), nullptr);
    EXPECT_NE(first->RequestId(), second->RequestId());
}

}  // namespace
}  // namespace mavrel

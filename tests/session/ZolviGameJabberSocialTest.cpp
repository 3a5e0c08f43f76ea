/*
 * Runs a game client against a test server whose social family answers requests and supplies
 * sample pushes, and checks both directions as text. SocialClient turns the client's events into
 * log lines, a label followed by a space and the payload, so a test posts a request or a push,
 * waits for the label and compares the whole line. Requests come from one table of rows, pushes
 * from a second one inside the last test. The timeout test moves the clock by hand, so it lets
 * pending pings settle before a jump.
 */
#include "device/LogCapture.h"
#include "devserver/SocialFamily.h"
#include "session/FamilyClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

std::string GameDomain() {
    return FamilyClient::GameDomain();
}

// One game client against the test server's social family; what the client's
// social events report goes to `log`, one line each.
class SocialClient : public FamilyClient {
public:
    // Subscribes in the constructor, before a test can call Login, so no event raised during or
    // after the login is missed.
    SocialClient() : FamilyClient(SocialFamily::Install) { Record(); }

private:
    // Binds events to a label and a function that turns their arguments into text. The expected
    // lines in Requests and in the push table start with these labels, so a renamed label or a
    // changed text has to be changed there too.
    void Record() {
        using S = std::string;
        using Text = GenericEventArgs1<S>;
        auto text = [](const Text& e) { return e.data_; };
        auto plain = [](const EventArgs&) { return S("-"); };
        ZolviGameJabber& g = *game;
        On<GenericEventArgs2<S, S>>(g.OnInviteFriendsToPrivateTableSuccess, "Invited",
                                    [](auto& e) { return e.data1_ + " " + e.data2_; });
        On<Text>(g.OnSyncGoogleAccountSuccess, "Google", text);
        On<GenericEventArgs1<GameCenterResponseData>>(
            g.OnSyncGameCenterAccountSuccess, "GameCenter",
            [](auto& e) { return e.data_.userID + " " + e.data_.userName; });
        On<Text>(g.OnAssoFBSuccess, "Facebook", text);
        // Names are appended with a space before them, so an empty list gives count0 and the
        // sample's two entries give count2 Ann Bo.
        On<GenericEventArgs1<LeaderboardItemInfoList>>(
            g.OnGetLeaderBoardSuccess, "Leaders", [](auto& e) {
                S names;
                for (const auto& l : e.data_)
                    names += " " + l.Name;
                return "count" + std::to_string(e.data_.size()) + names;
            });
        On<GenericEventArgs1<InvitationList>>(
            g.OnGetInvitationListSuccess, "Invitations", [](auto& e) {
                S senders;
                for (const auto& i : e.data_)
                    senders += " " + i->Sender().Str();
                return "count" + std::to_string(e.data_.size()) + senders;
            });
        On<GenericEventArgs1<GameStuffData>>(g.OnGetGameStuffSuccess, "Settings", [](auto& e) {
            return e.data_.appStartDeepLink + " tutorial" +
                   std::to_string(e.data_.tutorialData.size());
        });
        On<GenericEventArgs1<GetGameMessageStruct>>(
            g.OnGetGameMessageSuccess, "Messages", [](auto& e) {
                return e.data_.bannerActionUrl + " count" +
                       std::to_string(e.data_.getGameMsz.size());
            });
        On<GenericEventArgs1<PlayerTableInfo>>(
            g.OnGetLeaderboardFriendInfoSuccess, "FriendTable",
            [](auto& e) { return e.data_.m_tableId + " " + e.data_.m_bootValue; });
        On<Text>(g.OnGetGiftsHashSuccess, "GiftsHash", text);
        On<GenericEventArgs2<VirtualGiftsStore, S>>(g.OnGetGiftsItemsSuccess, "Gifts", [](auto& e) {
            return e.data2_ + " categories" +
                   std::to_string(e.data1_.getVirtualItemsStore().size());
        });
        // The pushes.
        On<GenericEventArgs5<S, S, S, S, bool>>(
            g.OnFriendInvitationReceived, "InvitationPush", [](auto& e) {
                // The first argument is left out of the line. The flag adds a word only when it is
                // true, so the sample push, whose line ends in 500, also checks that it arrives as
                // not withdrawn.
                return e.data2_ + " " + e.data3_ + " " + e.data4_ + (e.data5_ ? " withdrawn" : "");
            });
        On<Text>(g.OnFriendInvitationCancelReceived, "InvitationCancel", text);
        On<GenericEventArgs1<bool>>(g.OnUpdateLBReceived, "LeadersRefresh",
                                    [](auto& e) { return S(e.data_ ? "true" : "false"); });
        On<Text>(g.OnBuyGiftSuccess, "GiftBought", text);
        On<EventArgs>(g.OnBuyGiftError, "GiftBuyError", plain);
        On<GenericEventArgs1<std::vector<ZolviGameButtonsOrderStruct>>>(
            g.OnGetButtonsIndexReceived, "Buttons",
            [](auto& e) { return "count" + std::to_string(e.data_.size()); });
        On<GenericEventArgs1<AdminMessageStruct>>(
            g.IncomingServerNotification, "Notice",
            [](auto& e) { return e.data_.Header + ": " + e.data_.Message; });
        // Separate from OnGetGameStuffSuccess above, though both are fed by the namespace
        // prux:iq:gamestuff: a reply to getGameStuff is logged as Settings, a push as CardMaster.
        On<GenericEventArgs1<GameStuffInfo>>(g.OnGameStuffReceived, "CardMaster", [](auto& e) {
            return e.data_.cardMasterDataHash + " " + e.data_.cardMasterDataLink;
        });
    }
};

// One social request: what the caller does, the namespace the server gets it
// in, its addressee ("" for the game component) and the line its success
// event logs.
struct SocialRow {
    std::string ns;
    std::function<void(ZolviGameJabber&)> post;
    std::string to;
    std::string success;
};

// The table address is captured by value because the functions outlive this call. The invitation
// goes to the table itself and the two gift store requests to the host passed in; the other rows
// leave the addressee empty. An expected line is label plus payload: in the second row the label
// is Google and the reply text is Auth Success.
std::vector<SocialRow> Requests(const std::string& host) {
    const std::string game = GameDomain();
    const std::string table = "table7@" + game;
    return {
        {"prux:iq:invitefriend",
         [table](auto& g) { g.InviteFriendToPrivateTable(table, "ann@chat.test,bo@chat.test"); },
         table, "Invited " + table + " ann@chat.test,bo@chat.test"},
        {"game:iq:gamecentercheck",
         [](auto& g) { g.SyncWithGoogle("google-token", "android", "1.2.3"); }, "",
         "Google Auth Success"},
        {"game:iq:gamecenter",
         [](auto& g) {
             g.SyncWithGameCenter("https://gc.test/key", "1700000000", "gc-signature", "gc-salt",
                                  "G:1234", "ios", "1.2.3", "com.mavrel.game");
         },
         "", "GameCenter G:1234 Ann GC"},
        {"game:iq:fbassociation", [](auto& g) { g.AssociateFB(false, "fb-token", "android", "1"); },
         "", "Facebook Auth Success"},
        {"prux:iq:leaderboard", [](auto& g) { g.getLeaderBoard(); }, "", "Leaders count2 Ann Bo"},
        {"prux:iq:invitations", [](auto& g) { g.getInvitationList(); }, "",
         "Invitations count2 ann@chat.test/phone bo@chat.test"},
        {"prux:iq:gamestuff", [](auto& g) { g.getGameStuff(); }, "",
         "Settings mavrel://tournament tutorial3"},
        {"prux:iq:getgm", [](auto& g) { g.getGameMessage(); }, "",
         "Messages mavrel://store count2"},
        {"game:iq:playertableinfo",
         [](auto& g) { g.getLeaderboardFriendTableInfo("ann@chat.test"); }, "",
         "FriendTable table7@game.chat.test 500"},
        {"game:iq:giftshash", [](auto& g) { g.getGiftsStoreHash(); }, host, "GiftsHash gh-3"},
        {"game:iq:giftitems", [](auto& g) { g.getGiftsStoreItems("gh-3"); }, host,
         "Gifts gh-3 categories2"},
    };
}

// Each social request posted to the client reaches the server at its
// addressee, and the server's sample reply comes back through the client's
// own event, with the client as sender.
TEST(GameClientSocialTest, EachRequestReachesTheServerAndItsSuccessComesBack) {
    SocialClient h;
    h.Login();
    LogCapture logs;
    const std::string host = h.game->Jabber::getGameServer().Str();
    for (const SocialRow& row : Requests(host)) {
        SCOPED_TRACE(row.ns);
        // The label with its trailing space: for the Gifts row find gives 5 and the substring has
        // 6 characters. Without the space, Gifts would also fit the GiftsHash line.
        const std::string name = row.success.substr(0, row.success.find(' ') + 1);
        // Read before the request is posted. Taken afterwards, the count could already include the
        // reply, and the wait for one more line would run out.
        const std::size_t before = h.log.Count(name);
        row.post(*h.game);
        ASSERT_TRUE(h.log.WaitFor(name, before + 1));
        EXPECT_EQ(h.Last(name), row.success);
        const auto got = h.Received(row.ns);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back()->Attr(XmppConstants::QN_TO),
                  row.to.empty() ? ZolviGameJabber::GAME_SERVER().Str() : row.to);
    }
    // A request that went unanswered could have ended the session, as the timeout test shows for
    // the leaderboard.
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
    // The account-linking tokens travel, but no log line shows them.
    EXPECT_NE(h.Received("game:iq:fbassociation").back()->Str().find("fb-token"),
              std::string::npos);
    for (const char* secret : {"google-token", "fb-token", "gc-signature", "gc-salt"}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(logs.ContainsAnywhere(secret));
    }
}

// A gift purchase raises nothing of its own: the server's push confirms it
// through the push listener's event.
TEST(GameClientSocialTest, AGiftPurchaseIsConfirmedByThePush) {
    SocialClient h;
    h.Login();
    SendGiftInfo gift("table7@" + GameDomain(), "5", "20");
    gift.addToId("ann@chat.test");
    h.game->buyGiftItem(gift);
    ASSERT_TRUE(h.log.WaitFor("GiftBought "));
    EXPECT_EQ(h.Last("GiftBought "), "GiftBought 20");
    const auto got = h.Received("game:iq:giftbuy");
    // Exactly one purchase may go out. It is addressed to the host, like the gift store requests,
    // not to the game component.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.back()->Attr(XmppConstants::QN_TO), h.game->Jabber::getGameServer().Str());
}

// An unanswered gift purchase forces no logout; an unanswered leaderboard does.
TEST(GameClientSocialTest, OnlyTheGiftPurchaseTimesOutWithoutALogout) {
    SocialClient h;
    // A null reply leaves the request unanswered. Both responders are set before the login, so
    // they are in place before a request can reach the server.
    h.server.SetResponder("game:iq:giftbuy", [](const XmlElement&) { return nullptr; });
    h.server.SetResponder("prux:iq:leaderboard", [](const XmlElement&) { return nullptr; });
    h.Login();
    h.game->buyGiftItem(SendGiftInfo("table7@" + GameDomain(), "5", "20"));
    ASSERT_TRUE(h.WaitForReceived("game:iq:giftbuy", 1));
    // A ping sent before the jump has its answer handled first, or the jump
    // would time it out too.
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    // Counted before the jump, so that a total of one more shows a ping sent since.
    const std::size_t pings = h.Received("google:relay").size();
    h.Advance(31'000);
    // The periodic ping that the jump sent is answered before the next jump,
    // so only the unanswered purchase can time out.
    ASSERT_TRUE(h.WaitForReceived("google:relay", pings + 1));
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    h.Advance(5'000);
    // A logout that must not happen cannot be waited for, so the client is synced before the count
    // is read.
    h.Sync();
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
    // The counterpart of the first half: the same two jumps, 31'000 and 5'000, now bring a logout.
    // That shows they are long enough to time a request out, so the quiet after the purchase was
    // not just too short a wait.
    h.game->getLeaderBoard();
    ASSERT_TRUE(h.WaitForReceived("prux:iq:leaderboard", 1));
    h.Advance(31'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
}

// Each social listener started at login turns the server's sample push into
// its client event.
TEST(GameClientSocialTest, EachListenerPushReachesItsClientEvent) {
    struct PushRow {
        std::string ns;
        std::string event;
    };
    const std::vector<PushRow> rows = {
        {"prux:iq:invitation", "InvitationPush ann@chat.test/phone Ann 500"},
        {"tovik:iq:broadcast:cancelinvite", "InvitationCancel Ann cancelled the invitation"},
        {"prux:iq:broadcast:updatelb", "LeadersRefresh true"},
        {"game:iq:buygiftRes", "GiftBought 20"},
        {"poker:iq:buttonorder", "Buttons count4"},
        {"zolvi:game:adminmessage", "Notice Notice: Servers restart at noon"},
        {"prux:iq:gamestuff", "CardMaster cm-12 https://cdn.test/cards-12.json"},
    };
    SocialClient h;
    h.Login();
    int n = 0;
    for (const PushRow& row : rows) {
        SCOPED_TRACE(row.ns);
        // The counter gives the pushes ids of their own, push1 for the invitation up to push7 for
        // the card master data. An empty text ends the test before anything is pushed.
        const std::string text =
            SocialFamily::PushText(row.ns, GameDomain(), "push" + std::to_string(++n));
        ASSERT_FALSE(text.empty());
        const std::string name = row.event.substr(0, row.event.find(' ') + 1);
        h.server.Push(text);
        // No count is needed: the labels in the rows differ from one another, so the first line
        // with this label is this row's.
        ASSERT_TRUE(h.log.WaitFor(name));
        EXPECT_EQ(h.Last(name), row.event);
    }
}

}  // namespace
}  // namespace mavrel

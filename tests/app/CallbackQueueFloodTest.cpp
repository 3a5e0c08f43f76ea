#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "xmpp/client/XmppClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// A logged-in controller whose one friend is bo, against the test server.
class CallbackQueueFloodTest : public ::testing::Test {
protected:
    class Hub : public QuietHub {
    public:
        void OnMessageReceived(const Jid& from, const std::string& text, MessageReceivedType,
                               bool) override {
            messages.push_back(from.BareJid().Str() + ":" + text);
        }
        std::vector<std::string> messages;
    };

    CallbackQueueFloodTest() : h(peer.port) {}

    void SetUp() override {
        app.doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
        peer.server.Push("<iq type=\"set\" id=\"f1\" from=\"" +
                         ZolviGameJabber::GAME_SERVER().Domain() +
                         "\"><query xmlns=\"zolvi:game:contacts\"><friend><name>Bo</name>"
                         "<fb_id>bo</fb_id><jabber_id>bo@chat.test</jabber_id><vcard/>"
                         "<status>online</status></friend><end/></query></iq>");
        ASSERT_TRUE(h.StepUntilHandled("MSG_FRIEND_LIST"));
    }

    static std::string Chat(const std::string& from, int n) {
        return "<message from=\"" + from + "\" type=\"chat\"><body>" + std::to_string(n) +
               "</body></message>";
    }

    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
    Hub hub;
    ScopedSeam<MatchHub> hubSeam{hub};
};

TEST_F(CallbackQueueFloodTest, AChatFloodWaitsAtTheSocketAndLosesNothingOfAFriend) {
    // Far more of the friend's chat than the queue may hold, each followed
    // by a stranger's, all written at once.
    constexpr int kFriend = 1500;
    std::string batch;
    for (int n = 0; n < kFriend; ++n) {
        batch += Chat("bo@chat.test/phone", n) + Chat("eve@chat.test/x", n);
        if (n % 100 == 99) {
            peer.server.Push(batch);
            batch.clear();
        }
    }
    ASSERT_TRUE(
        h.StepUntil([&] { return hub.messages.size() >= static_cast<std::size_t>(kFriend); },
                    std::chrono::seconds(120)));

    // Every message of the friend, in order, and none of the stranger's.
    ASSERT_EQ(hub.messages.size(), static_cast<std::size_t>(kFriend));
    for (int n = 0; n < kFriend; ++n)
        ASSERT_EQ(hub.messages[n], "bo@chat.test:" + std::to_string(n));
    // The stranger's chat never reached the queue: only the friend's was
    // handled.
    EXPECT_EQ(h.Handled("MSG_MESSAGE_RECEIVED"), static_cast<std::size_t>(kFriend));
    // The backlog stayed near the bound: past it only what the network
    // thread had read already (its stanza queue and one read).
    EXPECT_GE(app.QueuedPeak(), CallbackQueue::kBound);
    EXPECT_LE(app.QueuedPeak(), CallbackQueue::kBound + XmppClient::kPendingStanzaCap + 300);
}

TEST_F(CallbackQueueFloodTest, ChatFromSomeoneWhoBecomesAFriendInTheSameBurstIsKept) {
    // The friend list that adds cy is still waiting in the queue when cy's
    // chat arrives behind it: the chat must not be dropped early.
    peer.server.Push("<iq type=\"set\" id=\"f2\" from=\"" +
                     ZolviGameJabber::GAME_SERVER().Domain() +
                     "\"><query xmlns=\"zolvi:game:contacts\"><friend><name>Cy</name>"
                     "<fb_id>cy</fb_id><jabber_id>cy@chat.test</jabber_id><vcard/>"
                     "<status>online</status></friend><end/></query></iq>" +
                     Chat("cy@chat.test/pc", 1) + Chat("dan@chat.test/pc", 1));
    ASSERT_TRUE(h.StepUntil([&] { return !hub.messages.empty(); }));
    for (int i = 0; i < 20; ++i)
        h.engine->Step(1.0 / 30);
    EXPECT_EQ(hub.messages, std::vector<std::string>{"cy@chat.test:1"});
}

}  // namespace
}  // namespace mavrel

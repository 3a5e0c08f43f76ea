/*
 * Drives engine instances against the harness's test server and checks which stanzas arrive there
 * and which events come back. A test logs in, waits for the "LoggedIn" entry, calls the engine and
 * then waits on the event log or on the stanzas the server received. Time-outs come from a
 * responder that returns null together with steps of the harness clock, so a request has to reach
 * the server before the clock moves. Tests that need a Jabber subclass swap it in for the
 * harness's engine and keep a log of their own.
 */
#include "session/DeviceTokenTask.h"
#include "session/EngineHarness.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kDeviceToken = "jabber:iq:devicetoken";

TEST(JabberListenersTest, FriendListAndFacebookPostPushesAreRelayed) {
    EngineHarness h;
    h.engine->FriendsList.Add(
        [&](Jabber*, const GenericEventArgs2<std::vector<FriendInfo>, bool>& e) {
            std::string names;
            for (const auto& f : e.data1_)
                names += f.name_ + ",";
            // For one friend Ann and a true flag this gives "Friends Ann, end": the comma comes
            // from the loop, " end" from the flag.
            h.log.Add("Friends " + names + (e.data2_ ? " end" : ""));
        });
    h.engine->SendFacebookPost.Add(
        [&](Jabber*, const GenericEventArgs1<std::string>& e) { h.log.Add("Post " + e.data_); });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.server.Push(
        "<iq type=\"set\" id=\"f1\" from=\"game.chat.test\"><query xmlns=\"zolvi:game:contacts\">"
        "<friend><name>Ann</name><jabber_id>ann@chat.test</jabber_id></friend><end/></query></iq>");
    h.server.Push(
        "<iq type=\"set\" id=\"p1\" from=\"game.chat.test\"><query xmlns=\"game:iq:fbpost\">"
        "<post>won a match</post></query></iq>");
    // The waits name just the first word, so a wrong payload fails in the exact counts below and
    // not as a time-out here.
    ASSERT_TRUE(h.log.WaitFor("Friends"));
    ASSERT_TRUE(h.log.WaitFor("Post"));
    EXPECT_EQ(h.log.Count("Friends Ann, end"), 1u);
    EXPECT_EQ(h.log.Count("Post won a match"), 1u);
}

// A subclass that sends game requests to the game component.
class GameJabber : public Jabber {
public:
    using Jabber::Jabber;
    // Shutdown has to run while the object is still a GameJabber. Once this body ends, virtual
    // calls such as getGameServer resolve to the base class.
    ~GameJabber() override { Shutdown(); }
    Jid getGameServer() override { return Jid("game.chat.test"); }
};

TEST(JabberRequestAddressTest, PromotionsGoToTheChatHostAndOtherRequestsToTheGameServer) {
    EngineHarness h;
    // This drops the harness's engine along with the handlers attached to it, which is why the
    // test subscribes LoggedIn again and calls DoLogin itself.
    h.engine = std::make_unique<GameJabber>(EngineHarness::Settings(h.server.Port()));
    EventLog log;
    h.engine->LoggedIn.Add([&](Jabber*, const GenericEventArgs1<Jid>&) { log.Add("LoggedIn"); });
    h.engine->DoLogin();
    ASSERT_TRUE(log.WaitFor("LoggedIn"));
    h.engine->GetPromotionalGames("android");
    h.engine->GetActiveTable();
    ASSERT_TRUE(h.WaitForReceived("game:iq:promotions", 1));
    ASSERT_TRUE(h.WaitForReceived("game:iq:activetable", 1));
    EXPECT_EQ(h.Received("game:iq:promotions")[0]->Attr(XmppConstants::QN_TO), "chat.test");
    EXPECT_EQ(h.Received("game:iq:activetable")[0]->Attr(XmppConstants::QN_TO), "game.chat.test");
    // The LoggedIn handler refers to log, which is declared after h and so destroyed before it.
    // Ending the engine here keeps the handler from outliving its target.
    h.engine.reset();
}

TEST(JabberRequestTimeoutTest, AnUnansweredRequestForcesARetryableLogout) {
    EngineHarness h;
    h.engine->OnActiveTableRetrieveError.Add(
        [&](Jabber*, const GenericEventArgs1<std::string>&) { h.log.Add("ActiveTableError"); });
    // A null reply leaves the request unanswered, so it can end only by its time-out.
    h.server.SetResponder("game:iq:activetable", [](const XmlElement&) { return nullptr; });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    // The second ping shows the first one's answer was taken.
    ASSERT_TRUE(h.WaitForReceived("google:relay", 2));
    h.engine->GetActiveTable();
    ASSERT_TRUE(h.WaitForReceived("game:iq:activetable", 1));
    // The poll wakes one timed-out task at a time; the keep-alive's comes first.
    h.Advance(31'000);
    // The clock goes from 31 s to 41 s in these two steps. Each gives the poll another turn, so
    // the request's own time-out is reached after the keep-alive's.
    h.Advance(5'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("ActiveTableError"));
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    // The pair tells this logout from a requested one: the failed ping is recorded, but no logout
    // was asked for.
    EXPECT_TRUE(h.engine->GetPingMeBackFail());
    EXPECT_FALSE(h.engine->GetDoLogout());
}

// Once a request sent after them has its answer, every answer the server
// wrote before has been handled too.
void Barrier(EngineHarness& h) {
    // Taking the count first makes the helper reusable, as it waits for one entry more than were
    // there. The caller must already log "Barrier" from OnActiveTableRetrieveError, the event in
    // which this request is expected to end.
    const std::size_t before = h.log.Count("Barrier");
    h.engine->GetActiveTable();
    ASSERT_TRUE(h.log.WaitFor("Barrier", before + 1));
}

TEST(JabberSinglePingTest, AnsweredPingEndsSilentlyAndAnUnansweredOneForcesALogout) {
    EngineHarness h;
    h.engine->OnActiveTableRetrieveError.Add(
        [&](Jabber*, const GenericEventArgs1<std::string>&) { h.log.Add("Barrier"); });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    ASSERT_TRUE(h.WaitForReceived("google:relay", 2));
    h.engine->StartSinglePing();
    // Keep-alive pings share this namespace, so the id "pingx" is what picks out the single ping.
    ASSERT_TRUE(h.server.WaitUntil([&] {
        for (const auto& s : h.Received("google:relay")) {
            if (s->Attr(XmppConstants::QN_ID) == "pingx")
                return true;
        }
        return false;
    }));
    Barrier(h);
    h.Advance(16'000);
    // A count of zero means something only after the engine has had its turn, hence the Sync
    // before it.
    h.Sync();
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);

    // The server falls silent only now, so the login and the first single ping above were still
    // answered.
    h.server.SetResponder("google:relay", [](const XmlElement&) { return nullptr; });
    h.engine->StartSinglePing();
    ASSERT_TRUE(h.server.WaitUntil([&] {
        std::size_t n = 0;
        for (const auto& s : h.Received("google:relay"))
            n += s->Attr(XmppConstants::QN_ID) == "pingx";
        // The first "pingx" is still in the received list, so the second one has arrived when the
        // count is 2.
        return n == 2;
    }));
    // The poll wakes one timed-out task at a time.
    h.Advance(16'000);
    h.Advance(5'000);
    // The streamed lambda runs only if the wait fails. It then prints the ping ids the server saw
    // and the whole event log.
    ASSERT_TRUE(h.log.WaitFor("LoggedOut")) << [&] {
        std::string ids;
        for (const auto& s : h.Received("google:relay"))
            ids += std::string(s->Attr(XmppConstants::QN_ID)) + " ";
        return ids + ::testing::PrintToString(h.log.Entries());
    }();
    EXPECT_TRUE(h.engine->GetPingMeBackFail());
}

TEST(JabberDeviceTokenTest, RegistrationsCarryConsecutiveIdsAndAnEmptyTokenStaysEmpty) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.engine->SetPushToken("");
    h.engine->ForceSetPushToken("t2");
    ASSERT_TRUE(h.WaitForReceived(kDeviceToken, 2));
    auto sent = h.Received(kDeviceToken);
    // Cuts off the fixed prefix and reads the rest as a number: "SetDeviceTokenTask7" gives 7.
    const auto number = [](const XmlElement& iq) {
        return std::stoi(std::string(
            iq.Attr(XmppConstants::QN_ID).substr(std::string("SetDeviceTokenTask").size())));
    };
    // The waiting request may overtake the posted one.
    if (number(*sent[0]) > number(*sent[1]))
        std::swap(sent[0], sent[1]);
    EXPECT_EQ(number(*sent[1]), number(*sent[0]) + 1);
    // Ids are checked by now, so the pair can be reordered by content: sent[0] becomes the empty
    // token and sent[1] "t2", whichever got the lower id.
    if (sent[0]->FirstElement()->TextNamed(XmppConstants::QN_DEVICETOKEN_TOKEN) == "t2")
        std::swap(sent[0], sent[1]);
    const XmlElement* token =
        sent[0]->FirstElement()->FirstNamed(XmppConstants::QN_DEVICETOKEN_TOKEN);
    ASSERT_NE(token, nullptr);
    // An empty token must travel as an element without children. Leaving the element out would
    // fail the null check above.
    EXPECT_EQ(token->FirstChild(), nullptr);
    EXPECT_EQ(sent[1]->FirstElement()->TextNamed(XmppConstants::QN_DEVICETOKEN_TOKEN), "t2");
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

TEST(JabberClosedRequestTest, RequestAfterTheConnectionClosedEndsWithItsError) {
    EngineHarness h;
    h.engine->OnGetPdmsListError.Add([&](Jabber*, const GenericEventArgs1<std::string>& e) {
        h.log.Add("PdmsError " + e.data_);
    });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.engine->DoLogout(true, false);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    h.engine->GetPdmsList();
    ASSERT_TRUE(h.log.WaitFor("PdmsError"));
    EXPECT_EQ(h.log.Entries().back(), "PdmsError Error in retrieving Pdms..!!");
    // The request failed on the client's side: nothing of it reached the server after the logout.
    EXPECT_TRUE(h.Received("game:iq:pdm").empty());
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

TEST(JabberVCardTimeoutTest, AnUnansweredFetchEndsInVCardErrorWithoutALogout) {
    EngineHarness h;
    h.engine->VCardError.Add(
        [&](Jabber*, const FriendVCardEventArgs& e) { h.log.Add("VCardError " + e.FBId); });
    h.server.SetResponder("zolvi:game:vcards", [](const XmlElement&) { return nullptr; });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    ASSERT_TRUE(h.WaitForReceived("google:relay", 2));
    h.engine->GetVCard("f9", "/p/f9.png", "h9", "");
    ASSERT_TRUE(h.WaitForReceived("zolvi:game:vcards", 1));
    // The poll wakes one timed-out task at a time; the keep-alive's comes first.
    h.Advance(31'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("VCardError"));
    EXPECT_EQ(h.log.Count("VCardError f9"), 1u);
    // Unlike the unanswered active table request, this time-out must not end the session, so the
    // engine gets its turn before the logouts are counted.
    h.Sync();
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

// Lets a test run a task of its own on the engine's connection.
class ProbeJabber : public Jabber {
public:
    using Jabber::Client;
    using Jabber::Jabber;
    ~ProbeJabber() override { Shutdown(); }
};

// One server reply and its outcome. expected is either the log entry to wait for, "ok" or "error",
// or the word "timeout", which selects the branch where the reply is ignored.
struct TokenCase {
    const char* name;
    const char* type;
    const char* from;  // "" for none
    const char* expected;
};

class DeviceTokenReplyTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(DeviceTokenReplyTest, ReplyDecidesTheOutcome) {
    const TokenCase& c = GetParam();
    EngineHarness h;
    // h.engine owns the object. The raw pointer gives access to Client and is valid until the
    // reset at the end.
    auto* probe = new ProbeJabber(EngineHarness::Settings(h.server.Port()));
    h.engine.reset(probe);
    EventLog log;
    probe->LoggedIn.Add([&](Jabber*, const GenericEventArgs1<Jid>&) { log.Add("LoggedIn"); });
    h.server.SetResponder(kDeviceToken, [&c](const XmlElement& iq) {
        auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
        reply->AddAttr(XmppConstants::QN_TYPE, c.type);
        reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
        if (*c.from != '\0')
            reply->AddAttr(XmppConstants::QN_FROM, c.from);
        return reply;
    });
    probe->DoLogin();
    ASSERT_TRUE(log.WaitFor("LoggedIn"));
    ASSERT_TRUE(h.WaitForReceived("google:relay", 2));
    // The task is built and started on the network thread. The lambda refers to locals of the
    // test, so it depends on the send returning only after it has run.
    FunctionHandler start([&] {
        auto task = std::make_shared<DeviceTokenTask>(probe->Client());
        task->DeviceTokenSuccess.Add([&](DeviceTokenTask*, const EventArgs&) { log.Add("ok"); });
        task->DeviceTokenError.Add([&](DeviceTokenTask*, const EventArgs&) { log.Add("error"); });
        // A missing token is refused, and the same task still accepts a real one afterwards.
        EXPECT_EQ(task->SendDeviceToken(std::nullopt), XMPP_RETURN_BADSTATE);
        EXPECT_EQ(task->SendDeviceToken(std::string("tok")), XMPP_RETURN_OK);
        task->Start();
    });
    probe->SendToNetworkThread(&start);
    ASSERT_TRUE(h.WaitForReceived(kDeviceToken, 1));
    if (std::string(c.expected) == "timeout") {
        // A reply from a stranger is not taken; the time-out ends it.
        h.Sync();
        EXPECT_EQ(log.Count("ok") + log.Count("error"), 0u);
        h.Advance(31'000);
        h.Advance(5'000);
        ASSERT_TRUE(log.WaitFor("error"));
    } else {
        ASSERT_TRUE(log.WaitFor(c.expected));
    }
    // Both outcomes are added up, so a task that raised success and error, or one of them twice,
    // fails here.
    EXPECT_EQ(log.Count("ok") + log.Count("error"), 1u);
    h.engine.reset();
}

// A reply without a sender and one from the chat host both count as the server's. The last
// function names the cases, giving for instance ReplyDecidesTheOutcome/stranger; the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, DeviceTokenReplyTest,
    ::testing::Values(TokenCase{"result", "result", "", "ok"},
                      TokenCase{"result_from_host", "result", "chat.test", "ok"},
                      TokenCase{"error", "error", "", "error"},
                      TokenCase{"stranger", "result", "mallory@elsewhere.test/x", "timeout"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mavrel

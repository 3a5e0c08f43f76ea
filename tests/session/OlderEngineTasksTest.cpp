/*
 * Runs single ping and vCard tasks on a logged-in client and checks their requests, their events
 * and when they end. Tasks are created inside OnClient, get their handlers first, then prepare a
 * request and start; the test follows them through the stanzas the server received and the shared
 * event log. Responders are replaced in the middle of a test to turn an answering server into a
 * silent one. Clock steps are derived from the tasks' own time-out constants, one second over,
 * with further steps that give the poll more turns.
 */
#include "session/EmptyStringTask.h"
#include "session/EngineHarness.h"
#include "session/VCardTask.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kZolviPing = "zolvi:ping";
const std::string kVCard = "vcard-temp";

// The prefix is 10 characters long, so "zolvi_ping12" gives 12. A wrong prefix is reported with
// the id before the number is read.
int PingNumber(const XmlElement& iq) {
    const std::string_view id = iq.Attr(XmppConstants::QN_ID);
    EXPECT_EQ(id.rfind("zolvi_ping", 0), 0u) << id;
    return std::stoi(std::string(id.substr(10)));
}

TEST(EmptyStringTaskTest, AnsweredPingsAlternateAndAMissedAwaitedOneRaisesError) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    std::string prepared;
    // The server refuses the namespace: an error reply is an answer too.
    h.OnClient([&](XmppClient* client) {
        auto task = std::make_shared<EmptyStringTask>(client);
        task->Error.Add([&](EmptyStringTask*, const EventArgs&) { h.log.Add("PingError"); });
        ASSERT_EQ(task->SendEmptyString(), XMPP_RETURN_OK);
        // This id is read before Start, and the first ping the server sees is one higher. If
        // "zolvi_ping4" is prepared, the server receives 5 and then 6.
        prepared = task->LastId();
        task->Start();
    });
    // Awaited, answered at once, then the ignored one.
    ASSERT_TRUE(h.WaitForReceived(kZolviPing, 2));
    auto pings = h.Received(kZolviPing);
    EXPECT_EQ(PingNumber(*pings[0]), std::stoi(prepared.substr(10)) + 1);
    EXPECT_EQ(PingNumber(*pings[1]), PingNumber(*pings[0]) + 1);
    EXPECT_FALSE(pings[0]->HasAttr(XmppConstants::QN_TO));
    EXPECT_EQ(pings[0]->Attr(XmppConstants::QN_TYPE), "get");

    // The ignored cycle paces the next awaited ping by 30 s; this one the
    // server leaves unanswered, and 15 s later the task gives up.
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    EXPECT_EQ(h.Received(kZolviPing).size(), 2u);
    // The responder changes only after both earlier pings are dealt with, so the third is the
    // first to go unanswered.
    h.server.SetResponder(kZolviPing, [](const XmlElement&) { return nullptr; });
    h.Advance(EmptyStringTask::kIgnoredTimeoutSeconds * 1000 + 1000);
    h.Advance(5'000);
    ASSERT_TRUE(h.WaitForReceived(kZolviPing, 3));
    // The third ping has just gone out, so its own wait has not run out and no error may be logged
    // yet.
    EXPECT_EQ(h.log.Count("PingError"), 0u);
    h.Advance(EmptyStringTask::kAwaitedTimeoutSeconds * 1000 + 1000);
    h.Advance(5'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("PingError"));
    // Another 45 s would be enough for a further ping or a second error. The unchanged counts
    // below show that the task ended with its first error.
    h.Advance(40'000);
    h.Advance(5'000);
    EXPECT_EQ(h.log.Count("PingError"), 1u);
    EXPECT_EQ(h.Received(kZolviPing).size(), 3u);
}

// Answers vCard requests as a test asks: from the user, or not at all.
std::unique_ptr<XmlElement> VCardReply(const XmlElement& iq, const std::string& from) {
    auto reply = ParseStanza("<iq xmlns=\"jabber:client\" type=\"result\"/>");
    reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
    // An empty from leaves the attribute out altogether and does not send it blank.
    if (!from.empty())
        reply->AddAttr(XmppConstants::QN_FROM, from);
    reply->AddElement(ParseStanza("<vCard xmlns=\"vcard-temp\"><NICKNAME>Pat</NICKNAME></vCard>"));
    return reply;
}

class VCardTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Login();
        ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    }
    // Runs prepare and Start on the client's side, with the handlers attached beforehand so that
    // no event is missed. The handlers write to the fixture's log, which outlives this call.
    void Start(const std::function<XmppReturnStatus(VCardTask&)>& prepare) {
        h.OnClient([&](XmppClient* client) {
            auto task = std::make_shared<VCardTask>(client, false);
            task->VCardSetOk.Add([this](VCardTask*, const EventArgs&) { h.log.Add("SetOk"); });
            task->VCardError.Add([this](VCardTask*, const VCardErrorEventArgs& e) {
                h.log.Add("VCardError " + e.jid.Str() + " " + std::to_string(e.set));
            });
            task->BuddyVCardUpdated.Add(
                [this](VCardTask*, const BuddyVCardUpdatedEventArgs&) { h.log.Add("Updated"); });
            ASSERT_EQ(prepare(*task), XMPP_RETURN_OK);
            task->Start();
        });
    }
    EngineHarness h;
};

TEST_F(VCardTaskTest, StoreIsConfirmedAndAFetchEndsWithoutReadingTheCard) {
    h.server.SetResponder(kVCard, [](const XmlElement& iq) { return VCardReply(iq, ""); });
    VCardInfoStrt info;
    info.m_nick = "Pat";
    Start([&](VCardTask& t) { return t.SendSet(info); });
    ASSERT_TRUE(h.log.WaitFor("SetOk"));
    const auto stored = h.Received(kVCard).at(0);
    EXPECT_EQ(stored->Attr(XmppConstants::QN_TYPE), "set");
    EXPECT_FALSE(stored->HasAttr(XmppConstants::QN_TO));
    EXPECT_EQ(stored->Attr(XmppConstants::QN_ID).rfind("vcard", 0), 0u);
    EXPECT_EQ(stored->FirstElement()->TextNamed(XmppConstants::QN_VCARD_NICKNAME), "Pat");

    h.server.SetResponder(kVCard,
                          [](const XmlElement& iq) { return VCardReply(iq, "pat@chat.test"); });
    Start([](VCardTask& t) { return t.SendGet(Jid("pat@chat.test/phone"), "pat.png"); });
    ASSERT_TRUE(h.WaitForReceived(kVCard, 2));
    // Index 1, because the store request is still first in the list.
    const auto fetched = h.Received(kVCard).at(1);
    EXPECT_EQ(fetched->Attr(XmppConstants::QN_TYPE), "get");
    EXPECT_EQ(fetched->Attr(XmppConstants::QN_TO), "pat@chat.test");
    EXPECT_EQ(fetched->FirstElement()->FirstElement(), nullptr);
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    // The answered fetch is over: no time-out follows.
    h.Advance(VCardTask::kTimeoutSeconds * 1000 + 1000);
    h.Advance(5'000);
    h.Sync();
    EXPECT_EQ(h.log.Count("SetOk"), 1u);
    // The reply did carry a card with a nickname, yet no update is raised from it.
    EXPECT_EQ(h.log.Count("Updated"), 0u);
    EXPECT_EQ(h.log.Count("VCardError"), 0u);
}

TEST_F(VCardTaskTest, UnansweredFetchRaisesVCardErrorWithItsAddress) {
    h.server.SetResponder(kVCard, [](const XmlElement&) { return nullptr; });
    Start([](VCardTask& t) { return t.SendGet(Jid("pat@chat.test/phone"), "pat.png"); });
    ASSERT_TRUE(h.WaitForReceived(kVCard, 1));
    // A reply from someone else is not the answer.
    const std::string id(h.Received(kVCard).at(0)->Attr(XmppConstants::QN_ID));
    // The id matches the open request, so only the sender can make the task turn this reply down.
    h.server.Push("<iq type=\"result\" id=\"" + id + "\" from=\"mallory@evil.test\"/>");
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    h.Advance(VCardTask::kTimeoutSeconds * 1000 + 1000);
    h.Advance(5'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("VCardError"));
    // The error keeps the full address with its resource, as it was passed to SendGet.
    EXPECT_EQ(h.log.Entries().back(), "VCardError pat@chat.test/phone 0");
}

}  // namespace
}  // namespace mavrel

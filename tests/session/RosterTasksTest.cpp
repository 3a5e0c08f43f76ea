/*
 * Three roster tasks run here against the test server: RosterOutTask fetches and changes the list,
 * SubscriptionOutTask sends an add request, and SubscriptionPushTask takes changes the server
 * announces. A test starts its task on the network thread, the server's responder or a pushed
 * stanza supplies the other side, and the handlers turn events into lines of the harness's log.
 * The test waits for a line or for a stanza's arrival, then checks both the log and what the
 * server received.
 */
#include "session/EngineHarness.h"
#include "session/RosterOutTask.h"
#include "session/SubscriptionOutTask.h"
#include "session/SubscriptionPushTask.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The namespace under which the harness finds the responder and the received requests, so the same
// string serves SetResponder, Received and WaitForReceived.
const std::string kRoster = "jabber:iq:roster";

std::string Describe(const RosterUpdateEventArgs& e) {
    return "Update " + e.jid.Str() + "|" + e.subscribe + "|" + e.name + "|" + e.groupname + "|" +
           std::to_string(e.type);
}

// The stanzas the server received with that id.
std::vector<std::shared_ptr<const XmlElement>> WithId(EngineHarness& h, const std::string& id) {
    // Shared pointers keep the stanzas alive after the list they were picked from is gone. The
    // order is that of the server's list.
    std::vector<std::shared_ptr<const XmlElement>> out;
    for (const auto& s : h.server.Stanzas()) {
        if (s->Attr(XmppConstants::QN_ID) == id)
            out.push_back(s);
    }
    return out;
}

class RosterTest : public ::testing::Test {
protected:
    // The responder is in place before the login, so a roster request is answered from the first
    // moment the client could send one.
    void SetUp() override {
        // A roster get is answered with two entries; a set is confirmed
        // unless it removes an entry or names it "refused".
        h.server.SetResponder(kRoster, [](const XmlElement& iq) {
            auto reply = ParseStanza("<iq xmlns=\"jabber:client\" type=\"result\"/>");
            // A reply is paired with its request by the id, so it has to be copied from the
            // request.
            reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
            // The iq's first child is the query. A get holds no item, which leaves this null and
            // is why the branch for changes tests it first.
            const XmlElement* item = iq.FirstElement()->FirstNamed(XmppConstants::QN_ROSTER_ITEM);
            if (iq.Attr(XmppConstants::QN_TYPE) == "get") {
                reply->AddElement(
                    ParseStanza("<query xmlns=\"jabber:iq:roster\">"
                                "<item jid=\"ann@chat.test\" subscription=\"both\" name=\"Ann\">"
                                "<group>Friends</group><group>Other</group></item>"
                                "<item jid=\"bob@chat.test\" subscription=\"to\"/></query>"));
            } else if (item != nullptr && (item->Attr(XmppConstants::QN_SUBSCRIPTION) == "remove" ||
                                           item->Attr(XmppConstants::QN_NAME) == "refused")) {
                // Replaces the "result" the reply was parsed with; the copied id stays, so the
                // task recognises the error as its own.
                reply->SetAttr(XmppConstants::QN_TYPE, "error");
            }
            return reply;
        });
        h.Login();
        ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    }

    // Starts a roster request on the network thread with its events logged;
    // gives the request's id.
    std::string StartRoster(RosterOutType type,
                            const std::function<XmppReturnStatus(RosterOutTask&)>& prepare) {
        std::string id;
        // The id is filled in through a reference inside this call and returned right after it, so
        // the function must have run by the time OnClient returns.
        h.OnClient([&](XmppClient* client) {
            auto task = std::make_shared<RosterOutTask>(client, type);
            task->RosterUpdate.Add(
                [this](RosterOutTask*, const RosterUpdateEventArgs& e) { h.log.Add(Describe(e)); });
            task->EndBuddyList.Add([this](RosterOutTask*, const EventArgs&) { h.log.Add("End"); });
            task->RosterError.Add(
                [this](RosterOutTask*, const EventArgs&) { h.log.Add("RosterError"); });
            task->RosterAddError.Add(
                [this](RosterOutTask*, const TypedEventArgs<RosterOutType>& e) {
                    // The type is logged as its enum number; ADDCALLBUDDY reads "AddError 2".
                    h.log.Add("AddError " + std::to_string(e.data));
                });
            task->Subscription.Add([this](RosterOutTask*, const SubscriptionEventArgs& e) {
                h.log.Add("Subscription " + e.jid.Str() + " " + std::to_string(e.iAdd) + " " +
                          std::to_string(e.type));
            });
            // The request is prepared before Start. A failed assertion leaves just this lambda:
            // the task is then not started and the caller gets an empty id.
            ASSERT_EQ(prepare(*task), XMPP_RETURN_OK);
            task->Start();
            id = task->TaskID();
        });
        return id;
    }

    // The framework builds a new fixture for each test, so the log, the server and the login are
    // not shared between tests.
    EngineHarness h;
};

TEST_F(RosterTest, FetchReportsEveryEntryThenTheEnd) {
    const std::string id = StartRoster(BUDDYLIST, [](RosterOutTask& t) { return t.Send(); });
    // rfind from position 0 can match at the very start alone, so this is a prefix test.
    EXPECT_EQ(id.rfind("roster", 0), 0u) << id;
    ASSERT_TRUE(h.log.WaitFor("End"));
    const auto entries = h.log.Entries();
    // The log already holds lines from the login, so just the last three are compared, in order:
    // both entries, then the end.
    const std::vector<std::string> tail(entries.end() - 3, entries.end());
    // Ann is in two groups in the reply, Friends and Other; the event carries the first.
    EXPECT_EQ(tail, (std::vector<std::string>{"Update ann@chat.test|both|Ann|Friends|0",
                                              "Update bob@chat.test|to|||0", "End"}));
    const auto sent = WithId(h, id);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TYPE), "get");
    // Without an address the request is for the user's own account, which the user's server
    // answers.
    EXPECT_FALSE(sent[0]->HasAttr(XmppConstants::QN_TO));
    EXPECT_NE(sent[0]->FirstNamed(XmppConstants::QN_ROSTER_QUERY), nullptr);
}

// The three requests run one after another, each awaited before the next, so the last roster
// request received is the one just made.
TEST_F(RosterTest, ChangesAreConfirmedOrReportedAsTheirKindOfError) {
    StartRoster(ADDBUDDY, [](RosterOutTask& t) {
        return t.SendRequest(Jid("pat@chat.test/phone"), true, "Pat");
    });
    ASSERT_TRUE(h.log.WaitFor("Subscription"));
    // The event keeps the full address with "/phone", while the item sent to the server, checked
    // below, carries the bare one. The two numbers are iAdd and type.
    EXPECT_EQ(h.log.Entries().back(), "Subscription pat@chat.test/phone 1 1");
    const auto added =
        h.Received(kRoster).back()->FirstElement()->FirstNamed(XmppConstants::QN_ROSTER_ITEM);
    EXPECT_EQ(added->Attr(XmppConstants::QN_JID), "pat@chat.test");
    EXPECT_EQ(added->Attr(XmppConstants::QN_NAME), "Pat");
    EXPECT_FALSE(added->HasAttr(XmppConstants::QN_SUBSCRIPTION));

    // The name "refused" makes the responder answer with an error. A failed add is reported
    // through RosterAddError with its type, whereas the failed removal further down arrives as a
    // plain RosterError.
    StartRoster(ADDCALLBUDDY, [](RosterOutTask& t) {
        return t.SendRequest(Jid("eve@chat.test"), true, "refused");
    });
    ASSERT_TRUE(h.log.WaitFor("AddError"));
    EXPECT_EQ(h.log.Entries().back(), "AddError 2");

    StartRoster(REMOVEBUDDY,
                [](RosterOutTask& t) { return t.SendRequest(Jid("pat@chat.test"), false, ""); });
    ASSERT_TRUE(h.log.WaitFor("RosterError"));
    const auto removed =
        h.Received(kRoster).back()->FirstElement()->FirstNamed(XmppConstants::QN_ROSTER_ITEM);
    EXPECT_EQ(removed->Attr(XmppConstants::QN_SUBSCRIPTION), "remove");
    EXPECT_FALSE(removed->HasAttr(XmppConstants::QN_NAME));
}

TEST_F(RosterTest, AReplyFromAStrangerIsNotTakenAndTheRequestTimesOut) {
    // Takes the place of the fixture's responder and gives no answer, so the forged reply is the
    // only one with this id.
    h.server.SetResponder(kRoster, [](const XmlElement&) { return nullptr; });
    const std::string id = StartRoster(BUDDYLIST, [](RosterOutTask& t) { return t.Send(); });
    // The request has to be out before the reply is pushed; otherwise the reply would be ignored
    // for want of a waiting task and not for its sender.
    ASSERT_TRUE(h.WaitForReceived(kRoster, 1));
    h.server.Push("<iq type=\"result\" id=\"" + id +
                  "\" from=\"mallory@evil.test\"><query xmlns=\"jabber:iq:roster\">"
                  "<item jid=\"x@evil.test\"/></query></iq>");
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    // Advance counts in milliseconds, so this lands one second past the task's limit.
    h.Advance(RosterOutTask::kTimeoutSeconds * 1000 + 1000);
    // The poll wakes one timed-out task at a time; the keep-alive's may come first.
    h.Advance(5'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("RosterError"));
    // The forged reply had the right id and an entry, so zero updates and no end show that its
    // sender was what kept it out.
    EXPECT_EQ(h.log.Count("Update"), 0u);
    EXPECT_EQ(h.log.Count("End"), 0u);
}

TEST_F(RosterTest, AddRequestGoesOutWithTheFixedId) {
    h.OnClient([](XmppClient* client) {
        auto task = std::make_shared<SubscriptionOutTask>(client);
        ASSERT_EQ(task->Send(Jid("chat.test"), "pat@chat.test"), XMPP_RETURN_OK);
        task->Start();
    });
    // This task has no handlers to log from, so the test waits for the stanza to reach the server.
    // The id is a constant, which is why it can be looked up without asking the task.
    ASSERT_TRUE(h.server.WaitUntil([&] { return !WithId(h, "ADD").empty(); }));
    const auto sent = WithId(h, "ADD");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TYPE), "set");
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TO), "chat.test");
    const XmlElement* item = sent[0]
                                 ->FirstNamed(XmppConstants::QN_ROSTER_QUERY)
                                 ->FirstNamed(XmppConstants::QN_ROSTER_ITEM);
    EXPECT_EQ(item->Attr(XmppConstants::QN_JID), "pat@chat.test");
}

TEST_F(RosterTest, PushesFromTheServerAreAcknowledgedAndStrangersAreNot) {
    h.OnClient([this](XmppClient* client) {
        auto task = std::make_shared<SubscriptionPushTask>(client);
        task->RosterUpdate.Add([this](SubscriptionPushTask*, const RosterUpdateEventArgs& e) {
            h.log.Add(Describe(e));
        });
        task->Start();
    });
    h.server.Push(
        "<iq type=\"set\" id=\"forged\" from=\"mallory@evil.test\"><query "
        "xmlns=\"jabber:iq:roster\"><item jid=\"x@evil.test\" "
        "subscription=\"both\"/></query></iq>");
    h.server.Push(
        "<iq type=\"set\" id=\"push1\"><query xmlns=\"jabber:iq:roster\">"
        "<item jid=\"ann@chat.test\" subscription=\"both\" name=\"Ann\"><group>G</group></item>"
        "<item jid=\"bob@chat.test\" subscription=\"remove\"/>"
        "<item jid=\"cy@chat.test\" subscription=\"none\"/></query></iq>");
    ASSERT_TRUE(h.log.WaitFor("Update", 2));
    // The updates and the acknowledgement travel different ways, so each is waited for on its own.
    ASSERT_TRUE(h.server.WaitUntil([&] { return !WithId(h, "push1").empty(); }));
    h.Sync();
    // Three items were pushed and two are reported: the one with subscription "remove" is passed
    // over. A stranger's entry would raise the count as well.
    EXPECT_EQ(h.log.Count("Update"), 2u);
    EXPECT_EQ(h.log.Count("Update ann@chat.test|both|Ann|G|0"), 1u);
    EXPECT_EQ(h.log.Count("Update cy@chat.test|none|||0"), 1u);

    const auto ack = WithId(h, "push1");
    ASSERT_EQ(ack.size(), 1u);
    EXPECT_EQ(ack[0]->Attr(XmppConstants::QN_TYPE), "result");
    // The acknowledgement is a bare result, with no address and no child, tied to the push by its
    // id alone.
    EXPECT_FALSE(ack[0]->HasAttr(XmppConstants::QN_TO));
    EXPECT_EQ(ack[0]->FirstElement(), nullptr);
    // The stranger's push was left to the engine, which refuses it.
    ASSERT_TRUE(h.server.WaitUntil([&] { return !WithId(h, "forged").empty(); }));
    EXPECT_EQ(WithId(h, "forged")[0]->Attr(XmppConstants::QN_TYPE), "error");
}

}  // namespace
}  // namespace mavrel

/*
 * Presence stanzas are checked here on their way from XML to events. A table of stanzas goes
 * through the static PresencePushTask::Interpret, and Describe flattens the resulting report to
 * one line that is compared with the expected text. A second table checks how a token is found in
 * a capability list. The last test starts a real task on a logged-in client, lets the test server
 * push presence at it, and reads what the event handlers wrote to the harness's log.
 */
#include "session/EngineHarness.h"
#include "session/PresencePushTask.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Prints a field just for the kinds that reach it, so an expected string also shows how far the
// comparison goes. A subscription ends after the address and on/off, for instance, and its show
// value is not compared.
std::string Describe(const PresencePushTask::Report& r) {
    // Indexed by the numeric value of the kind, so the order has to follow the Report enum, and a
    // new kind needs its name at its own index.
    static const char* const kKinds[] = {"none", "status", "subscribe", "auto", "muc", "muc-auth"};
    const Status& s = r.status;
    std::string out = std::string(kKinds[r.kind]);
    if (r.kind == PresencePushTask::Report::NONE)
        return out;
    out += " " + s.jid().Str() + (s.Available() ? " on" : " off");
    if (r.kind == PresencePushTask::Report::SUBSCRIPTION_RECEIVED ||
        r.kind == PresencePushTask::Report::SUBSCRIPTION_RECEIVED_AUTO)
        return out;
    // show is printed as its enum number: dnd reads 4 and an available presence without a show
    // reads 5.
    out += " show=" + std::to_string(s.show()) + " nick=" + s.nick();
    if (r.kind == PresencePushTask::Report::MUC_AUTHENTICATION_REQUEST)
        out += " code=" + r.code;
    // An unavailable status stops here, so the text "bye" of the unavailable case is not part of
    // what is compared.
    if (r.kind != PresencePushTask::Report::STATUS_UPDATE || !s.Available())
        return out;
    out += " pri=" + std::to_string(s.Priority()) + " text=" + s.status() +
           " photo=" + s.photo_hash() + " sent=" + s.sent_time();
    // Without capabilities the line ends at sent=, so an expected string that lacks "caps" also
    // asserts that none were recorded.
    if (s.know_capabilities()) {
        out += " caps google=" + std::to_string(s.is_google_client()) + " ver=" + s.Version() +
               " phone=" + std::to_string(s.phone_capability()) +
               " share=" + std::to_string(s.fileshare_capability()) +
               " video=" + std::to_string(s.video_capability());
    }
    return out;
}

struct PresenceCase {
    // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
    // and underscores.
    const char* name;
    const char* xml;  // attributes and children inside <presence from="a@h/r" ...>
    const char* expected;
};

class PresenceInterpretTest : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(PresenceInterpretTest, PresenceIsReportedByItsKind) {
    // The start tag is left open on purpose: a case's xml may first add attributes and must then
    // supply the closing bracket itself. A bare ">" gives a presence without a type.
    const std::string xml = std::string("<presence xmlns=\"jabber:client\" from=\"a@h/r\"") +
                            GetParam().xml + "</presence>";
    const auto stanza = ParseStanza(xml);
    // Ends the case before the null stanza would be dereferenced below; the message shows the XML
    // that did not parse.
    ASSERT_NE(stanza, nullptr) << xml;
    EXPECT_EQ(Describe(PresencePushTask::Interpret(*stanza)), GetParam().expected);
}

// Some cases differ by one detail. An unknown show and a priority that is no number give the same
// line as a plain presence, show=5 and pri=0. A caps node that is not recognised clears the google
// flag, but its ext list is still read, so share=1. A subscribe with a roster sync element turns
// into "auto" for subscription "both" with an item, stays an ordinary "subscribe" for "from", and
// is not reported for "to" without an item.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PresenceInterpretTest,
    ::testing::Values(
        PresenceCase{"available_in_full",
                     "><show>dnd</show><status>busy</status><priority>5</priority>"
                     "<c xmlns=\"http://jabber.org/protocol/caps\" "
                     "node=\"http://provider.invalid/client/caps\" ver=\"1.2\" "
                     "ext=\"voice-v1 video-v1\"/><x xmlns=\"jabber:x:delay\" stamp=\"S1\"/>"
                     "<x xmlns=\"vcard-temp:x:update\"><nickname>N</nickname><photo>H</photo></x>",
                     "status a@h/r on show=4 nick=N pri=5 text=busy photo=H sent=S1 caps "
                     "google=1 ver=1.2 phone=1 share=0 video=1"},
        PresenceCase{"plain_available", ">",
                     "status a@h/r on show=5 nick= pri=0 text= photo= sent="},
        PresenceCase{"odd_show_and_priority", "><show>gone</show><priority>high</priority>",
                     "status a@h/r on show=5 nick= pri=0 text= photo= sent="},
        PresenceCase{"foreign_caps_node",
                     "><c xmlns=\"http://jabber.org/protocol/caps\" node=\"n\" ver=\"2\" "
                     "ext=\"share-v1\"/>",
                     "status a@h/r on show=5 nick= pri=0 text= photo= sent= caps google=0 ver=2 "
                     "phone=0 share=1 video=0"},
        PresenceCase{"unavailable", " type=\"unavailable\"><status>bye</status>",
                     "status a@h/r off show=0 nick="},
        PresenceCase{"subscribe", " type=\"subscribe\">", "subscribe a@h/r off"},
        PresenceCase{
            "subscribe_synced",
            " type=\"subscribe\"><x xmlns=\"http://provider.invalid/protocol/rostersubsync\""
            " subscription=\"both\"><item/></x>",
            "auto a@h/r off"},
        PresenceCase{
            "subscribe_synced_without_item",
            " type=\"subscribe\"><x xmlns=\"http://provider.invalid/protocol/rostersubsync\""
            " subscription=\"to\"/>",
            "none"},
        PresenceCase{
            "subscribe_sync_from",
            " type=\"subscribe\"><x xmlns=\"http://provider.invalid/protocol/rostersubsync\""
            " subscription=\"from\"><item/></x>",
            "subscribe a@h/r off"},
        PresenceCase{"subscribed", " type=\"subscribed\">", "none"},
        PresenceCase{"room_member",
                     "><x xmlns=\"http://jabber.org/protocol/muc#user\"><item nick=\"Bo\"/></x>",
                     "muc a@h/r on show=5 nick=Bo"},
        PresenceCase{"room_asks_authentication",
                     " type=\"unavailable\"><x xmlns=\"http://jabber.org/protocol/muc#user\">"
                     "<item nick=\"Bo\"/><status code=\"201\"/></x>",
                     "muc-auth a@h/r off show=1 nick=Bo code=201"},
        PresenceCase{"room_join_echo", "><x xmlns=\"http://jabber.org/protocol/muc\"/>", "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// The search looks at the first place the text occurs and accepts it if whitespace or an end of
// the list stands on both sides. In "xvoice-v1 voice-v1" the first hit is at index 1, behind an x,
// so the answer is false although the whole token follows later. An empty token is not contained
// in a list either.
TEST(PresenceTokenTest, OnlyTheFirstOccurrenceOfAWholeTokenCounts) {
    struct Case {
        const char* list;
        const char* token;
        bool contained;
    };
    for (const Case& c :
         {Case{"voice-v1", "voice-v1", true}, Case{"a\tvoice-v1\nb", "voice-v1", true},
          Case{"voice-v10", "voice-v1", false}, Case{"xvoice-v1 voice-v1", "voice-v1", false},
          Case{"a b", "", false}, Case{"", "voice-v1", false}}) {
        EXPECT_EQ(PresencePushTask::ListContainsToken(c.list, c.token), c.contained)
            << c.list << " / " << c.token;
    }
}

TEST(PresencePushTest, TrustedPresenceIsReportedAndAStrangersIsDropped) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    // The handlers are attached before Start, so no presence can be reported while nobody listens.
    // They write to the log because the test's own thread does the checking.
    h.OnClient([&](XmppClient* client) {
        client->SetCurrentTable(Jid("table7@tables.chat.test"));
        auto task = std::make_shared<PresencePushTask>(client);
        task->StatusUpdate.Add([&](PresencePushTask*, const TypedEventArgs<Status>& e) {
            h.log.Add("Status " + e.data.jid().Str() + " " + e.data.status());
        });
        task->MucStatusUpdate.Add([&](PresencePushTask*, const TypedEventArgs<Status>& e) {
            h.log.Add("Room " + e.data.jid().Str() + " " + e.data.nick());
        });
        task->SubscriptionReceived.Add([&](PresencePushTask*, const TypedEventArgs<Jid>& e) {
            h.log.Add("Subscribe " + e.data.Str());
        });
        task->Start();
    });
    // The two forged stanzas go first and the one waited for goes last, so the stranger's presence
    // has had its turn by the time the expected status shows up.
    h.server.Push("<presence from=\"mallory@evil.test/r\"><status>forged</status></presence>");
    h.server.Push("<presence from=\"mallory@evil.test\" type=\"subscribe\"/>");
    h.server.Push(
        "<presence from=\"table7@tables.chat.test/Bo\"><x "
        "xmlns=\"http://jabber.org/protocol/muc#user\"><item nick=\"Bo\"/></x></presence>");
    h.server.Push("<presence from=\"game.chat.test\"><status>open</status></presence>");
    ASSERT_TRUE(h.log.WaitFor("Status"));
    // The zero counts below mean something once the pushes have been handled; checked earlier,
    // they would also hold for events still on their way.
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    h.Sync();
    EXPECT_EQ(h.log.Count("Room table7@tables.chat.test/Bo Bo"), 1u);
    EXPECT_EQ(h.log.Count("Status game.chat.test open"), 1u);
    // Counts entries by their leading word. A total of one rules out mallory's status and also
    // shows that the room member was reported through MucStatusUpdate alone.
    EXPECT_EQ(h.log.Count("Status"), 1u);
    EXPECT_EQ(h.log.Count("Subscribe"), 0u);
}

}  // namespace
}  // namespace mavrel

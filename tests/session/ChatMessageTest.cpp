/*
 * Checks how incoming message stanzas are sorted into chat events, normal messages or nothing,
 * first without an engine and then end to end. The table test wraps each case in a message
 * element, parses it, runs Classify on it and compares a flattened text of the result. The engine
 * test logs in to the scripted server, pushes stanzas to the client and then sends one back,
 * reading the outcome from the event log and the server's received stanzas.
 */
#include "session/EngineHarness.h"
#include "session/MessagePushTask.h"
#include "xmpp/XmppConstants.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

struct ChatCase {
    const char* name;
    const char* xml;  // children and attributes inside <message ...>
    // "" when dropped; "normal:<body>|<subject>"; else "<type>:<text>:<delayed>[:<stamp>]"
    const char* expected;
};

// Flattens the variant into one string so that a table row can state type, text and delay at once.
// The stamp is added only when the optional holds one, so "0:hi:1:S1" and "0:hi:1" tell a stamped
// delay from an unstamped one. An alternative other than the two event types gives "".
std::string Describe(const MessagePushTask::Classified& c) {
    if (auto* m = std::get_if<MessageEventArgs>(&c)) {
        std::string out = std::to_string(m->type) + ":" + m->text + ":" + (m->delayed ? "1" : "0");
        if (m->delay)
            out += ":" + *m->delay;
        return out;
    }
    if (auto* n = std::get_if<NormalMessageEventArgs>(&c))
        return "normal:" + n->bodytext + "|" + n->subjectText;
    return "";
}

class ChatClassifyTest : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatClassifyTest, MessageIsClassifiedByItsKind) {
    // The case's xml starts inside the open start tag, so each row must close it with ">" itself,
    // and an untyped row begins with ">" directly.
    const std::string xml =
        std::string("<message xmlns=\"jabber:client\" from=\"p2@chat.test/r\" ") + GetParam().xml +
        "</message>";
    auto stanza = ParseStanza(xml);
    ASSERT_NE(stanza, nullptr) << xml;
    const auto c = MessagePushTask::Classify(*stanza);
    EXPECT_EQ(Describe(c), GetParam().expected);
    if (auto* m = std::get_if<MessageEventArgs>(&c)) {
        EXPECT_EQ(m->jid.Str(), "p2@chat.test/r");
    }
}

const char* const kDelay = "<x xmlns=\"jabber:x:delay\" stamp=\"20260101T10:00:00\"/>";

// The text may hold colons of its own: "5:error:404:gone:hi:0" is type 5, text
// "error:404:gone:hi", not delayed. A delay element without a stamp counts as delayed on a message
// with no type, but not on one of type chat.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChatClassifyTest,
    ::testing::Values(
        ChatCase{"chat", "type=\"chat\"><body>hi</body>", "0:hi:0"},
        ChatCase{"bot", "type=\"chat\"><body>hi</body><bot/>", "1:hi:0"},
        ChatCase{"chat_stamped",
                 "type=\"chat\"><body>hi</body><x xmlns=\"jabber:x:delay\" stamp=\"S1\"/>",
                 "0:hi:1:S1"},
        ChatCase{"chat_delay_without_stamp",
                 "type=\"chat\"><body>hi</body><x xmlns=\"jabber:x:delay\"/>", "0:hi:0"},
        ChatCase{"untyped_delay_without_stamp", "><body>hi</body><x xmlns=\"jabber:x:delay\"/>",
                 "0:hi:1"},
        ChatCase{"error_code_text",
                 "type=\"error\"><body>hi</body><error code=\"404\"><text "
                 "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\">gone</text></error>",
                 "5:error:404:gone:hi:0"},
        ChatCase{"error_code_own_text",
                 "type=\"error\"><body>hi</body><error code=\"404\">x</error>",
                 "5:error:404:xhi:0"},
        ChatCase{"error_without_code", "type=\"error\"><error/>", "5:error:error:0"},
        ChatCase{"bot_error", "type=\"error\"><bot/><error code=\"500\"/>", "6:error:500::0"},
        ChatCase{"error_type_without_element", "type=\"error\"><body>hi</body>", "0:hi:0"},
        ChatCase{"groupchat_subject", "type=\"groupchat\"><subject>topic</subject>", "3:topic:0"},
        ChatCase{"groupchat_body", "type=\"groupchat\"><body>b</body>", "2:b:0"},
        ChatCase{"groupchat_both", "type=\"groupchat\"><body>b</body><subject>s</subject>",
                 "4:b:0"},
        ChatCase{"normal", "type=\"normal\"><body>b</body><subject>s</subject>", "normal:b|s"},
        ChatCase{"empty_dropped", "type=\"chat\">", ""},
        ChatCase{"chat_subject_only_dropped", "type=\"chat\"><subject>s</subject>", ""},
        ChatCase{"type_is_case_sensitive", "type=\"Chat\"><body>hi</body>", "0:hi:0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatEngineTest, PushedChatIsRelayedAndSentChatCarriesItsText) {
    EngineHarness h;
    h.engine->MessageRecieved.Add([&](Jabber*, const MessageEventArgs& e) {
        h.log.Add("Message " + e.jid.Str() + " " + e.text + " " + std::to_string(e.type));
    });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.server.Push("<message from=\"p2@chat.test/r\" type=\"chat\"><body>hello</body></message>");
    // This one must not reach MessageRecieved; the count at the end would be 2 if it did.
    h.server.Push("<message type=\"normal\"><body>ignored</body></message>");
    ASSERT_TRUE(h.log.WaitFor("Message"));
    EXPECT_EQ(h.log.Entries().back(), "Message p2@chat.test/r hello 0");

    h.engine->SendMessage(Jid("p2@chat.test/r"), "back at you");
    ASSERT_TRUE(h.server.WaitUntil([&] { return !h.ReceivedNamed("message").empty(); }));
    const auto sent = h.ReceivedNamed("message");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TO), "p2@chat.test/r");
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TYPE), "chat");
    EXPECT_EQ(sent[0]->TextNamed(XmppConstants::QN_BODY), "back at you");
    // Lets the network thread finish what is ready before counting, so that a late second entry
    // would still be seen.
    h.Sync();
    EXPECT_EQ(h.log.Count("Message"), 1u);
}

}  // namespace
}  // namespace mavrel

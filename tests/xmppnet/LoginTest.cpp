/*
 * Runs whole client logins against an in-process DevServer on loopback and checks the bytes sent,
 * the states passed through and the error a failed login ends with. Where a test needs a special
 * server answer, it sets it before Start, whose returned port then goes into the client settings.
 * LoopbackClient performs the login on its own network thread while the test thread blocks in
 * WaitForState. Recorded states and output can be read from the test thread, but whatever touches
 * the XmppClient itself goes through OnNet. Two tables drive the parameterised suites: one for the
 * forms of the login element, one for the server answers that close the stream.
 */
#include "devserver/DevServer.h"
#include "xmpp/Base64.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/engine/XmppAuth.h"
#include "xmppnet/LoopbackClient.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace mavrel {
namespace {

// Compared byte for byte with what the server received, so the attribute order, the single spaces
// and the final CRLF all count.
const std::string kHeader =
    "<stream:stream to=\"chat.test\" xml:lang=\"*\" version=\"1.0\" oversion=\"2.0\" "
    "xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\">\r\n";
const std::string kSasl = "xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"";

// Builds one expected child in the SASL namespace. The attrs string is appended directly after the
// namespace attribute, so it must bring its own leading space, as in " mechanism=\"PLAIN\"". Empty
// text gives a self-closing element. Text is not escaped, so callers pass only characters that XML
// allows as they are.
std::string Sasl(const std::string& name, const std::string& text, const std::string& attrs = "") {
    const std::string open = "<" + name + " " + kSasl + attrs;
    return text.empty() ? open + "/>" : open + ">" + text + "</" + name + ">";
}

// SASL PLAIN with an empty authorization identity: NUL, user, NUL, password. Starting from a
// one-character std::string keeps the leading NUL, which a C string literal would lose. For u1 and
// secret-pass that is 1 + 2 + 1 + 11 = 15 bytes, which become 20 Base64 characters without
// padding.
std::string Credential(const std::string& user, const std::string& pass) {
    return Base64::encodeToString(std::string_view(std::string(1, '\0') + user + '\0' + pass),
                                  false);
}

struct WireCase {
    const char* name;
    const char* authType;
    // Decides both whether the proof is put into the settings and which address the server is
    // expected to bind.
    bool gameCenter;
    std::string expectedAuth;  // the children between authtype and version
};

class LoginWireTest : public ::testing::TestWithParam<WireCase> {};

TEST_P(LoginWireTest, FirstWriteIsHeaderAndLoginElementThenStreamOpens) {
    const WireCase& c = GetParam();
    DevServer server;
    const auto port = server.Start();
    XmppClientSettings settings = LoopbackClient::Settings(port);
    settings.set_AuthType(c.authType);
    if (c.gameCenter) {
        settings.set_gcAuthDetail(gameCenterAuth("https://gc/key", "1700", "c2ln",
                                                 "c2FsdA==", "G:42", "com.mavrel.client"));
    }
    LoopbackClient lc;
    lc.Login(settings);
    // The server answers only after reading the login element, so once the stream is open
    // ReceivedBytes holds the complete first block.
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));

    // The order of the children is part of the expectation: resource, authtype, the credential or
    // proof, version, platform.
    const std::string expected = kHeader + "<zolviauth " + kSasl + ">" + Sasl("resource", "res") +
                                 Sasl("authtype", c.authType, " mechanism=\"PLAIN\"") +
                                 c.expectedAuth + Sasl("version", "1.2.3") +
                                 Sasl("platform", "android") + "</zolviauth>";
    // The server got exactly that, in the client's first write.
    EXPECT_EQ(server.ReceivedBytes(), expected);
    const auto out = lc.Output();
    ASSERT_FALSE(out.empty());
    // The trace copy is the same block with the credential and the Game
    // Center proof masked.
    std::string masked = expected;
    // The two proof values are searched together with the angle brackets around them, so only an
    // element whose whole text is the value gets masked, not a longer text that happens to contain
    // it.
    for (const std::string& secret :
         {Credential("u1", "secret-pass"), std::string(">c2ln<"), std::string(">c2FsdA==<")}) {
        // Each search starts again from the beginning. That ends because the replacement never
        // contains the secret, and a row without a given secret skips the loop.
        for (auto at = masked.find(secret); at != std::string::npos; at = masked.find(secret)) {
            const bool bracketed = secret.front() == '>';
            masked.replace(at, secret.size(), bracketed ? ">***<" : "***");
        }
    }
    EXPECT_EQ(out[0], masked);

    EXPECT_EQ(lc.States(), (std::vector<XmppState>{XmppState::STATE_START, XmppState::STATE_OPENING,
                                                   XmppState::STATE_OPEN}));
    std::string bound;
    // The address is copied out on the network thread, where the client lives; the string is then
    // compared here.
    lc.OnNet([&] { bound = lc.client()->jid().Str(); });
    EXPECT_EQ(bound, server.BoundJid());
    EXPECT_EQ(bound, c.gameCenter ? "G:42@chat.test/res" : "u1@chat.test/res");
}

// The row name becomes the end of the test name, so it must be unique and made of letters, digits
// and underscores. That is why the capital-letter row is called upper_ios, while its authType
// carries the real spelling.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoginWireTest,
    ::testing::Values(
        WireCase{"guest", "guest", false,
                 Sasl("auth2", Credential("u1", "secret-pass"), " mechanism=\"PLAIN\"")},
        WireCase{"google", "google", false,
                 Sasl("auth2", Credential("u1", "secret-pass"), " mechanism=\"PLAIN\"")},
        WireCase{"gamecenter", "ios", true,
                 Sasl("signature", "c2ln") + Sasl("publicurl", "https://gc/key") +
                     Sasl("timestamp", "1700") + Sasl("bundleid", "com.mavrel.client") +
                     Sasl("salt", "c2FsdA==") + Sasl("playerid", "G:42")},
        // Only the exact kind "ios" sends the Game Center proof.
        WireCase{"upper_ios", "IOS", false,
                 Sasl("auth2", Credential("u1", "secret-pass"), " mechanism=\"PLAIN\"")}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    LoginAnswer answer;
    XmppError error;
};

class LoginFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoginFailureTest, AnswerClosesTheStreamWithItsError) {
    const FailureCase& c = GetParam();
    DevServer server;
    server.SetLoginAnswer(c.answer);
    LoopbackClient lc;
    lc.Login(LoopbackClient::Settings(server.Start()));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
    // Starts at -1 so that the later check for 0 also proves that the subcode was written.
    int subcode = -1;
    EXPECT_EQ(lc.Error(&subcode), c.error);
    EXPECT_EQ(subcode, 0);
    const auto states = lc.States();
    // A failed login reports its end once and never passes through the open state on the way.
    EXPECT_EQ(std::count(states.begin(), states.end(), XmppState::STATE_CLOSED), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), XmppState::STATE_OPEN), 0);
    // With LoginAnswer::Close the server ends the connection itself, so there is no close by the
    // client to wait for. In the other rows the client's close reaches the server a little later,
    // hence the wait instead of a plain check.
    if (c.answer != LoginAnswer::Close) {
        // The client closed its side of the connection too.
        EXPECT_TRUE(server.WaitUntil([&] { return server.PeerClosed(); }));
    }
}

// Several answers share an error: a bad version and a missing id both count as ERROR_VERSION,
// while a features element and a SASL failure both end as ERROR_UNAUTHORIZED.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoginFailureTest,
    ::testing::Values(FailureCase{"bad_version", LoginAnswer::BadVersion, ERROR_VERSION},
                      FailureCase{"missing_id", LoginAnswer::MissingId, ERROR_VERSION},
                      FailureCase{"features", LoginAnswer::Features, ERROR_UNAUTHORIZED},
                      FailureCase{"sasl_failure", LoginAnswer::Failure, ERROR_UNAUTHORIZED},
                      FailureCase{"missing_username", LoginAnswer::MissingUsername,
                                  ERROR_MISSING_USERNAME},
                      FailureCase{"stream_error", LoginAnswer::StreamError, ERROR_STREAM},
                      FailureCase{"closing_tag", LoginAnswer::CloseTag, ERROR_DOCUMENT_CLOSED},
                      FailureCase{"tcp_close", LoginAnswer::Close, ERROR_CONNECTION_CLOSED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginTest, StreamErrorKeepsTheServersElement) {
    DevServer server;
    server.SetLoginAnswer(LoginAnswer::StreamError);
    LoopbackClient lc;
    lc.Login(LoopbackClient::Settings(server.Start()));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
    std::string text;
    lc.OnNet([&] {
        const XmlElement* e = lc.client()->GetStreamError();
        // A failing ASSERT leaves only this lambda, not the test. The text then stays empty, so
        // the comparison below fails too.
        ASSERT_NE(e, nullptr);
        text = e->TextNamed(XmppConstants::QN_XSTREAM_TEXT);
    });
    EXPECT_EQ(text, "Replaced by new connection");
}

TEST(LoginTest, RefusedConnectIsAClosedConnectionWithTheSocketError) {
    std::uint16_t port;
    {
        // The server lives only in this block and the port outlives it, which yields a number that
        // was just in use but has no listener.
        DevServer gone;
        port = gone.Start();
    }  // nothing listens there any more
    LoopbackClient lc;
    lc.Login(LoopbackClient::Settings(port));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
    int subcode = 0;
    EXPECT_EQ(lc.Error(&subcode), ERROR_SOCKET);
    // For ERROR_SOCKET the subcode is the errno value of the failed connect.
    EXPECT_EQ(subcode, ECONNREFUSED);
    EXPECT_TRUE(lc.Output().empty());  // nothing was "written" to a dead socket
    const auto states = lc.States();
    // Without a connection the client never gets as far as STATE_OPENING, which a successful login
    // reports between START and OPEN.
    EXPECT_EQ(std::count(states.begin(), states.end(), XmppState::STATE_OPENING), 0);
}

TEST(LoginTest, SuccessWithoutAddressOpensWithTheEmptyAddress) {
    DevServer server;
    server.SetLoginAnswer(LoginAnswer::SuccessWithoutJid);
    LoopbackClient lc;
    lc.Login(LoopbackClient::Settings(server.Start()));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    bool empty = false;
    lc.OnNet([&] { empty = lc.client()->jid().IsEmpty(); });
    EXPECT_TRUE(empty);
}

TEST(LoginTest, StanzasSentDuringLoginLeaveInOrderInOneWriteAfterTheAnswer) {
    DevServer server;
    LoopbackClient lc;
    const auto settings = LoopbackClient::Settings(server.Start());
    // The callback runs inside the same network-thread call as DoLogin, so the thread cannot
    // handle the finished connect before both stanzas have been queued.
    lc.Login(settings, [](XmppClient* c) {
        // Sent before the connection is made: held by the login.
        for (const char* id : {"a1", "a2"}) {
            XmlElement m(XmppConstants::QN_MESSAGE);
            m.AddAttr(XmppConstants::QN_ID, id);
            c->SendStanza(m);
        }
    });
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    // STATE_OPEN only describes the client side. The stanzas may still be on their way, and this
    // wait also makes the indexing of got below valid.
    ASSERT_TRUE(server.WaitForStanzas(2));
    const auto out = lc.Output();
    // One write is the header with the login element, the other holds both stanzas. A write per
    // stanza would make the count 3.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "<message id=\"a1\"/><message id=\"a2\"/>");
    const auto got = server.Stanzas();
    EXPECT_EQ(got[0]->Attr(XmppConstants::QN_ID), "a1");
    EXPECT_EQ(got[1]->Attr(XmppConstants::QN_ID), "a2");
}

TEST(LoginTest, DisconnectClosesWithoutTheClosingTag) {
    DevServer server;
    LoopbackClient lc;
    lc.Login(LoopbackClient::Settings(server.Start()));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    lc.OnNet([&] { EXPECT_EQ(lc.client()->Disconnect(), XMPP_RETURN_OK); });
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
    EXPECT_EQ(lc.Error(), ERROR_CONNECTION_CLOSED);
    EXPECT_TRUE(server.WaitUntil([&] { return server.PeerClosed(); }));
    // Checked after the server has seen the close, so no later bytes can still bring a closing
    // tag.
    EXPECT_EQ(server.ReceivedBytes().find("</stream:stream>"), std::string::npos);
}

TEST(LoginTest, ServerClosingAnOpenStreamEndsIt) {
    DevServer server;
    LoopbackClient lc;
    lc.Login(LoopbackClient::Settings(server.Start()));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    server.CloseAll();  // a zero-byte read at the client
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
    // The same error as after a local Disconnect: the code does not tell which side ended an open
    // stream.
    EXPECT_EQ(lc.Error(), ERROR_CONNECTION_CLOSED);
}

// A pre-authentication that is done at once with the outcome it was given.
class ScriptedPreAuth final : public PreXmppAuth {
public:
    ScriptedPreAuth(bool authorized, bool error) : authorized_(authorized), error_(error) {}
    void StartPreXmppAuth(const Jid&, const std::string&, const std::string&, const gameCenterAuth&,
                          const std::string&) override {
        // Raised from within the start call, so the outcome is reported before StartPreXmppAuth
        // returns. This is why IsAuthDone can be constantly true.
        AuthDone.Raise(this, EventArgs());
    }
    bool IsAuthDone() override { return true; }
    bool IsAuthorized() override { return authorized_; }
    bool HadError() override { return error_; }
    // The 7 has no meaning of its own; the refused-login test looks for it again as the subcode.
    int GetError() override { return error_ ? 7 : 0; }
    CaptchaChallenge GetCaptchaChallenge() override { return CaptchaChallenge(); }
    std::string GetAuthCookie() override { return ""; }

private:
    bool authorized_;
    bool error_;
};

TEST(LoginTest, APreAuthenticatedLoginLogsInThroughItsMechanisms) {
    DevServer server;
    XmppClientSettings settings = LoopbackClient::Settings(server.Start());
    settings.set_AuthCookie("cookie");
    // Login takes a plain pointer, so this object has to outlive the pump. It is declared before
    // the client for that reason, and Shutdown destroys the pump while it still exists.
    XmppAuth auth(settings);
    LoopbackClient lc;
    lc.Login(settings, {}, &auth);
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    lc.Shutdown();
}

TEST(LoginTest, ARefusedPreAuthenticationClosesWithItsError) {
    struct Case {
        const char* name;
        bool error;
        XmppError expected;
        int subcode;
    };
    // HadError selects the result. With an error the login closes with ERROR_AUTH and passes on
    // GetError, here 7; without one, a plain refusal becomes ERROR_UNAUTHORIZED with subcode 0.
    for (const Case& c : {Case{"refused with an error", true, ERROR_AUTH, 7},
                          Case{"not authorized without an error", false, ERROR_UNAUTHORIZED, 0}}) {
        SCOPED_TRACE(c.name);
        DevServer server;
        ScriptedPreAuth auth(false, c.error);
        LoopbackClient lc;
        lc.Login(LoopbackClient::Settings(server.Start()), {}, &auth);
        ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
        int subcode = -1;
        EXPECT_EQ(lc.Error(&subcode), c.expected);
        EXPECT_EQ(subcode, c.subcode);
        // Destroys the pump before the pre-authentication object of this round goes out of scope.
        // The destructor's second Shutdown then finds no pump and does nothing.
        lc.Shutdown();
    }
}

}  // namespace
}  // namespace mavrel

#include "xmpp/XmppConstants.h"
#include "xmpp/engine/PlainSasHandler.h"
#include "xmpp/engine/XmppEngineImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// Stands in for the client: records writes, closes and state reports.
struct FakeClientSide : XmppOutputHandler, XmppSessionHandler {
    void WriteOutput(const char* bytes, std::size_t length) override {
        writes.emplace_back(bytes, length);
    }
    void StartTls(const std::string&) override {}
    void CloseConnection() override { ++closes; }
    void OnStateChange(XmppState state) override { states.push_back(state); }

    std::vector<std::string> writes;
    std::vector<XmppState> states;
    int closes = 0;
};

struct Recorder : XmppStanzaHandler {
    Recorder(std::vector<std::string>& log, std::string name, bool take)
        : log_(log), name_(std::move(name)), take_(take) {}
    bool HandleStanza(const XmlElement&) override {
        log_.push_back(name_);
        return take_;
    }
    std::vector<std::string>& log_;
    std::string name_;
    bool take_;
};

const char* kServerOpen =
    "<stream:stream xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\" "
    "id=\"x\" version=\"1.0\">"
    "<success xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"><jid>u@h/r</jid></success>";

class XmppEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetOutputHandler(&side);
        engine.SetSessionHandler(&side);
        engine.SetUser(Jid("u", "h", ""));
        engine.SetSaslHandler(std::make_unique<PlainSasHandler>(
            Jid("u", "h", ""), "pw", gameCenterAuth(), true, "r", "p", "v", "guest"));
    }
    void Open() {
        engine.Connect();
        Feed(kServerOpen);
        ASSERT_EQ(engine.GetState(), XmppState::STATE_OPEN);
        side.writes.clear();
        side.states.clear();
    }
    void Feed(const std::string& text) { engine.HandleInput(text.data(), text.size()); }

    FakeClientSide side;
    XmppEngineImpl engine;
};

TEST_F(XmppEngineTest, ConnectWritesHeaderAndLoginInOneBlockThenReportsOpening) {
    engine.Connect();
    ASSERT_EQ(side.writes.size(), 1u);
    EXPECT_EQ(side.writes[0].rfind("<stream:stream to=\"h\" xml:lang=\"*\"", 0), 0u);
    EXPECT_NE(side.writes[0].find("\r\n<zolviauth "), std::string::npos);
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_OPENING});
    Feed(kServerOpen);
    EXPECT_EQ(engine.FullJid().Str(), "u@h/r");
}

TEST_F(XmppEngineTest, NoLoginMechanismFailsWithAuthError) {
    engine.SetSaslHandler(nullptr);
    engine.Connect();
    int sub = -1;
    EXPECT_EQ(engine.GetError(&sub), ERROR_AUTH);
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_CLOSED});
    EXPECT_EQ(side.closes, 1);
}

TEST_F(XmppEngineTest, UnhandledGetIsAnsweredWithFeatureNotImplemented) {
    Open();
    Feed(
        "<iq type=\"get\" id=\"q1\" from=\"game.h\" to=\"u@h/r\"><query "
        "xmlns=\"x:y\"><a>1</a></query></iq>");
    ASSERT_EQ(side.writes.size(), 1u);
    EXPECT_EQ(side.writes[0],
              "<iq type=\"error\" id=\"q1\" to=\"game.h\"><query xmlns=\"x:y\"><a>1</a></query>"
              "<error code=\"501\" type=\"cancel\"><feature-not-implemented "
              "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");
    // Results, errors, messages and presences are dropped silently.
    Feed("<iq type=\"result\" id=\"q2\"/><iq type=\"error\" id=\"q3\"/><message/><presence/>");
    EXPECT_EQ(side.writes.size(), 1u);
    // An IQ without a type counts as a request.
    Feed("<iq id=\"q4\"/>");
    EXPECT_EQ(side.writes.size(), 2u);
}

TEST_F(XmppEngineTest, HandlersAreOfferedByLevel) {
    Open();
    std::vector<std::string> log;
    Recorder peek1(log, "peek1", true), peek2(log, "peek2", false), single(log, "single", true),
        type(log, "type", true), none(log, "none", true), all(log, "all", true);
    engine.AddStanzaHandler(&type, HL_TYPE);
    engine.AddStanzaHandler(&single, HL_SINGLE);
    engine.AddStanzaHandler(&peek1, HL_PEEK);
    engine.AddStanzaHandler(&peek2, HL_PEEK);
    engine.AddStanzaHandler(&none, HL_NONE);
    engine.AddStanzaHandler(&all, HL_ALL);
    Feed("<message/>");
    EXPECT_EQ(log, (std::vector<std::string>{"peek1", "peek2", "single"}));
    EXPECT_EQ(engine.RemoveStanzaHandler(&single), XMPP_RETURN_OK);
    EXPECT_EQ(engine.RemoveStanzaHandler(&single), XMPP_RETURN_BADARGUMENT);
    log.clear();
    Feed("<iq type=\"set\" id=\"1\"/>");
    EXPECT_EQ(log, (std::vector<std::string>{"peek1", "peek2", "type"}));
    EXPECT_TRUE(side.writes.empty());  // taken, so no error reply
}

TEST_F(XmppEngineTest, LoginElementsAndTakenIqRepliesReachNoStanzaHandler) {
    std::vector<std::string> log;
    Recorder single(log, "single", false);
    engine.AddStanzaHandler(&single, HL_SINGLE);
    Open();
    EXPECT_TRUE(log.empty());  // <success> was the login's

    struct Reply : XmppIqHandler {
        void IqResponse(XmppIqEntry*, const XmlElement&) override { ++count; }
        int count = 0;
    } reply;
    XmlElement iq(XmppConstants::QN_IQ);
    iq.AddAttr(XmppConstants::QN_TYPE, "get");
    iq.AddAttr(XmppConstants::QN_ID, "q9");
    iq.AddAttr(XmppConstants::QN_TO, "game.h");
    ASSERT_EQ(engine.SendIq(&iq, &reply, nullptr), XMPP_RETURN_OK);
    Feed("<iq type=\"result\" id=\"q9\" from=\"game.h\"/>");
    EXPECT_EQ(reply.count, 1);
    EXPECT_TRUE(log.empty());
    Feed("<message/>");
    EXPECT_EQ(log, std::vector<std::string>{"single"});
}

TEST_F(XmppEngineTest, StreamErrorClosesAndLaterStanzasAreIgnored) {
    Open();
    std::vector<std::string> log;
    Recorder single(log, "single", false);
    engine.AddStanzaHandler(&single, HL_SINGLE);
    Feed(
        "<stream:error><conflict xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/></stream:error>"
        "<message/>");
    EXPECT_EQ(engine.GetError(nullptr), ERROR_STREAM);
    ASSERT_NE(engine.GetStreamError(), nullptr);
    EXPECT_EQ(log.size(), 1u);  // the error element itself, not the message after it
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_CLOSED});
    EXPECT_EQ(engine.SendStanza(XmlElement(XmppConstants::QN_MESSAGE)), XMPP_RETURN_BADSTATE);
}

TEST_F(XmppEngineTest, OnlyTheFirstErrorCounts) {
    Open();
    engine.ConnectionClosed(104);
    engine.ConnectionClosed(0);
    int sub = 0;
    EXPECT_EQ(engine.GetError(&sub), ERROR_SOCKET);
    EXPECT_EQ(sub, 104);
    EXPECT_EQ(side.states.size(), 1u);
}

TEST_F(XmppEngineTest, DisconnectWritesClosingTagThenClosesWithoutError) {
    Open();
    engine.Disconnect();
    ASSERT_EQ(side.writes.size(), 1u);
    EXPECT_EQ(side.writes[0], "</stream:stream>");
    EXPECT_EQ(side.closes, 1);
    EXPECT_EQ(engine.GetError(nullptr), ERROR_NONE);
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_CLOSED});
}

TEST_F(XmppEngineTest, PollReportsTheStateAgainExceptWhileOpening) {
    engine.Connect();
    side.states.clear();
    engine.poll();
    EXPECT_TRUE(side.states.empty());

    Feed(kServerOpen);
    side.states.clear();
    engine.poll();
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_OPEN});

    engine.Disconnect();
    side.states.clear();
    engine.poll();
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_CLOSED});
    // The closed connection is not closed a second time.
    EXPECT_EQ(side.closes, 1);
}

TEST_F(XmppEngineTest, MalformedInputIsAnXmlError) {
    Open();
    Feed("<message></presence>");
    EXPECT_EQ(engine.GetError(nullptr), ERROR_XML);
    EXPECT_EQ(side.states, std::vector<XmppState>{XmppState::STATE_CLOSED});
}

TEST_F(XmppEngineTest, ServerClosingTagEndsTheDocument) {
    Open();
    Feed("</stream:stream>");
    EXPECT_EQ(engine.GetError(nullptr), ERROR_DOCUMENT_CLOSED);
    EXPECT_EQ(side.closes, 1);
}

TEST_F(XmppEngineTest, NextIdCountsPerEngine) {
    EXPECT_EQ(engine.NextId(), "0");
    EXPECT_EQ(engine.NextId(), "1");
}

TEST(XmppEngineErrorReply, CopiesAttributesAndChildrenAndAddsText) {
    XmlElement req(XmppConstants::QN_IQ);
    req.AddAttr(XmppConstants::QN_TO, "me");
    req.AddAttr(XmppConstants::QN_ID, "7");
    req.AddAttr(XmppConstants::QN_TYPE, "set");
    req.AddAttr(XmppConstants::QN_FROM, "them");
    req.AddText("t");
    auto reply = XmppEngineImpl::MakeStanzaError(req, XSE_BAD_REQUEST, "why");
    std::string printed;
    reply->Print(printed, XmppEngineImpl::XMPP_CLIENT_NAMESPACES);
    EXPECT_EQ(printed,
              "<iq type=\"error\" id=\"7\" to=\"them\">t<error code=\"400\" type=\"modify\">"
              "<bad-request xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error>"
              "<text xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\">why</text></iq>");
    auto none = XmppEngineImpl::MakeStanzaError(req, static_cast<XmppStanzaError>(21), "");
    EXPECT_EQ(none->FirstNamed(XmppConstants::QN_ERROR), nullptr);
}

}  // namespace
}  // namespace mavrel

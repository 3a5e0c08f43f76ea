#include "xmpp/transports/BoshResponse.h"
#include "xmpp/transports/BoshSocket.h"
#include "xmpp/transports/StreamText.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kNs = " xmlns='http://jabber.org/protocol/httpbind'";

TEST(BoshResponseTest, TypesFollowTheBodyAndTheSessionState) {
    struct Case {
        const char* name;
        std::string text;
        SOCKET_STATE state;
        RESP_TYPE type;
    };
    const std::vector<Case> cases = {
        {"creation", "<body sid='s1'" + kNs + "/>", SESSION_CREATE_INIT, SESSION_CREATE_RESP},
        {"creation without sid", "<body wait='5'" + kNs + "/>", SESSION_CREATE_INIT,
         TERMINATE_ERR_RESP},
        {"empty creation answer", "", SESSION_CREATE_INIT, TERMINATE_ERR_RESP},
        {"empty poll answer", "", SESSION_CREATED, NODATA_RESP},
        {"not XML", "<body sid='s1'", SESSION_CREATE_INIT, TERMINATE_ERR_RESP},
        {"not a body", "<html/>", SESSION_CREATED, TERMINATE_ERR_RESP},
        {"HTTP error", "HTTP_ERROR: 404", SESSION_CREATED, TERMINATE_ERR_RESP},
        {"terminate with condition", "<body type='terminate' condition='host-unknown'" + kNs + "/>",
         SESSION_CREATED, TERMINATE_ERR_RESP},
        {"terminate while terminating", "<body type='terminate'" + kNs + "/>", TERMINATE_INIT,
         TERMINATE_RESP},
        {"terminate otherwise", "<body type='terminate'" + kNs + "/>", SESSION_CREATED,
         NODATA_RESP},
        {"recoverable", "<body type='error'" + kNs + "/>", SESSION_CREATED, RECOVERABLE_ERR_RESP},
        {"no data", "<body" + kNs + "/>", SESSION_CREATED, NODATA_RESP},
        {"data", "<body" + kNs + "><message/></body>", SESSION_CREATED, DATA_RESP},
        {"condition in session", "<body condition='x'" + kNs + "><message/></body>",
         SESSION_CREATED, NONE_TYPE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Response(c.text, c.state).GetResponseType(), c.type);
    }
}

TEST(BoshResponseTest, KeepsThePayloadBytesAndReadsAttributesWithTheParser) {
    const std::string payload =
        "<message xmlns='jabber:client'><body>é → 😀 &amp; "
        "&lt;/body&gt;</body></message><iq type='result'/>";
    const Response r("<body sid='a b' wait=\"abc\" type='x>y'" + kNs + ">" + payload + "</body>",
                     SESSION_CREATED);
    EXPECT_EQ(r.GetXmppData(), payload);
    EXPECT_EQ(r.GetAttrs().at("sid"), "a b");  // a space inside a value stays
    EXPECT_EQ(r.GetAttrs().at("wait"), "abc");
    EXPECT_EQ(r.GetAttrs().at("type"), "x>y");
    const Response selfClosing("<body sid='s' type='terminate'" + kNs + "/>", SESSION_CREATED);
    EXPECT_EQ(selfClosing.GetAttrs().at("type"), "terminate");
    EXPECT_TRUE(selfClosing.IsEmpty());
}

// The start tag is the root's, not a "<body" inside a comment before it,
// whose unpaired quote once sent the reading past the text's end.
TEST(BoshResponseTest, APrologueBeforeTheBodyIsSkipped) {
    const std::string body = "<body sid=\"s1\" xmlns=\"http://jabber.org/protocol/httpbind\"/>";
    struct Case {
        const char* name;
        std::string text;
        RESP_TYPE type;
    };
    const std::vector<Case> cases = {
        {"comment with a body and a quote", "<!--<body '-->" + body, SESSION_CREATE_RESP},
        {"declaration and comment", "<?xml version='1.0'?>\n<!-- <body -->\n" + body,
         SESSION_CREATE_RESP},
        {"unterminated comment", "<!--<body '" + body, TERMINATE_ERR_RESP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Response r(c.text, SESSION_CREATE_INIT);
        EXPECT_EQ(r.GetResponseType(), c.type);
        if (c.type == SESSION_CREATE_RESP) {
            EXPECT_EQ(r.GetAttrs().at("sid"), "s1");
        }
    }
}

TEST(BoshResponseTest, FindsTheBodySpanOfAnHttpAnswer) {
    struct Case {
        const char* name;
        std::string data;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"whole body", "HTTP/1.1 200 OK\r\n\r\n<body a='1'><x/></body>\r\n",
         "<body a='1'><x/></body>"},
        {"up to the last close", "<body><body/></body><p/></body>tail",
         "<body><body/></body><p/></body>"},
        {"self-closing", "junk<body sid='s'/> more>", "<body sid='s'/>"},
        {"unfinished start tag", "<body sid='s'", ""},
        {"no body", "<html></html>", ""},
        {"a close before the body", "</body><body sid='s'/>", "<body sid='s'/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string_view body = "untouched";
        EXPECT_TRUE(Response::ParseHTTPMessage(c.data, 200, body));
        EXPECT_EQ(body, c.body);
    }
    const Response r("<body sid='s'" + kNs + "><message/></body>", SESSION_CREATED);
    EXPECT_EQ(r.GetBodyDataLength(), r.GetBodyData().size());
    EXPECT_EQ(r.GetBodyDataLength(), std::string("<body sid='s'" + kNs + ">").size());
    EXPECT_EQ(r.GetXmppDataLength(), std::string("<message/>").size());
}

TEST(BoshSocketTest, RequestIdsStayWithinTheServersRequestWindow) {
    struct Case {
        const char* name;
        int next, lowest, requests;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"nothing outstanding", 500, 0, 0, true},
        {"one ahead of the held poll", 106, 105, 2, true},
        {"two ahead with a window of two", 107, 105, 2, false},
        {"no window given counts two", 107, 105, 0, false},
        {"a wider window", 107, 105, 3, true},
        {"at the edge of a wider window", 108, 105, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoshSocket::RidInWindow(c.next, c.lowest, c.requests), c.allowed);
    }
}

TEST(StreamTextTest, SplitsHeaderCloseAndDataByTheMarkup) {
    using K = StreamText::Kind;
    struct Case {
        const char* name;
        std::string text;
        std::vector<StreamText::Piece> pieces;
    };
    const std::string header = "<stream:stream to='x' version='1.0'>";
    const std::string auth = "<auth mechanism='PLAIN'>AGEAYg==</auth>";
    const std::string chat =
        "<message><body>&lt;/stream:stream&gt; is how it ends</body></message>";
    const std::vector<Case> cases = {
        {"header and login element together",
         header + "\r\n" + auth,
         {{K::Header, header}, {K::Data, "\r\n" + auth}}},
        {"declaration dropped", "<?xml version='1.0'?>" + header, {{K::Header, header}}},
        {"a chat line naming the close tag", chat, {{K::Data, chat}}},
        {"close after a stanza",
         "<presence/></stream:stream>",
         {{K::Data, "<presence/>"}, {K::Close, "</stream:stream>"}}},
        {"attribute holding a tag",
         "<iq id='</stream:stream>'/>",
         {{K::Data, "<iq id='</stream:stream>'/>"}}},
        {"nested stream-like element",
         "<x><stream:stream/></x>",
         {{K::Data, "<x><stream:stream/></x>"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = StreamText::Split(c.text);
        ASSERT_EQ(got.size(), c.pieces.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.pieces[i].kind);
            EXPECT_EQ(got[i].text, c.pieces[i].text);
        }
    }
}

TEST(StreamTextTest, FindsWhereWholeElementsEnd) {
    EXPECT_EQ(StreamText::CompleteElements("<a/><b>x</b><c>"), 12u);
    EXPECT_EQ(StreamText::CompleteElements("<a x='>'>"), 0u);
    EXPECT_EQ(StreamText::FirstElementName(" <stream:features><x/></stream:features>"),
              "stream:features");
}

}  // namespace
}  // namespace mavrel

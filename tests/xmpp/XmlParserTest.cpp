/*
 * Feeds XML text to XmlParser, whole or cut into chunks, and compares what reaches the handler
 * with an expected list of strings. Recorder writes down the raw events with resolved names, while
 * StanzaCollector passes them to an XmlBuilder and prints each finished child of the root. Parser,
 * handler and builder keep state from one Parse call to the next, so a document may arrive in
 * pieces, and a test that needs a clean start makes new objects or calls Reset. Failures show both
 * in the result of Parse and as an "error" line from the handler.
 */
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// Writes every event as one line, with names resolved through the context.
class Recorder : public XmlParseHandler {
public:
    // The flag given to ResolveQName tells attributes from elements. A name without a prefix takes
    // the default namespace as an element but none as an attribute, so <a xmlns='urn:d' k='v'> is
    // recorded as "start urn:d|a |xmlns=urn:d |k=v".
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes atts) override {
        QName q = ctx.ResolveQName(name, false);
        std::string line = "start " + q.Namespace() + "|" + q.LocalPart();
        for (const auto& [n, v] : atts) {
            QName a = ctx.ResolveQName(n, true);
            line += " " + a.Namespace() + "|" + a.LocalPart() + "=" + std::string(v);
        }
        events.push_back(line);
    }
    // Takes the name as written, prefix included and unresolved: <p:a/> starts as "urn:p|a" but
    // ends as "p:a".
    void EndElement(XmlParseContext&, std::string_view name) override {
        events.push_back("end " + std::string(name));
    }
    void CharacterData(XmlParseContext&, std::string_view text) override {
        events.push_back("text " + std::string(text));
    }
    // Counts the calls, so that a test can tell one report from several, and copies the message
    // while the context is at hand.
    void Error(XmlParseContext& ctx, XML_Error code) override {
        events.push_back("error " + std::to_string(static_cast<int>(code)));
        message = ctx.ErrorMessage();
        ++errors;
    }
    std::vector<std::string> events;
    std::string message;
    int errors = 0;
};

// The two declarations the stream engine prints stanzas with.
const std::vector<std::string> kStreamNs = {"stream", "http://etherx.jabber.org/streams", "",
                                            "jabber:client"};

// Splits a stream into its header and stanzas the way the stream engine does:
// depth 1 is the root, each finished child of it is one stanza.
class StanzaCollector : public XmlParseHandler {
public:
    // The root stays open for the whole stream, so its header is built at once from the start tag
    // alone and never reaches builder_. Deeper elements go to builder_, which therefore sees each
    // stanza as a tree of its own.
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes atts) override {
        if (depth_++ == 0) {
            auto header = XmlBuilder::BuildElement(ctx, name, atts);
            out.push_back(header ? "header " + header->Str() : "bad header");
            return;
        }
        builder_.StartElement(ctx, name, atts);
    }
    void EndElement(XmlParseContext& ctx, std::string_view name) override {
        // For <s><m><b/></m></s> the depth runs 1, 2, 3, 2, 1, 0. It is lowered before the tests,
        // so 1 means that a stanza has just closed and 0 that the root has.
        if (--depth_ == 0) {
            out.push_back("end");
            return;
        }
        // The builder has to see the end tag before the depth test below, since the element is
        // released only once it is closed.
        builder_.EndElement(ctx, name);
        if (depth_ == 1) {
            auto stanza = builder_.ReleaseBuiltElement();
            std::string text;
            // kStreamNs lists prefix and namespace in turn, the empty prefix standing for the
            // default. Passing it makes the printer take both as declared already, so a stanza in
            // jabber:client comes out without an xmlns of its own.
            stanza->Print(text, kStreamNs);
            out.push_back(text);
        }
    }
    void CharacterData(XmlParseContext& ctx, std::string_view text) override {
        // Text at depth 1 lies between stanzas and belongs to none; the builder was never given
        // the root and has no open element to hold it.
        if (depth_ > 1) {
            builder_.CharacterData(ctx, text);
        }
    }
    void Error(XmlParseContext& ctx, XML_Error code) override {
        builder_.Error(ctx, code);
        out.push_back("error " + std::to_string(static_cast<int>(code)));
    }
    std::vector<std::string> out;

private:
    // Number of elements now open, the root included.
    int depth_ = 0;
    XmlBuilder builder_;
};

const std::string kStream =
    "<?xml version='1.0'?>"
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='abc' version='1.0'>"
    "<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><jid>u@h/r</jid></success>\n  "
    "<iq type='result' id='PlayerSpawnTask3' from='table@game.h'>"
    "<query xmlns='prux:iq:spawn:character'><card id='7'>A &amp; B &#x263A; &lt;x&gt;</card>"
    "<t:tick xmlns:t='urn:tick' t:at='10'>5</t:tick><![CDATA[<raw> & ]]></query></iq>"
    "<message to='me@h' type='chat'><body>  hello \xC3\xA9  </body><x xmlns='jabber:x:delay'/>"
    "</message>"
    "<presence><status>   </status></presence>"
    "</stream:stream>";

// Each cut is the offset where a chunk ends. The text's size is added as the last one, so the tail
// is fed too: a cut at 5 in 12 bytes gives bytes 0 to 4, then 5 to 11. Cuts must ascend and stay
// within the text, because cut - at is unsigned and would wrap.
std::vector<std::string> Collect(const std::string& text, std::vector<std::size_t> cuts) {
    StanzaCollector c;
    XmlParser p(&c);
    std::size_t at = 0;
    cuts.push_back(text.size());
    for (std::size_t cut : cuts) {
        EXPECT_TRUE(p.Parse(text.data() + at, cut - at, false));
        at = cut;
    }
    return c.out;
}

TEST(XmlParserTest, StreamSplitsIntoHeaderAndStanzas) {
    const auto out = Collect(kStream, {});
    // One header, four stanzas and the end of the root.
    ASSERT_EQ(out.size(), 6u);
    // Built from the start tag only, the header prints as an empty element although the stream
    // goes on. Str() is given no outer declarations, so the header shows its own.
    EXPECT_EQ(out[0],
              "header <stream:stream xmlns=\"jabber:client\" "
              "xmlns:stream=\"http://etherx.jabber.org/streams\" id=\"abc\" version=\"1.0\"/>");
    EXPECT_EQ(out[1],
              "<success xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"><jid>u@h/r</jid></success>");
    // Printing normalizes the spelling: single quotes become double, the reference &#x263A;
    // becomes its three UTF-8 bytes, and the CDATA section becomes escaped text. A comparison with
    // the input string itself would fail.
    EXPECT_EQ(out[2],
              "<iq type=\"result\" id=\"PlayerSpawnTask3\" from=\"table@game.h\">"
              "<query xmlns=\"prux:iq:spawn:character\"><card id=\"7\">A &amp; B \xE2\x98\xBA "
              "&lt;x&gt;</card><t:tick xmlns:t=\"urn:tick\" t:at=\"10\">5</t:tick>"
              "&lt;raw&gt; &amp; </query></iq>");
    EXPECT_EQ(out[3],
              "<message to=\"me@h\" type=\"chat\"><body>  hello \xC3\xA9  </body>"
              "<x xmlns=\"jabber:x:delay\"/></message>");
    EXPECT_EQ(out[4], "<presence><status/></presence>");  // white space only is no text
    EXPECT_EQ(out[5], "end");
}

TEST(XmlParserTest, SameStanzasWhateverTheChunkBoundaries) {
    const auto whole = Collect(kStream, {});
    // Tries each split into two non-empty chunks, including those inside a tag, a reference, the
    // CDATA marker and the two bytes of \xC3\xA9. ASSERT stops at the first bad cut rather than
    // repeating the failure for the rest.
    for (std::size_t cut = 1; cut < kStream.size(); ++cut) {
        ASSERT_EQ(Collect(kStream, {cut}), whole) << "cut at " << cut;
    }
    // With a cut after each byte, every chunk is one byte long, so no token longer than that is
    // ever seen whole.
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < kStream.size(); ++i) {
        everyByte.push_back(i);
    }
    EXPECT_EQ(Collect(kStream, everyByte), whole);
}

// The reader hands a run over in pieces: plain text straight from its input,
// references and line ends from buffers of its own. However the input is cut,
// the pieces join into one text, delivered once.
TEST(XmlParserTest, TextPiecesJoinIntoOneRunAtEveryCut) {
    // The first run covers both line-end rules: \r\n becomes one \n, and so does a lone \r, here
    // right before a tag. A cut between \r and \n must not yield two line ends. In the second run
    // "<", " x " and two plain spaces join into "< x   ".
    const std::string doc =
        "<r><a>one\r\ntwo &amp; three&#x41;\r</a><b>&lt;<![CDATA[ x ]]>  </b><c>plain</c></r>";
    const std::vector<std::string> want = {"start |r", "start |a", "text one\ntwo & threeA\n",
                                           "end a",    "start |b", "text < x   ",
                                           "end b",    "start |c", "text plain",
                                           "end c",    "end r"};
    // Cuts at 0 and at the full size are included, so an empty chunk before or after the document
    // must add no event.
    for (std::size_t cut = 0; cut <= doc.size(); ++cut) {
        Recorder r;
        XmlParser p(&r);
        p.Parse(doc.substr(0, cut), false);
        p.Parse(doc.substr(cut), false);
        ASSERT_EQ(r.events, want) << "cut at " << cut;
    }
}

// The result of Parse is not looked at here; a refused input shows as an "error" line in the
// returned events and fails the comparison.
std::vector<std::string> Events(const std::string& text, Recorder* rec = nullptr) {
    Recorder local;
    Recorder& r = rec ? *rec : local;
    XmlParser p(&r);
    p.Parse(text, false);
    return r.events;
}

TEST(XmlParserTest, EventsAndNameResolution) {
    struct Case {
        const char* input;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"<a/>", {"start |a", "end a"}},
        {"<a>x<b/>y</a>", {"start |a", "text x", "start |b", "end b", "text y", "end a"}},
        {"<a> \n\t<b/></a>", {"start |a", "start |b", "end b", "end a"}},
        {"<a><![CDATA[  ]]></a>", {"start |a", "text   ", "end a"}},
        {"<p:a xmlns:p='urn:p'/>",
         {"start urn:p|a http://www.w3.org/2000/xmlns/|p=urn:p", "end p:a"}},
        {"<a xmlns='urn:d' k='v'><b/></a>",
         {"start urn:d|a |xmlns=urn:d |k=v", "start urn:d|b", "end b", "end a"}},
        {"<a xml:lang='en'/>", {"start |a http://www.w3.org/XML/1998/namespace|lang=en", "end a"}},
        {"<?xml version='1.0' encoding='UTF-8'?><a/>", {"start |a", "end a"}},
        {"<a>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;</a>", {"start |a", "text &<>\"'AB", "end a"}},
        {"<a><!-- note --><?pi data?>t</a>", {"start |a", "text t", "end a"}},
        // A default namespace holds for its element's content only, also for
        // a name read before in another namespace.
        {"<r><a xmlns='urn:1'><b/></a><b/><a xmlns='urn:2'><b/><c xmlns=''><b/></c></a>"
         "<p:c xmlns:p='urn:p'><b/></p:c></r>",
         {"start |r",
          "start urn:1|a |xmlns=urn:1",
          "start urn:1|b",
          "end b",
          "end a",
          "start |b",
          "end b",
          "start urn:2|a |xmlns=urn:2",
          "start urn:2|b",
          "end b",
          "start |c |xmlns=",
          "start |b",
          "end b",
          "end c",
          "end a",
          "start urn:p|c http://www.w3.org/2000/xmlns/|p=urn:p",
          "start |b",
          "end b",
          "end p:c",
          "end r"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Events(c.input), c.events) << c.input;
    }
}

TEST(XmlParserTest, NamesPastWhatTheParserKeepsStillResolveInTheirScope) {
    // More distinct names than the parser's name store holds, so it starts
    // afresh while scopes are open; names read before resolve the same after.
    std::string text = "<r xmlns='urn:d'><a k='1'/>";
    // The root is never closed in the text, so no "end r" is expected.
    std::vector<std::string> expected = {"start urn:d|r |xmlns=urn:d", "start urn:d|a |k=1",
                                         "end a"};
    for (int i = 0; i < 5000; ++i) {
        const std::string n = "n" + std::to_string(i);
        // The same string serves as element and attribute name, so one spelling has to resolve in
        // two ways: n0 is in urn:d as an element and in no namespace as an attribute.
        text += "<" + n + " " + n + "='v'/>";
        expected.push_back("start urn:d|" + n + " |" + n + "=v");
        expected.push_back("end " + n);
    }
    // Both names were read before the 5000 others. Here a must still find the root's default
    // namespace, and q:a and q:k the prefix declared in their own tag.
    text += "<a k='2'/><q:a xmlns:q='urn:q' q:k='3'/>";
    expected.insert(expected.end(), {"start urn:d|a |k=2", "end a",
                                     "start urn:q|a http://www.w3.org/2000/xmlns/|q=urn:q "
                                     "urn:q|k=3",
                                     "end q:a"});
    EXPECT_EQ(Events(text), expected);
}

struct ErrorCase {
    const char* name;
    std::string input;
    XML_Error code;
    // Raised while building elements, so only a building consumer sees it.
    bool whileBuilding = false;
};

TEST(XmlParserTest, MalformedOrRefusedInputIsReportedOnceToTheConsumer) {
    // lol2 would expand to four copies of lol. The expected code is the refusal of the DTD, not of
    // the expansion, and the bare "<!DOCTYPE a>" below gets the same one: the declaration is
    // enough, whatever it holds.
    const std::string laughs =
        "<?xml version='1.0'?><!DOCTYPE lolz [<!ENTITY lol 'lol'>"
        "<!ENTITY lol2 '&lol;&lol;&lol;&lol;'>]><lolz>&lol2;</lolz>";
    const std::string external =
        "<!DOCTYPE a [<!ENTITY ext SYSTEM 'file:///etc/passwd'>]><a>&ext;</a>";
    // In "same name twice" p:x and q:x differ as written and clash only once both prefixes resolve
    // to u. That is why a consumer that builds elements is needed to notice it.
    const ErrorCase cases[] = {
        {"tag mismatch", "<a><b></a>", XML_Error::XML_ERROR_TAG_MISMATCH},
        {"bad token", "<a><<</a>", XML_Error::XML_ERROR_INVALID_TOKEN},
        {"undefined entity", "<a>&nbsp;</a>", XML_Error::XML_ERROR_UNDEFINED_ENTITY},
        {"entity expansion", laughs, XML_Error::XML_ERROR_DTD_REFUSED},
        {"external entity", external, XML_Error::XML_ERROR_DTD_REFUSED},
        {"plain doctype", "<!DOCTYPE a><a/>", XML_Error::XML_ERROR_DTD_REFUSED},
        {"undeclared prefix", "<a><p:b/></a>", XML_Error::XML_ERROR_SYNTAX, true},
        {"reserved prefix", "<a xmlns:xmlfoo='u'><xmlfoo:b/></a>", XML_Error::XML_ERROR_SYNTAX,
         true},
        {"empty prefix", "<a><b :xmlns='u'/></a>", XML_Error::XML_ERROR_SYNTAX, true},
        {"two colons", "<a xmlns:p='u'><p:b:c/></a>", XML_Error::XML_ERROR_SYNTAX, true},
        {"empty prefix binding", "<a xmlns:p=''/>", XML_Error::XML_ERROR_SYNTAX},
        // Prefixes the reader's name rules let through but that are no names
        // without a colon: printed back, they would break the stream.
        {"prefix starting with a digit", "<a><b xmlns:1='s' xmlns:x='s' x:c=''/></a>",
         XML_Error::XML_ERROR_SYNTAX},
        {"prefix starting with a hyphen", "<a xmlns:-p='u'/>", XML_Error::XML_ERROR_SYNTAX},
        {"prefix starting with a dot", "<a xmlns:.p='u'/>", XML_Error::XML_ERROR_SYNTAX},
        {"prefix starting with a combining mark", "<a xmlns:\xCC\x80p='u'/>",
         XML_Error::XML_ERROR_SYNTAX},
        {"prefix with a colon", "<a xmlns:p:q='u'/>", XML_Error::XML_ERROR_SYNTAX},
        {"same name twice", "<a xmlns:p='u' xmlns:q='u' p:x='1' q:x='2'/>",
         XML_Error::XML_ERROR_DUPLICATE_ATTRIBUTE, true},
        {"bad utf-8", "<a>\xC3\x28</a>", XML_Error::XML_ERROR_INVALID_TOKEN},
        {"forbidden char ref", "<a>&#1;</a>", XML_Error::XML_ERROR_BAD_CHAR_REF},
    };
    for (const auto& c : cases) {
        StanzaCollector sc;
        Recorder r;
        std::vector<XmlParseHandler*> handlers = {&sc};
        // Recorder builds no elements, so it raises none of the errors found while building and
        // would see such input as well formed. Those cases run with the collector alone.
        if (!c.whileBuilding) {
            handlers.push_back(&r);
        }
        for (XmlParseHandler* h : handlers) {
            // Each handler gets its own parser, as a failed one takes no more input.
            XmlParser p(h);
            EXPECT_FALSE(p.Parse(c.input, false)) << c.name;
            EXPECT_EQ(p.GetError(), c.code) << c.name;
            // Failure lasts: well-formed input is refused as well after it. The count of one error
            // below, taken after this second call, shows that the refusal is not reported again.
            EXPECT_FALSE(p.Parse("<more/>", false)) << c.name;
        }
        if (!c.whileBuilding) {
            EXPECT_EQ(r.errors, 1) << c.name;
            EXPECT_FALSE(r.message.empty()) << c.name;
            EXPECT_EQ(r.events.back(), "error " + std::to_string(static_cast<int>(c.code)))
                << c.name;
        }
        // Only the last entry is compared, since a header may have been collected before the
        // error.
        EXPECT_EQ(sc.out.back(), "error " + std::to_string(static_cast<int>(c.code))) << c.name;
    }
}

TEST(XmlParserTest, DeclaredPrefixesArePrintedBackAsXmlTheReaderTakes) {
    // A prefix may hold digits, dots, hyphens and letters beyond ASCII after
    // its first character; each stanza printed must read back the same.
    const std::string stream =
        "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>"
        "<iq xmlns:p1='u1' p1:a='1'><p1:q/></iq>"
        "<iq xmlns:_x.y-z='u2' xmlns:k='u2' k:b=''/>"
        "<iq xmlns:\xC3\xA9t\xC3\xA9='u3'><\xC3\xA9t\xC3\xA9:q \xC3\xA9t\xC3\xA9:c='3'/></iq>"
        "</stream:stream>";
    const auto first = Collect(stream, {});
    ASSERT_EQ(first.size(), 5u);
    // Skips the header at the front and the "end" at the back, leaving the three iq stanzas.
    for (std::size_t i = 1; i + 1 < first.size(); ++i) {
        // The stanza was printed as if the stream's two declarations were in force, so it has to
        // be read inside a root that makes them again. Without that root its unprefixed names
        // would lose their namespace.
        const std::string again =
            "<stream:stream xmlns='jabber:client' "
            "xmlns:stream='http://etherx.jabber.org/streams'>" +
            first[i] + "</stream:stream>";
        const auto second = Collect(again, {});
        ASSERT_EQ(second.size(), 3u) << first[i];
        EXPECT_EQ(second[1], first[i]);
    }
}

TEST(XmlParserTest, ResetStartsAFreshDocument) {
    Recorder r;
    XmlParser p(&r);
    // The mismatched end tag puts the parser into its failed state, and the next line shows that
    // only Reset leads out of it.
    EXPECT_FALSE(p.Parse("<a></b>", false));
    EXPECT_FALSE(p.Parse("<a/>", false));
    p.Reset();
    EXPECT_EQ(p.GetError(), XML_Error::XML_ERROR_NONE);
    // Reset concerns the parser only; the recorder still holds the events of the failed document.
    r.events.clear();
    // XML allows the declaration only at the very start of a document, so its acceptance shows
    // that nothing of the earlier input is left.
    EXPECT_TRUE(p.Parse("<?xml version='1.0'?><c/>", false));
    EXPECT_EQ(r.events, (std::vector<std::string>{"start |c", "end c"}));
}

TEST(XmlParserTest, ResetFromInsideAHandlerTakesEffectAfterTheChunk) {
    struct Resetting : Recorder {
        void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes a) override {
            Recorder::StartElement(ctx, name, a);
            if (name == "restart") {
                parser->Reset();
            }
        }
        XmlParser* parser = nullptr;
    } r;
    XmlParser p(&r);
    // The parser needs its handler when constructed, so the handler can learn of the parser only
    // afterwards, and before the first Parse.
    r.parser = &p;
    // The rest of this chunk is dropped without an error: neither the end of restart nor dropped
    // is recorded, and Parse still returns true. The next chunk then opens a new document with s2
    // as its root.
    EXPECT_TRUE(p.Parse("<s><restart/><dropped/>", false));
    EXPECT_TRUE(p.Parse("<s2><x/>", false));
    EXPECT_EQ(r.events, (std::vector<std::string>{"start |s", "start |restart", "start |s2",
                                                  "start |x", "end x"}));
}

TEST(XmlParserTest, DepthAndStanzaSizeAreCapped) {
    XmlParserLimits limits;
    limits.maxDepth = 8;
    limits.maxStanzaBytes = 1000;
    {
        Recorder r;
        XmlParser p(&r, limits);
        std::string deep = "<s>";
        for (int i = 0; i < 7; ++i) {
            deep += "<d>";
        }
        EXPECT_TRUE(p.Parse(deep, false));  // eight open: at the limit
        // The ninth open element, one past maxDepth.
        EXPECT_FALSE(p.Parse("<d>", false));
        EXPECT_EQ(p.GetError(), XML_Error::XML_ERROR_TOO_DEEP);
    }
    {
        // Many small stanzas are fine; one big one is not, even before it ends.
        StanzaCollector c;
        XmlParser p(&c, limits);
        EXPECT_TRUE(p.Parse("<s>", false));
        for (int i = 0; i < 100; ++i) {
            // Each message takes 520 bytes, so a hundred of them come to 52,000, far over the
            // limit of 1000. They pass only because the count starts again with each stanza.
            EXPECT_TRUE(p.Parse("<m><body>" + std::string(500, 'x') + "</body></m>", false));
        }
        EXPECT_TRUE(p.Parse("<m><body>", false));
        bool ok = true;
        // Offers up to 2000 bytes of a body that never closes and stops at the first refusal, so
        // the limit has to act before any end tag arrives.
        for (int i = 0; i < 20 && ok; ++i) {
            ok = p.Parse(std::string(100, 'y'), false);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(p.GetError(), XML_Error::XML_ERROR_TOO_LARGE);
        // The header, the hundred messages and one error; the unfinished message is not among
        // them.
        EXPECT_EQ(c.out.size(), 1u + 100u + 1u);
    }
    {
        // A stanza over the limit that arrives whole in one chunk, made of
        // small elements, is refused and never handed on.
        StanzaCollector c;
        XmlParser p(&c, limits);
        std::string big = "<s><m>";
        // 150 elements of 9 bytes make 1350, over the limit, though no single name or text is
        // long.
        for (int i = 0; i < 150; ++i) {
            big += "<c>12</c>";
        }
        EXPECT_FALSE(p.Parse(big + "</m>", false));
        EXPECT_EQ(p.GetError(), XML_Error::XML_ERROR_TOO_LARGE);
        EXPECT_EQ(c.out.size(), 1u + 1u);  // the header and the error
    }
    {
        // An endless start tag is refused too.
        Recorder r;
        XmlParser p(&r, limits);
        // The tag stays open inside an attribute value, so no start event for m can come. The
        // limit has to count the bytes taken in, not the events given out.
        EXPECT_TRUE(p.Parse("<s><m a='", false));
        bool ok = true;
        for (int i = 0; i < 20 && ok; ++i) {
            ok = p.Parse(std::string(100, 'z'), false);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(p.GetError(), XML_Error::XML_ERROR_TOO_LARGE);
    }
}

TEST(XmlParserTest, FloodsOfAttributesOrDeclarationsInOneTagAreRefused) {
    // Each under the stanza size cap, so only the per-tag caps can stop them.
    std::string declarations = "<m";
    for (int i = 0; i < 30'000; ++i) {
        declarations += " xmlns:p" + std::to_string(i) + "='u'";
    }
    std::string attributes = "<m";
    for (int i = 0; i < 90'000; ++i) {
        attributes += " a" + std::to_string(i) + "=''";
    }
    // The default namespace and 31 prefixes make 32 declarations. With the 96 plain attributes the
    // tag holds 128 entries, and it must be accepted.
    std::string underCaps = "<m xmlns='urn:d'";
    for (int i = 0; i < 31; ++i) {
        underCaps += " xmlns:p" + std::to_string(i) + "='u" + std::to_string(i) + "'";
    }
    for (int i = 0; i < 96; ++i) {
        underCaps += " a" + std::to_string(i) + "=''";
    }
    struct Case {
        const char* name;
        std::string stanza;
        XML_Error code;
    };
    const Case cases[] = {
        {"declarations", declarations + "/>", XML_Error::XML_ERROR_TOO_MANY_NAMESPACES},
        {"attributes", attributes + "/>", XML_Error::XML_ERROR_TOO_MANY_ATTRIBUTES},
        {"at both caps", underCaps + "/>", XML_Error::XML_ERROR_NONE},
    };
    for (const auto& c : cases) {
        // Guards the meaning of the test: a stanza over the size cap could be refused for its
        // size, and the per-tag caps would go untested.
        ASSERT_LT(c.stanza.size(), XmlParserLimits{}.maxStanzaBytes) << c.name;
        StanzaCollector sc;
        XmlParser p(&sc);
        // A small stanza goes first, so a refusal is seen to hit only what follows: its output
        // stays in the list next to the error.
        EXPECT_TRUE(p.Parse("<s xmlns='jabber:client'><m/>", false));
        const bool refused = c.code != XML_Error::XML_ERROR_NONE;
        EXPECT_EQ(p.Parse(c.stanza, false), !refused) << c.name;
        EXPECT_EQ(p.GetError(), c.code) << c.name;
        // The header, the small stanza, and then either the big stanza or the error.
        ASSERT_EQ(sc.out.size(), 3u) << c.name;
        EXPECT_EQ(sc.out[1], "<m/>");
        if (refused) {
            EXPECT_EQ(sc.out[2], "error " + std::to_string(static_cast<int>(c.code))) << c.name;
            EXPECT_FALSE(p.Parse("<m/>", false)) << c.name;
        }
    }
}

TEST(XmlParserTest, ParsedNamesShareTheConstantsRecords) {
    struct Grab : XmlParseHandler {
        void StartElement(XmlParseContext& ctx, std::string_view n, XmlAttributes) override {
            names.push_back(ctx.ResolveQName(n, false));
        }
        void EndElement(XmlParseContext&, std::string_view) override {}
        void CharacterData(XmlParseContext&, std::string_view) override {}
        void Error(XmlParseContext&, XML_Error) override {}
        std::vector<QName> names;
    } g;
    XmlParser p(&g);
    // Counts the interned names before the parse. The name never-interned-name must be used
    // nowhere else as an interned QName, or the unchanged count would no longer show that reading
    // an unknown name adds none.
    const std::size_t before = QName::InternedCount();
    p.Parse("<iq xmlns='jabber:client'><never-interned-name/></iq>", false);
    ASSERT_EQ(g.names.size(), 2u);
    // Equal text would not be enough here; the parsed name has to use the very record of the
    // constant.
    EXPECT_TRUE(g.names[0].SharesRecordWith(XmppConstants::QN_IQ));
    EXPECT_EQ(QName::InternedCount(), before);  // reading never adds names
}

}  // namespace
}  // namespace mavrel

/*
 * Builds elements in memory and compares their printed text with exact strings, so the order of
 * attributes and declarations counts too. PrintWithStream prints as inside an open stream, where
 * two namespaces are already declared, while Str() starts with none, so each namespace in use has
 * to be declared in the output.
 */
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace mavrel {
namespace {

// The two declarations the stream engine prints every stanza with.
const std::vector<std::string> kStreamNs = {"stream", std::string(XmppConstants::ns_stream_), "",
                                            std::string(XmppConstants::ns_client_)};

std::string PrintWithStream(const XmlElement& e) {
    std::string out;
    e.Print(out, kStreamNs);
    return out;
}

TEST(XmlPrinterTest, RequestInTheClientNamespaceWithAGameQuery) {
    XmlElement iq(XmppConstants::QN_IQ);
    iq.AddAttr(XmppConstants::QN_TYPE, "set");
    iq.AddAttr(XmppConstants::QN_ID, "PlayerSpawnTask1");
    iq.AddAttr(XmppConstants::QN_TO, "table@game.host");
    const QName query(true, "prux:iq:spawn:character", "query");
    // The flag true makes the element's namespace the default for its content. The children cardid
    // and pvg therefore need neither prefix nor declaration.
    XmlElement* q = iq.AddElement(std::make_unique<XmlElement>(query, true));
    q->AddElement(std::make_unique<XmlElement>(QName(true, "prux:iq:spawn:character", "cardid")))
        ->SetBodyText("7");
    q->AddElement(std::make_unique<XmlElement>(XmppConstants::QN_PVG))->SetBodyText("a-1-g");
    EXPECT_EQ(PrintWithStream(iq),
              "<iq type=\"set\" id=\"PlayerSpawnTask1\" to=\"table@game.host\">"
              "<query xmlns=\"prux:iq:spawn:character\"><cardid>7</cardid><pvg>a-1-g</pvg>"
              "</query></iq>");
}

TEST(XmlPrinterTest, EmptyElementsCloseThemselves) {
    XmlElement e(XmppConstants::QN_PRESENCE);
    EXPECT_EQ(PrintWithStream(e), "<presence/>");
    XmlElement s(XmppConstants::QN_STREAM_ERROR);
    EXPECT_EQ(PrintWithStream(s), "<stream:error/>");
}

TEST(XmlPrinterTest, Escaping) {
    XmlElement e(XmppConstants::QN_BODY);
    // In an attribute, tab, line feed and carriage return become references, since a reader would
    // turn the bare characters into spaces. In text only the carriage return needs one, because
    // readers change it to a line feed; quotes stay as they are there.
    e.AddAttr(XmppConstants::QN_ID, "a\"b<c>&d'e\tf\ng\rh");
    e.SetBodyText("<&\"'>\r\n\t");
    EXPECT_EQ(PrintWithStream(e),
              "<body id=\"a&quot;b&lt;c&gt;&amp;d'e&#9;f&#10;g&#13;h\">"
              "&lt;&amp;\"'&gt;&#13;\n\t</body>");
}

TEST(XmlPrinterTest, CharactersXmlForbidsAreDropped) {
    XmlElement e(XmppConstants::QN_BODY);
    // The length is given because the value holds a zero byte, at which a plain literal would end.
    e.AddAttr(XmppConstants::QN_ID, std::string("a\x01z\x00y", 5));
    // A C0 control, a lone continuation byte, a surrogate, U+FFFE, a truncated
    // sequence; the e-acute and the emoji stay.
    e.SetBodyText("x\x1f\x80\xED\xA0\x80\xEF\xBF\xBE\xC3\xA9\xF0\x9F\x98\x80\xE2\x82");
    EXPECT_EQ(PrintWithStream(e), "<body id=\"azy\">x\xC3\xA9\xF0\x9F\x98\x80</body>");
}

TEST(XmlPrinterTest, UndeclaredNamespacesGetASuggestedPrefix) {
    struct Case {
        const char* ns;
        const char* expected;
    };
    // Long last parts are cut, as abcdefg to abc, and a file extension is dropped. Prefixes
    // starting with xml are reserved, so ns takes their place. A prefix cannot start with a digit:
    // urn:1234 falls back to urn, and 12:34, with no usable part, to ns.
    const Case cases[] = {
        {"urn:xyz", "<xyz:e xmlns:xyz=\"urn:xyz\"/>"},
        {"urn:abcdefg", "<abc:e xmlns:abc=\"urn:abcdefg\"/>"},
        {"http://example.org/schema/mine.xsd",
         "<mine:e xmlns:mine=\"http://example.org/schema/mine.xsd\"/>"},
        {"urn:xmlthing", "<ns:e xmlns:ns=\"urn:xmlthing\"/>"},
        {"urn:1234", "<urn:e xmlns:urn=\"urn:1234\"/>"},
        {"12:34", "<ns:e xmlns:ns=\"12:34\"/>"},
        {"urn:a\"b", "<b:e xmlns:b=\"urn:a&quot;b\"/>"},
    };
    for (const auto& c : cases) {
        XmlElement e(QName(c.ns, "e"));
        EXPECT_EQ(e.Str(), c.expected) << c.ns;
    }
}

TEST(XmlPrinterTest, ASecondNamespaceWithTheSameSuggestionGetsANumber) {
    XmlElement outer(QName("urn:one:xyz", "a"));
    outer.AddElement(std::make_unique<XmlElement>(QName("urn:two:xyz", "b")));
    // The depth 1 puts c inside b, the last child, rather than beside it. There xyz still means
    // urn:one:xyz, because b took the prefix xyz2, so c needs no new declaration.
    outer.AddElement(std::make_unique<XmlElement>(QName("urn:one:xyz", "c")), 1);
    EXPECT_EQ(outer.Str(),
              "<xyz:a xmlns:xyz=\"urn:one:xyz\"><xyz2:b xmlns:xyz2=\"urn:two:xyz\"><xyz:c/>"
              "</xyz2:b></xyz:a>");
}

TEST(XmlPrinterTest, AttributesNeverUseTheDefaultNamespace) {
    XmlElement e(QName("urn:game", "q"), true);
    // The default namespace does not reach attributes, so urn:game is declared a second time with
    // a prefix, after the attributes. The prefix xml is built in and needs no declaration.
    e.AddAttr(QName("urn:game", "level"), "3");
    e.AddAttr(XmppConstants::QN_XML_LANG, "en");
    EXPECT_EQ(e.Str(),
              "<q xmlns=\"urn:game\" game:level=\"3\" xml:lang=\"en\" xmlns:game=\"urn:game\"/>");
}

TEST(XmlPrinterTest, ElementInNoNamespaceUnderADefaultUndeclaresIt) {
    XmlElement e(QName("urn:game", "q"), true);
    // Without xmlns="" the child would be read back as part of urn:game. Printed alone, as below,
    // it has no default to cancel.
    e.AddElement(std::make_unique<XmlElement>(QName("", "plain")));
    EXPECT_EQ(e.Str(), "<q xmlns=\"urn:game\"><plain xmlns=\"\"/></q>");
    XmlElement bare(QName("", "plain"));
    EXPECT_EQ(bare.Str(), "<plain/>");
}

TEST(XmlPrinterTest, QuotedValueHelperForHandWrittenTags) {
    std::string out;
    // Escapes and appends the content only; the surrounding quotes are left to the caller.
    XmlPrinter::PrintQuotedValue(out, "host\"><evil/>");
    EXPECT_EQ(out, "host&quot;&gt;&lt;evil/&gt;");
}

}  // namespace
}  // namespace mavrel

/*
 * Turns requests into values and values into stanzas for the request handlers. Fixture fills a
 * stored text with escaped values, while Reply, AddText and ErrorReply build an answer element by
 * element; Parsed and Printed convert between text and elements. The functions keep no state of
 * their own, and new elements are handed to the caller as unique_ptr.
 */
#include "devserver/StanzaKit.h"

#include "devserver/DevServerFixture.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlParser.h"
#include "xmpp/xml/XmlPrinter.h"

#include <array>
#include <span>
#include <sstream>

namespace mavrel::stanza_kit {

namespace {
std::string Escaped(const std::string& text) {
    std::string out;
    XmlPrinter::PrintBodyText(out, text);
    return out;
}
}  // namespace

// Splits at the first '=', so "a=b=c" gives a the value "b=c". Lines without '=' are skipped,
// blanks are kept, and the last of two equal keys wins.
Values Properties(const std::string& text) {
    Values values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

std::string Fixture(const std::string& name, const Values& values) {
    Values escaped;
    // Escaping happens before the filling, so a name holding '<' or '&' cannot break the fixture's
    // markup, which itself stays unescaped.
    for (const auto& [k, v] : values)
        escaped[k] = Escaped(v);
    std::string text = FillFixture(DevServerFixture(name), escaped);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Gives "" for a null parent, a missing child and an empty child alike, so a query lookup can be
// passed in unchecked; HasChild tells an empty child from a missing one.
std::string ChildText(const XmlElement* parent, const std::string& ns, const std::string& name) {
    if (parent == nullptr)
        return {};
    const XmlElement* e = parent->FirstNamed(QName(ns, name));
    return std::string(e != nullptr ? e->BodyText() : std::string_view());
}

bool HasChild(const XmlElement* parent, const std::string& ns, const std::string& name) {
    return parent != nullptr && parent->FirstNamed(QName(ns, name)) != nullptr;
}

std::unique_ptr<XmlElement> Reply(const XmlElement& request, const std::string& type,
                                  const std::string& from, const std::string& ns, bool query) {
    auto iq = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    iq->AddAttr(XmppConstants::QN_TYPE, type);
    // The request's id is repeated because an XMPP client matches an answer to its request by it.
    iq->AddAttr(XmppConstants::QN_ID, request.Attr(XmppConstants::QN_ID));
    iq->AddAttr(XmppConstants::QN_FROM, from);
    if (query)
        iq->AddElement(std::make_unique<XmlElement>(QName(true, ns, "query"), true));
    return iq;
}

// The element still belongs to iq; the result is null when Reply was made without a query.
XmlElement* QueryOf(XmlElement& iq, const std::string& ns) {
    return iq.FirstNamed(QName(ns, "query"));
}

void AddText(XmlElement& parent, const std::string& ns, const std::string& name,
             const std::string& text) {
    auto e = std::make_unique<XmlElement>(QName(true, ns, name));
    // Empty text still adds the element, just with no text in it.
    if (!text.empty())
        e->AddText(text);
    parent.AddElement(std::move(e));
}

std::unique_ptr<XmlElement> Parsed(const std::string& text) {
    XmlBuilder builder;
    XmlParser parser(&builder);
    if (!parser.Parse(text, true))
        return nullptr;
    return builder.ReleaseBuiltElement();
}

std::string Printed(const XmlElement& stanza) {
    // Pairs of prefix and namespace: "stream" for the stream's own, the empty prefix for the
    // client one.
    const std::array<std::string, 4> ns = {"stream", std::string(XmppConstants::ns_stream_), "",
                                           std::string(XmppConstants::ns_client_)};
    std::string out;
    // A stanza read from a fixture names no namespace and takes the stream's
    // as it stands; one built as jabber:client is printed in the stream's.
    if (stanza.Name().Namespace().empty())
        XmlPrinter::PrintXml(out, stanza, std::span<const std::string>());
    else
        XmlPrinter::PrintXml(out, stanza, std::span<const std::string>(ns));
    return out;
}

std::unique_ptr<XmlElement> ErrorReply(const XmlElement& request, const std::string& from,
                                       const std::string& ns, const std::string& text) {
    // Built without a query, so the error child sits directly under the iq.
    auto iq = Reply(request, "error", from, ns, false);
    AddText(*iq, ns, "error", text);
    return iq;
}

}  // namespace mavrel::stanza_kit

/*
 * Builds stanza text from a sample exchange and parses such text into an element tree. Push joins
 * the sender and the query into one iq, both written by the helpers here.
 */
#include "devserver/FixtureText.h"

#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlParser.h"

#include <algorithm>

namespace mavrel {

std::string FixtureText::From(const MetaFixture& f, const std::string& gameDomain) {
    return f.fromNode.empty() ? gameDomain : std::string(f.fromNode) + "@" + gameDomain;
}

std::string FixtureText::Query(std::string_view ns, std::string_view inner) {
    // The inner text goes in unescaped, so it must already be well-formed XML.
    return "<query xmlns=\"" + std::string(ns) + "\">" + std::string(inner) + "</query>";
}

std::unique_ptr<XmlElement> FixtureText::Parse(const std::string& text) {
    XmlBuilder builder;
    XmlParser parser(&builder);
    if (!parser.Parse(text, true))
        return nullptr;
    return builder.ReleaseBuiltElement();
}

const MetaFixture* FixtureText::Find(std::span<const MetaFixture> list, std::string_view ns) {
    auto it = std::find_if(list.begin(), list.end(), [ns](const auto& f) { return f.ns == ns; });
    // The pointer leads into the caller's list and lasts no longer than it; the first fixture of a
    // namespace wins.
    return it != list.end() ? &*it : nullptr;
}

std::string FixtureText::Push(const MetaFixture& f, const std::string& gameDomain,
                              const std::string& id, std::string_view type) {
    return "<iq type=\"" + std::string(type) + "\" id=\"" + id + "\" from=\"" +
           From(f, gameDomain) + "\">" + Query(f.ns, f.query) + "</iq>";
}

}  // namespace mavrel

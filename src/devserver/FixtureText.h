#pragma once

#include "devserver/fixtures/meta/MetaFixtures.h"
#include "xmpp/xml/XmlElement.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace mavrel {

// Turning the test server's sample exchanges into stanzas.
struct FixtureText {
    // The fixture's sender: its node at the game domain, or the domain.
    static std::string From(const MetaFixture& f, const std::string& gameDomain);
    // <query xmlns="ns">inner</query>
    static std::string Query(std::string_view ns, std::string_view inner);
    // nullptr for text that is not one well-formed element.
    static std::unique_ptr<XmlElement> Parse(const std::string& text);
    static const MetaFixture* Find(std::span<const MetaFixture> list, std::string_view ns);
    // The fixture as a push: <iq type id from><query/></iq>.
    static std::string Push(const MetaFixture& f, const std::string& gameDomain,
                            const std::string& id, std::string_view type);
};

}  // namespace mavrel

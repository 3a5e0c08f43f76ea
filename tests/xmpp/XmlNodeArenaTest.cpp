#include "StanzaCollector.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

std::string Stanza(int i) {
    return "<m id='" + std::to_string(i) + "'><body>text number " + std::to_string(i) +
           " long enough to leave the string's own buffer</body><x a='" + std::to_string(i) +
           "'/></m>";
}

std::vector<std::unique_ptr<XmlElement>> Parse(int from, int count) {
    StanzaCollector k;
    XmlParser p(&k);
    p.Parse("<s>", false);
    for (int i = from; i < from + count; ++i) {
        p.Parse(Stanza(i), false);
    }
    EXPECT_FALSE(k.failed);
    return std::move(k.stanzas);
}

TEST(XmlNodeArenaTest, ParsedTreesOutliveEachOtherInAnyOrderAndOnAnyThread) {
    auto first = Parse(0, 500);
    ASSERT_EQ(first.size(), 500u);
    // A child taken out of its stanza outlives the stanza.
    std::vector<std::unique_ptr<XmlChild>> bodies;
    for (int i = 0; i < 500; i += 7) {
        bodies.push_back(first[static_cast<std::size_t>(i)]->RemoveChildAfter(nullptr));
    }
    // Every other stanza goes now, the rest on another thread while this one
    // parses more into the freed room.
    for (std::size_t i = 0; i < first.size(); i += 2) {
        first[i].reset();
    }
    std::thread other([rest = std::move(first)]() mutable {
        for (auto& e : rest) {
            e.reset();
        }
    });
    auto second = Parse(500, 500);
    other.join();
    for (std::size_t n = 0; n < bodies.size(); ++n) {
        const int i = static_cast<int>(n) * 7;
        EXPECT_EQ(
            bodies[n]->AsElement()->BodyText(),
            "text number " + std::to_string(i) + " long enough to leave the string's own buffer");
    }
    for (std::size_t n = 0; n < second.size(); ++n) {
        EXPECT_EQ(second[n]->TextNamed(QName("", "body")),
                  "text number " + std::to_string(500 + n) +
                      " long enough to leave the string's own buffer");
        EXPECT_EQ(second[n]->Attr(QName("", "id")), std::to_string(500 + n));
        EXPECT_EQ(second[n]->FirstNamed(QName("", "x"))->Attr(QName("", "a")),
                  std::to_string(500 + n));
    }
    // A copy is independent of the blocks of its source.
    XmlElement copy(*second[3]);
    second.clear();
    EXPECT_EQ(copy.Attr(QName("", "id")), "503");
}

}  // namespace
}  // namespace mavrel

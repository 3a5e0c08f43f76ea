#include "StanzaCollector.h"
#include "xmpp/xml/XmlBuilder.h"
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

// Drops each stanza as it ends, except the first and the first child of the
// second, which stay while many more are read around them.
struct KeepTwo : XmlParseHandler {
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes atts) override {
        if (depth_++ > 0) {
            builder_.StartElement(ctx, name, atts);
        }
    }
    void EndElement(XmlParseContext& ctx, std::string_view name) override {
        if (--depth_ == 0) {
            return;
        }
        builder_.EndElement(ctx, name);
        if (depth_ > 1) {
            return;
        }
        auto stanza = builder_.ReleaseBuiltElement();
        const std::string want = std::to_string(read);
        wrong += stanza->Attr(QName("", "id")) == want ? 0 : 1;
        if (read == 0) {
            first = std::move(stanza);
        } else if (read == 1) {
            child = stanza->RemoveChildAfter(nullptr);
        }
        ++read;
    }
    void CharacterData(XmlParseContext& ctx, std::string_view text) override {
        builder_.CharacterData(ctx, text);
    }
    void Error(XmlParseContext&, XML_Error) override { ++wrong; }

    std::unique_ptr<XmlElement> first;
    std::unique_ptr<XmlChild> child;
    int read = 0;
    int wrong = 0;

private:
    int depth_ = 0;
    XmlBuilder builder_;
};

// The reading thread fills block after block and carves them afresh once
// their stanzas are gone; nodes still alive are never carved over, also
// after the thread has ended.
TEST(XmlNodeArenaTest, NodesStillAliveAreNeverCarvedOver) {
    KeepTwo sink;
    std::thread reader([&sink] {
        XmlParser p(&sink);
        p.Parse("<s>", false);
        for (int i = 0; i < 3000; ++i) {
            p.Parse(Stanza(i), false);
        }
    });
    reader.join();
    EXPECT_EQ(sink.read, 3000);
    EXPECT_EQ(sink.wrong, 0);
    ASSERT_TRUE(sink.first && sink.child);
    EXPECT_EQ(sink.first->Attr(QName("", "id")), "0");
    EXPECT_EQ(sink.first->TextNamed(QName("", "body")),
              "text number 0 long enough to leave the string's own buffer");
    EXPECT_EQ(sink.child->AsElement()->BodyText(),
              "text number 1 long enough to leave the string's own buffer");
}

}  // namespace
}  // namespace mavrel

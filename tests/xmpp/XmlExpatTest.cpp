/*
 * Checks that subscribers of the Expat adapter hear of each item straight after the parser's
 * handler, that a broken stream is reported a single time, and that records posted as messages
 * take the same route as parsed ones. The journal serves as handler and also receives the
 * subscribers' callbacks. The tests declare journal, parser and subscriptions in that order, so
 * they are destroyed in reverse and the callbacks go before what they point to.
 */
#include "device/LogCapture.h"
#include "xmpp/threads/Message.h"
#include "xmpp/xml/Expat.h"
#include "xmpp/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// The parser's handler and the adapter's subscribers write into one list, so
// the order between them shows.
struct Journal : XmlParseHandler {
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes) override {
        // The start line holds the resolved name and the end line the raw one, so b under the
        // default namespace is logged as urn:s:b when it opens and as b when it closes.
        lines.push_back("parser start " + ctx.ResolveQName(name, false).Merged());
    }
    void EndElement(XmlParseContext&, std::string_view name) override {
        lines.push_back("parser end " + std::string(name));
    }
    void CharacterData(XmlParseContext&, std::string_view text) override {
        lines.push_back("parser text " + std::string(text));
    }
    void Error(XmlParseContext&, XML_Error code) override {
        lines.push_back("parser error " + std::to_string(static_cast<int>(code)));
    }

    // Hold the subscriptions in a scope inside the parser's.
    [[nodiscard]] std::vector<EventSubscription> Subscribe(Expat& adapter) {
        // The callbacks write through this, so the journal must outlive the returned vector, and
        // the caller must keep that vector for as long as it wants the records.
        std::vector<EventSubscription> subs;
        subs.emplace_back(adapter.StartElement, [this](Expat*, const StartElementEventArgs& e) {
            std::string line = "record start " + e.name;
            for (const auto& [n, v] : e.atts) {
                line += " " + n + "=" + v;
            }
            lines.push_back(line);
        });
        subs.emplace_back(adapter.EndElemnt, [this](Expat*, const EndElementEventArgs& e) {
            lines.push_back("record end " + e.name);
        });
        subs.emplace_back(adapter.CharacterData, [this](Expat*, const CharacterDataEventArgs& e) {
            lines.push_back("record text " + e.text + " len " + std::to_string(e.len));
        });
        subs.emplace_back(adapter.XmlDecl, [this](Expat*, const XmlDeclEventArgs& e) {
            lines.push_back("record decl " + e.version + " " + e.enc + " " + e.standalone);
        });
        return subs;
    }

    std::vector<std::string> lines;
};

TEST(XmlExpatTest, SubscribersGetEachRecordRightAfterTheParser) {
    Journal j;
    XmlParser p(&j);
    // The declaration and the start of s are read before anyone subscribes. That is why no
    // declaration record appears and s has a lone parser line at its start, but both lines at its
    // end.
    EXPECT_TRUE(p.Parse("<?xml version='1.0' encoding='UTF-8'?><s xmlns='urn:s'>", false));
    const auto subs = j.Subscribe(p.Adapter());  // from the next chunk on
    // Expat may report text around an entity in several pieces, yet one line "x & y" is expected
    // from each side. The two spaces between the elements must bring no line at all.
    EXPECT_TRUE(p.Parse("<p:a xmlns:p='urn:p' k='v'>x &amp; y</p:a>  <b/></s>", false));
    EXPECT_EQ(j.lines, (std::vector<std::string>{
                           "parser start urn:s:s",
                           "parser start urn:p:a",
                           "record start p:a xmlns:p=urn:p k=v",
                           "parser text x & y",
                           "record text x & y len 0",
                           "parser end p:a",
                           "record end p:a",
                           "parser start urn:s:b",
                           "record start b",
                           "parser end b",
                           "record end b",
                           "parser end s",
                           "record end s",
                       }));
}

TEST(XmlExpatTest, AMalformedStreamIsLoggedAndReportedOnce) {
    LogCapture log;
    Journal j;
    XmlParser p(&j);
    EXPECT_FALSE(p.Parse("<s><a><<", false));
    // Once the stream has failed, further input is refused even if it is well formed by itself,
    // and it must not cause a second report.
    EXPECT_FALSE(p.Parse("<more/>", false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "error occured: not well-formed"));
    // Code 4 is Expat's XML_ERROR_INVALID_TOKEN, whose message begins with the "not well-formed"
    // looked for in the log.
    EXPECT_EQ(j.lines.back(), "parser error 4");
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "parser error 4"), 1);
}

template <class T>
Message Posted(Expat& adapter, std::int32_t id, T record) {
    // T is deduced from the argument, so each payload keeps the exact type of the record passed
    // in; a plain 0 travels as an int.
    return Message(&adapter, id, std::make_shared<TypedMessageData<T>>(std::move(record)));
}

TEST(XmlExpatTest, PostedRecordsAreDeliveredLikeReadOnes) {
    Journal j;
    XmlParser p(&j);
    Expat& adapter = p.Adapter();
    const auto subs = j.Subscribe(adapter);
    Message messages[] = {
        Posted(adapter, Expat::MSG_INIT, 0),
        Posted(adapter, Expat::MSG_XMLDECL, XmlDeclEventArgs("1.0", "UTF-8", "yes")),
        Posted(adapter, Expat::MSG_STARTELEMENT,
               StartElementEventArgs("q:a", {{"xmlns:q", "urn:q"}, {"id", "7"}})),
        Posted(adapter, Expat::MSG_CHARDATA, CharacterDataEventArgs("hi", 0)),
        Posted(adapter, Expat::MSG_ENDELEMENT, EndElementEventArgs("q:a")),
        Posted(adapter, 99, 0),
    };
    // The messages are handed over directly, with no queue or thread between, so the lines are
    // complete when the loop ends.
    for (Message& m : messages) {
        adapter.OnMessage(m);
    }
    // The first and the last message leave no trace. The journal handles no declarations as a
    // parser handler, so that one shows as a record only. The prefix q resolves because the posted
    // attributes carry its binding to urn:q.
    EXPECT_EQ(j.lines, (std::vector<std::string>{
                           "record decl 1.0 UTF-8 yes",
                           "parser start urn:q:a",
                           "record start q:a xmlns:q=urn:q id=7",
                           "parser text hi",
                           "record text hi len 0",
                           "parser end q:a",
                           "record end q:a",
                       }));
}

}  // namespace
}  // namespace mavrel

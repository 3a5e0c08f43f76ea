/*
 * Checks a string type that keeps short texts inside itself, first alone and then as it serves
 * parsed stanzas. A table of steps drives it through assigning and appending, on the heap and
 * within an arena scope, and compares the whole text after each step. The later tests cut one
 * stream into reads of different sizes, then let a second thread change, copy and free finished
 * trees while the first goes on parsing.
 */
#include "StanzaCollector.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlNodeArena.h"
#include "xmpp/xml/XmlNodeString.h"
#include "xmpp/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

// One step on a string, and the whole text it must hold afterwards.
struct Step {
    // The two kinds with Own in their name take their characters from the string under test, so
    // they ignore the text field and need only the expected result.
    enum Kind { kAssign, kAppend, kAssignOwnTail, kAppendOwn } kind;
    std::string text;
    std::string expect;
};

struct StringCase {
    const char* name;
    // The steps of a case run on one string, so each expectation builds on the steps before it.
    std::vector<Step> steps;
};

// As many characters as fit inside the string, and one more.
const std::string kFull(XmlNodeString::kInline, 'a');
// Each of the three texts has its own letter, so characters left over from an earlier assignment
// would show.
const std::string kOver(XmlNodeString::kInline + 1, 'b');
const std::string k40(40, 'c');

const std::vector<StringCase>& StringCases() {
    static const std::vector<StringCase> cases = {
        {"EmptyStaysEmpty", {{Step::kAssign, "", ""}, {Step::kAppend, "", ""}}},
        {"FullInlineThenOneMore",
         {{Step::kAssign, kFull, kFull},
          {Step::kAppend, "x", kFull + "x"},
          {Step::kAppend, "", kFull + "x"}}},
        {"LongAssignThenShorter",
         {{Step::kAssign, k40, k40}, {Step::kAssign, "ab", "ab"}, {Step::kAssign, kOver, kOver}}},
        {"InlineGrowsOutAndOnward",
         {{Step::kAppend, "12345678", "12345678"},
          {Step::kAppend, "12345678", "1234567812345678"},
          {Step::kAppend, k40, "1234567812345678" + k40}}},
        {"OwnCharactersAppendedInline",
         {{Step::kAssign, "abc", "abc"}, {Step::kAppendOwn, "", "abcabc"}}},
        {"OwnCharactersAppendedWhileGrowing",
         {{Step::kAssign, kFull, kFull},
          {Step::kAppendOwn, "", kFull + kFull},
          {Step::kAppendOwn, "", kFull + kFull + kFull + kFull}}},
        {"OwnTailAssigned",
         {{Step::kAssign, "xy" + k40, "xy" + k40},
          {Step::kAssignOwnTail, "", k40},
          {Step::kAssign, "hello", "hello"},
          {Step::kAssignOwnTail, "", "llo"}}},
    };
    return cases;
}

void Apply(XmlNodeString& s, const Step& step) {
    switch (step.kind) {
        case Step::kAssign:
            s.Assign(step.text);
            break;
        case Step::kAppend:
            s.Append(step.text);
            break;
        case Step::kAssignOwnTail:
            // The view points into the string itself, so source and destination overlap: "hello"
            // has to become "llo" by moving three characters two places forward.
            s.Assign(s.View().substr(2));
            break;
        case Step::kAppendOwn:
            // Appending its own view doubles the text, so kFull becomes two and then four times as
            // long. If growing moves the characters, the old ones must stay readable until they
            // are copied.
            s.Append(s.View());
            break;
    }
}

// Each case on the heap and carved from a node block.
TEST(XmlNodeStringTest, AssignAndAppendKeepTheTextAndItsEnd) {
    for (const bool scoped : {false, true}) {
        for (const StringCase& c : StringCases()) {
            SCOPED_TRACE(std::string(c.name) + (scoped ? " in a block" : " on the heap"));
            // Declared before the string, so that the string is destroyed first, while the scope
            // is still open. Left empty, it opens no scope and gives the heap run.
            std::optional<XmlNodeArena::Scope> together;
            if (scoped) {
                together.emplace();
            }
            XmlNodeString s;
            for (const Step& step : c.steps) {
                Apply(s, step);
                EXPECT_EQ(s.View(), step.expect);
                // The size doesn't count the closing zero, so this looks one place past the text,
                // where the string has to keep a terminator after every step.
                EXPECT_EQ(s.View().data()[s.View().size()], '\0');
            }
        }
    }
}

// Short texts are copied in overlapping pieces: every length keeps every byte.
TEST(XmlNodeStringTest, EveryLengthIsCopiedWhole) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) {
            // Neighbouring characters differ and the letters repeat only after 26, so a piece
            // copied to a slightly wrong place changes the text.
            text += static_cast<char>('A' + i % 26);
        }
        const XmlNodeString made(text);
        EXPECT_EQ(made.View(), text) << n;
        EXPECT_EQ(made.View().data()[n], '\0');
        XmlNodeString assigned;
        assigned.Assign(text);
        EXPECT_EQ(assigned.View(), text) << n;
    }
}

TEST(XmlNodeStringTest, ManySmallPiecesMakeOneText) {
    XmlNodeString s;
    std::string expect;
    // The pieces are two to five characters long and add up to 13,890, so the text has to survive
    // repeated growth.
    for (int i = 0; i < 3000; ++i) {
        const std::string piece = std::to_string(i) + ",";
        s.Append(piece);
        expect += piece;
    }
    EXPECT_EQ(s.View(), expect);
}

TEST(XmlNodeStringTest, WipeOverwritesWhereTheCharactersWere) {
    for (const std::string& secret : {std::string("pw"), k40}) {
        XmlNodeString s(secret);
        // The address is taken before the wipe, because afterwards the view is empty and no longer
        // tells where the secret stood.
        const char* at = s.View().data();
        s.Wipe();
        EXPECT_EQ(s.View(), "");
        // The storage stays with the string, so it may still be read.
        EXPECT_EQ(std::string(at, secret.size()), std::string(secret.size(), '\0'));
    }
}

// Read in pieces of `step` bytes, so texts and values cross reads.
std::vector<std::unique_ptr<XmlElement>> ParseInPieces(const std::string& stream,
                                                       std::size_t step) {
    StanzaCollector sink;
    XmlParser parser(&sink);
    // The last piece may be shorter, as substr stops at the end of the stream.
    for (std::size_t at = 0; at < stream.size(); at += step) {
        parser.Parse(stream.substr(at, step), false);
    }
    EXPECT_FALSE(sink.failed);
    // The stanzas are moved out while parser and collector end with this function, so the trees
    // must not depend on either.
    return std::move(sink.stanzas);
}

// An attribute without a prefix has no namespace, while body inherits the default one of the
// stream. The names have to differ in this way for the lookups to match.
const QName kId(true, "", "id");
const QName kFrom(true, "", "from");
const QName kBody(true, "jabber:client", "body");

TEST(XmlNodeStringTest, ParsedValuesAndTextsAreWholeWhateverTheReads) {
    const std::string stream =
        "<stream xmlns='jabber:client'><message id='PlayerSpawnTask1234567' "
        "from='table12@game.127.0.0.1/t' a='&lt;&amp;&quot;'><body>Good game &amp; well played, "
        "see you at table &#52;2!</body></message><message id='s'><body>x</body></message>";
    // Single bytes cut inside entities, names and values, sevens cut at shifting places, and the
    // full length delivers everything in one call. The reference &#52; is the character 4, so
    // "&#52;2" must read as 42 in each case.
    for (const std::size_t step : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        SCOPED_TRACE("reads of " + std::to_string(step));
        auto got = ParseInPieces(stream, step);
        ASSERT_EQ(got.size(), 2u);
        const XmlElement& m = *got[0];
        EXPECT_EQ(m.Attr(kId), "PlayerSpawnTask1234567");
        EXPECT_EQ(m.Attr(kFrom), "table12@game.127.0.0.1/t");
        EXPECT_EQ(m.Attr(QName(true, "", "a")), "<&\"");
        EXPECT_EQ(m.TextNamed(kBody), "Good game & well played, see you at table 42!");
        // What was read prints back escaped.
        EXPECT_NE(m.Str().find("a=\"&lt;&amp;&quot;\""), std::string::npos);
        EXPECT_NE(m.Str().find("Good game &amp; well"), std::string::npos);
        EXPECT_EQ(got[1]->TextNamed(kBody), "x");
    }
}

// A parsed stanza is changed, copied and released on another thread while
// the parsing thread carves new stanzas into the freed room.
TEST(XmlNodeStringTest, ParsedTreesChangeAndTravelBetweenThreads) {
    std::string stream = "<stream xmlns='jabber:client'>";
    for (int i = 0; i < 300; ++i) {
        stream += "<message id='request number " + std::to_string(i) +
                  "' from='someone@example.org/resource'><body>a text that does not fit inline " +
                  std::to_string(i) + "</body></message>";
    }
    auto got = ParseInPieces(stream, 4096);
    ASSERT_EQ(got.size(), 300u);
    std::vector<std::unique_ptr<XmlElement>> copies;
    std::thread other([&got, &copies] {
        for (std::size_t i = 0; i < got.size(); ++i) {
            XmlElement& m = *got[i];
            // The id is copied out first, since the next line overwrites the attribute it was read
            // from.
            const std::string id(m.Attr(kId));
            m.SetAttr(kId, id + " answered on another thread, longer than before");
            m.SetAttr(kFrom, "me");
            m.FirstNamed(kBody)->SetBodyText("short");
            // Every third stanza is copied, 100 of 300, and the copy is made before the stanza may
            // be freed below. Stanza 6, for example, lives on only as a copy.
            if (i % 3 == 0) {
                copies.push_back(std::make_unique<XmlElement>(m));
            }
            if (i % 2 == 0) {
                got[i].reset();
            }
        }
    });
    auto more = ParseInPieces(stream, 1000);
    // The other thread writes to both vectors, so neither may be read before this join.
    other.join();
    // Only the odd entries are left; the even ones were reset and are null.
    for (std::size_t i = 1; i < got.size(); i += 2) {
        EXPECT_EQ(got[i]->Attr(kId), "request number " + std::to_string(i) +
                                         " answered on another thread, longer than before");
        EXPECT_EQ(got[i]->Attr(kFrom), "me");
        EXPECT_EQ(got[i]->TextNamed(kBody), "short");
    }
    // The remaining sources go before the copies are checked, so a copy still leaning on its
    // source would show.
    got.clear();
    ASSERT_EQ(copies.size(), 100u);
    // Copies were taken at 0, 3, 6 and so on, so number 5 comes from stanza 15.
    EXPECT_EQ(copies[5]->Attr(kId),
              "request number 15 answered on another thread, longer than before");
    EXPECT_EQ(copies[5]->TextNamed(kBody), "short");
    ASSERT_EQ(more.size(), 300u);
    EXPECT_EQ(more[299]->TextNamed(kBody), "a text that does not fit inline 299");
}

}  // namespace
}  // namespace mavrel

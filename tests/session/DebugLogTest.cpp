/*
 * Checks the log that cuts the XML stream into one line per tag or text, indents it and masks
 * secrets before handing it to a sink. Input and Output each keep a buffer of their own, read back
 * with false for input and true for output, which holds an unfinished piece until the next block.
 * That state is static and outlives a test, so the fixture resets it around each one and collects
 * the lines.
 */
#include "session/DebugLog.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace mavrel {
namespace {

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugLog::Reset();
        DebugLog::SetSink([this](const std::string& line, bool) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures the fixture, so it is removed before the fixture is destroyed.
        DebugLog::SetSink(nullptr);
        DebugLog::Reset();
    }
    std::vector<std::string> lines;
};

TEST_F(DebugLogTest, CutsTagsAndTextsIndentedByDepth) {
    DebugLog::Output("<iq type=\"get\"><query/>hi</iq>");
    EXPECT_EQ(lines, (std::vector<std::string>{"  <iq type=\"get\">", "    <query/>", "    hi",
                                               "  </iq>"}));
}

TEST_F(DebugLogTest, APartialTagWaitsForTheNextBlock) {
    DebugLog::Input("<message><bo");
    EXPECT_EQ(lines, (std::vector<std::string>{"  <message>"}));
    EXPECT_EQ(DebugLog::HeldBytes(false), 3u);
    DebugLog::Input("dy>x</body></message>");
    // Each block's cut starts at the outer depth again.
    EXPECT_EQ(lines, (std::vector<std::string>{"  <message>", "  <body>", "    x", "  </body>",
                                               "</message>"}));
}

TEST_F(DebugLogTest, EverySecretTextIsRemoved) {
    DebugLog::Output(
        "<auth mechanism=\"PLAIN\">c2VjcmV0</auth>"
        "<zolviauth xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"><resource>res</resource>"
        "<auth2 mechanism=\"PLAIN\">AHUxAHBhc3M=</auth2><salt>c2FsdA==</salt></zolviauth>"
        "<iq type=\"set\"><query xmlns=\"jabber:iq:devicetoken\"><token>push-tok</token>"
        "<platform>android_gcm</platform></query></iq>"
        "<iq type=\"set\"><query xmlns=\"zolvi:iq:payment\"><token>purchase</token>"
        "<signature>sig</signature></query></iq>"
        "<iq type=\"set\"><query xmlns=\"game:iq:gamecenter\"><salt>gc-salt</salt>"
        "<playerid>p1</playerid></query></iq>");
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    // "res" carries a line end because the tag name resource, which stays in the log, also
    // contains those letters.
    for (const char* secret : {"c2VjcmV0", "AHUxAHBhc3M=", "c2FsdA==", "push-tok", "purchase",
                               ">sig", "res\n", "gc-salt"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << "\n" << all;
    }
    EXPECT_NE(all.find("android_gcm"), std::string::npos);
    std::size_t removed = 0;
    for (const auto& l : lines)
        removed += l.find("## TEXT REMOVED ##") != std::string::npos;
    // Eight texts are masked: those of auth, resource, auth2, two salts, two tokens and the
    // signature. The platform and the player id are not among them.
    EXPECT_EQ(removed, 8u);
}

// A space or a tab after the name matches, whereas a longer name or a tag with no attributes does
// not.
TEST_F(DebugLogTest, AuthTagTest) {
    EXPECT_TRUE(DebugLog::IsAuthTag("<auth mechanism=\"PLAIN\">"));
    EXPECT_TRUE(DebugLog::IsAuthTag("<auth\tmechanism=\"X\">"));
    EXPECT_FALSE(DebugLog::IsAuthTag("<auth2 mechanism=\"PLAIN\">"));
    EXPECT_FALSE(DebugLog::IsAuthTag("<auth>"));
}

TEST_F(DebugLogTest, ABlockLargerThanTheBufferGrowsIt) {
    const std::string big = "<a>" + std::string(20000, 'x');
    DebugLog::Input(big);
    // 20003 bytes arrive. The tag is written at once and the 20000 of text stay held, since no tag
    // has ended them yet.
    EXPECT_EQ(DebugLog::BufferSize(false), 32768u);
    EXPECT_EQ(DebugLog::HeldBytes(false), 20000u);
    DebugLog::Input("</a>");
    EXPECT_EQ(DebugLog::HeldBytes(false), 0u);
    ASSERT_EQ(lines.size(), 3u);
    // Two spaces of indent plus the 20000 characters.
    EXPECT_EQ(lines[1].size(), 20002u);
}

TEST_F(DebugLogTest, WithoutASinkNothingIsKept) {
    DebugLog::SetSink(nullptr);
    EXPECT_FALSE(DebugLog::Active());
    DebugLog::Input("<message><body>" + std::string(100'000, 'x'));
    DebugLog::Output("<iq><query");
    EXPECT_EQ(DebugLog::HeldBytes(false), 0u);
    EXPECT_EQ(DebugLog::HeldBytes(true), 0u);
    EXPECT_EQ(DebugLog::BufferSize(false), 0u);
    EXPECT_EQ(DebugLog::BufferSize(true), 0u);
}

TEST_F(DebugLogTest, AHugeTextStaysBoundedAndMaskedAcrossItsPieces) {
    const std::string secret(1 << 20, 'S');
    // The secret is split over two blocks, so the masking has to outlast the block that held the
    // opening tag.
    DebugLog::Output("<token>" + secret.substr(0, 300'000));
    DebugLog::Output(secret.substr(300'000) + "</token><x/>");
    EXPECT_LE(DebugLog::BufferSize(true), 2 * DebugLog::kMaxHeld);
    EXPECT_EQ(DebugLog::HeldBytes(true), 0u);
    for (const auto& l : lines)
        EXPECT_EQ(l.find("SSSS"), std::string::npos);
    EXPECT_EQ(lines.back(), "<x/>");
    // A text with no secret is written out in pieces.
    lines.clear();
    DebugLog::Input("<body>" + std::string(200'000, 'b'));
    EXPECT_LE(DebugLog::BufferSize(false), 2 * DebugLog::kMaxHeld);
    EXPECT_GE(lines.size(), 3u);
}

TEST_F(DebugLogTest, ANewSinkStartsAtTheNextTag) {
    DebugLog::Input("<token>sec");
    // Installing a sink drops the held "sec", and "ret" is skipped up to the next tag. Written
    // out, it would be the tail of a token with no tag in front to mask it.
    DebugLog::SetSink([this](const std::string& line, bool) { lines.push_back(line); });
    lines.clear();
    DebugLog::Input("ret</token><a/>");
    EXPECT_EQ(lines, (std::vector<std::string>{"</token>", "<a/>"}));
}

}  // namespace
}  // namespace mavrel

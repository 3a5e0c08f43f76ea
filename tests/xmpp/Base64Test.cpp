/*
 * Checks Base64 encoding, with and without line breaks, and the three decoders, which differ in
 * how they treat irregular input. decode skips foreign characters and returns nullopt when the
 * count is wrong, decodeStrict refuses such characters, and decodeFast returns plain bytes with no
 * sign of failure. The tests go from known vectors and round trips to line lengths and malformed
 * text.
 */
#include "xmpp/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <string>

namespace mavrel {
namespace {

std::string Text(const Base64::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The lengths from 0 to 6 cover each padding case twice or more. "foob" is one full group and one
// byte left over, giving "Zm9v" and then "Yg==".
TEST(Base64Test, Rfc4648VectorsEncodeAndDecode) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encodeToString(std::string_view(plain), false), encoded) << plain;
        auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(Text(*decoded), plain);
        EXPECT_EQ(Text(Base64::decodeFast(encoded)), plain);
    }
}

TEST(Base64Test, AllByteValuesRoundTrip) {
    Base64::Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(i));
    }
    // 256 bytes make 86 groups, or 344 characters. With separators that is five lines and four
    // breaks, which both decoders have to pass over.
    for (bool sep : {false, true}) {
        const std::string enc = Base64::encodeToString(all, sep);
        EXPECT_EQ(*Base64::decode(enc), all);
        EXPECT_EQ(Base64::decodeFast(enc), all);
    }
}

TEST(Base64Test, LineBreaksAfterEvery76CharactersButNeverAtTheEnd) {
    // 57 bytes are 19 groups of three and fill one line of 76 exactly, so no break follows. One
    // byte more adds a break of two characters and a padded group of four.
    const std::string b57(57, 'a');
    const std::string e57 = Base64::encodeToString(b57, true);
    EXPECT_EQ(e57.size(), 76u);
    EXPECT_EQ(e57.find('\r'), std::string::npos);

    const std::string e58 = Base64::encodeToString(std::string(58, 'a'), true);
    ASSERT_EQ(e58.size(), 76u + 2 + 4);
    EXPECT_EQ(e58.substr(76, 2), "\r\n");

    const std::string e114 = Base64::encodeToString(std::string(114, 'a'), true);
    EXPECT_EQ(e114.size(), 152u + 2);  // one break between the two lines only
}

TEST(Base64Test, LenientDecodeSkipsForeignCharactersAndRejectsBadCounts) {
    EXPECT_EQ(Text(*Base64::decode("Zm9v YmFy")), "foobar");
    EXPECT_EQ(Text(*Base64::decode("Zm9v\r\nYmFy")), "foobar");
    // Five valid characters cannot form groups of four.
    EXPECT_FALSE(Base64::decode("Zm9vY").has_value());
}

// Tests characters only, not whether the text decodes: "Zm8=" is valid Base64 but fails here
// because padding is not in the alphabet. An empty string passes since it has no character to
// fail.
TEST(Base64Test, Base64EncodedAcceptsOnlyAlphabetCharacters) {
    EXPECT_TRUE(Base64::IsBase64Encoded("Zm9vYmFy"));
    EXPECT_TRUE(Base64::IsBase64Encoded(""));
    EXPECT_FALSE(Base64::IsBase64Encoded("Zm8="));
    EXPECT_FALSE(Base64::IsBase64Encoded("Zm9v\r\n"));
    EXPECT_TRUE(Base64::IsBase64Char('+'));
    EXPECT_FALSE(Base64::IsBase64Char('-'));
}

// The results are discarded, as only the reading matters; a stray read would show as a crash or in
// a memory checker.
TEST(Base64Test, FastDecodeNeverReadsOutsideMalformedInput) {
    for (const char* bad : {"=", "==", "A", "A=", "====", "\r\n", "Zm9v=====", "@@@@"}) {
        (void)Base64::decodeFast(bad);
        (void)Base64::decode(bad);
    }
}

TEST(Base64Test, StrictDecodeRefusesWhatTheLenientOneSkips) {
    struct Case {
        const char* in;
        bool lineBreaks;
        std::optional<std::string> out;
    };
    // The refused inputs hold foreign characters, padding in the middle, three padding characters,
    // or seven characters with the padding left off. The same text with a line break passes only
    // when lineBreaks is true.
    const Case cases[] = {
        {"Zm9vYmE=", false, "fooba"},
        {"Zm9vYg==", false, "foob"},
        {"", false, ""},
        {"QUJD!!!!", false, std::nullopt},
        {"Zm9=vYmE", false, std::nullopt},
        {"Zm9vY===", false, std::nullopt},
        {"Zm9vYmE", false, std::nullopt},
        {"Zm9v\r\nYmE=", false, std::nullopt},
        {"Zm9v\r\nYmE=", true, "fooba"},
    };
    for (const auto& c : cases) {
        auto bytes = Base64::decodeStrict(c.in, c.lineBreaks);
        // Stops on a mismatch, so once bytes is known to hold a value, c.out does too and can be
        // dereferenced.
        ASSERT_EQ(bytes.has_value(), c.out.has_value()) << c.in;
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.out) << c.in;
        }
    }
}

}  // namespace
}  // namespace mavrel

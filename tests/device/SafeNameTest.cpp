/*
 * Checks the digest functions against known vectors, then the file names built on them: a name of
 * harmless form is kept, and any other becomes "x" and its SHA-256 in hex. The vectors come first
 * in importance, because the name tests compute their expected values with the same Sha256Hex.
 */
#include "device/Digest.h"
#include "device/SafeName.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

TEST(DigestTest, KnownVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231, test case 2.
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(SafeNameTest, PlainNamesStayAndOthersBecomeDigests) {
    struct Case {
        const char* in;
        bool plain;
    };
    const Case cases[] = {
        {"player_42", true}, {"abc-DEF.9", true}, {"user@host", true},
        {"..", false},       {".hidden", false},  {"a/b", false},
        {"../../etc", false}, {"", false},        {"a b", false},
        {"x\\y", false},
    };
    for (const auto& c : cases) {
        std::string name = safe_name::ForFile(c.in);
        if (c.plain) {
            EXPECT_EQ(name, c.in);
        } else {
            // The digest is taken over the original name, so different refused names get different
            // files.
            EXPECT_EQ(name, "x" + Sha256Hex(c.in)) << c.in;
        }
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
    // 101 plain letters are too long to be kept, so the result is "x" and 64 hex digits, 65
    // characters.
    EXPECT_EQ(safe_name::ForFile(std::string(101, 'a')).size(), 65u);
}

TEST(SafeNameTest, InsideStaysInFolder) {
    auto p = safe_name::Inside("/data/x", "../../secret");
    // The steps upward are gone: the file lies directly in the given folder.
    EXPECT_EQ(p.parent_path(), std::filesystem::path("/data/x"));
    EXPECT_EQ(safe_name::Digest("http://h/a.png", ".png"), Sha256Hex("http://h/a.png") + ".png");
}

}  // namespace
}  // namespace mavrel

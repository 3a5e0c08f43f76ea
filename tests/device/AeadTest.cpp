#include "device/Aead.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

Aead::Key KeyOf(std::uint8_t fill) {
    Aead::Key key;
    key.fill(fill);
    return key;
}

TEST(AeadTest, RoundTripsAnyBytesWithFreshNonces) {
    const auto key = KeyOf(7);
    for (std::string plain : {std::string(), std::string("secret"), std::string("\0\xff", 2),
                              std::string(100000, 'z')}) {
        std::string sealed = Aead::Seal(key, plain);
        EXPECT_EQ(sealed.size(), plain.size() + Aead::kOverhead);
        EXPECT_EQ(static_cast<std::uint8_t>(sealed[0]), Aead::kVersion);
        EXPECT_EQ(Aead::Open(key, sealed), plain);
    }
    EXPECT_NE(Aead::Seal(key, "same"), Aead::Seal(key, "same"));
}

TEST(AeadTest, RefusesTamperingWrongKeyAndShortInput) {
    const auto key = KeyOf(7);
    const std::string sealed = Aead::Seal(key, "guest-id-1234");
    // Flipping any single byte, the version byte included, must be caught.
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string bad = sealed;
        bad[i] = static_cast<char>(bad[i] ^ 0x01);
        EXPECT_FALSE(Aead::Open(key, bad)) << "byte " << i;
    }
    EXPECT_FALSE(Aead::Open(KeyOf(8), sealed));
    EXPECT_FALSE(Aead::Open(key, sealed.substr(0, sealed.size() - 1)));
    EXPECT_FALSE(Aead::Open(key, sealed + "x"));
    EXPECT_FALSE(Aead::Open(key, ""));
    EXPECT_FALSE(Aead::Open(key, std::string(Aead::kOverhead - 1, '\x01')));
}

}  // namespace
}  // namespace mavrel

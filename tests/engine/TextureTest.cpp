#include "engine/Texture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

std::vector<std::uint8_t> SamplePng() {
    Texture t(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(1, 0, {0, 1, 0, 1});
    t.SetPixel(2, 0, {0, 0, 1, 1});
    t.SetPixel(0, 1, {1, 1, 1, 0});
    return t.EncodePng();
}

TEST(TextureTest, PngRoundTripKeepsSizeAndPixels) {
    Texture t(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(2, 1, {0, 0, 1, 0.5f});
    const std::vector<std::uint8_t> png = t.EncodePng();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png[1], 'P');
    Texture back;
    std::string error;
    ASSERT_TRUE(back.DecodePng(png, &error)) << error;
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Pixels(), t.Pixels());
}

// Rewrites the header's width and fixes its checksum, so only the size is wrong.
std::vector<std::uint8_t> WithWidth(std::vector<std::uint8_t> png, std::uint32_t width) {
    // Signature (8), length (4), "IHDR" (4), then width at 16.
    for (int i = 0; i < 4; ++i)
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST(TextureTest, MalformedInputIsRefusedAndLeavesTheTexture) {
    const std::vector<std::uint8_t> good = SamplePng();
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::uint8_t> corrupt = good;
    corrupt[good.size() - 20] ^= 0xFF;
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 8),
        truncated,
        corrupt,
        WithWidth(good, Texture::kMaxDimension + 1),
        WithWidth(good, 0x7FFFFFFF),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Texture t(1, 1);
        std::string error;
        EXPECT_FALSE(t.DecodePng(cases[i], &error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
        EXPECT_EQ(t.Width(), 1) << "case " << i;
    }
}

}  // namespace
}  // namespace mavrel::engine

#include "engine/Texture.h"

#include "testkit/JpegSample.h"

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

using Decoder = bool (Texture::*)(std::span<const std::uint8_t>, std::string*);

// Each input is refused with a reason and leaves a 1 x 1 texture as it was.
void ExpectEachRefused(const std::vector<std::vector<std::uint8_t>>& cases, Decoder decode) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Texture t(1, 1);
        std::string error;
        EXPECT_FALSE((t.*decode)(cases[i], &error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
        EXPECT_EQ(t.Width(), 1) << "case " << i;
        EXPECT_EQ(t.Pixels().size(), 4u) << "case " << i;
    }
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
    ExpectEachRefused(cases, &Texture::DecodePng);
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(TextureTest, JpegDecodesToOpaquePixelsOfItsSize) {
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const auto jpeg = Bytes(testkit::JpegSample(17, 9, 200, 40, 90, progressive));
        Texture t;
        std::string error;
        ASSERT_TRUE(t.Decode(jpeg, &error)) << error;
        EXPECT_EQ(t.Width(), 17);
        EXPECT_EQ(t.Height(), 9);
        for (auto [x, y] : {std::pair{0, 0}, {16, 8}, {8, 4}}) {
            const Color c = t.GetPixel(x, y);
            // Lossy: close to the colour it was made of, and opaque.
            EXPECT_NEAR(c.r * 255, 200, 6);
            EXPECT_NEAR(c.g * 255, 40, 6);
            EXPECT_NEAR(c.b * 255, 90, 6);
            EXPECT_FLOAT_EQ(c.a, 1.0f);
        }
    }
}

// The offset of the first marker segment of that kind (0xFF, kind).
std::size_t FindMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t kind) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == kind)
            return i;
    }
    ADD_FAILURE() << "no marker " << int(kind);
    return 0;
}

// Rewrites the width in the (baseline) frame header.
std::vector<std::uint8_t> WithJpegWidth(std::vector<std::uint8_t> jpeg, std::uint16_t width) {
    const std::size_t at = FindMarker(jpeg, 0xC0);
    jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[at + 8] = static_cast<std::uint8_t>(width);
    return jpeg;
}

TEST(TextureTest, MalformedJpegIsRefusedAndLeavesTheTexture) {
    const auto good = Bytes(testkit::JpegSample(64, 32, 10, 20, 30));
    const auto progressive = Bytes(testkit::JpegSample(64, 32, 10, 20, 30, true));
    // JPEG data carries no checksum, so damage shows where the structure
    // breaks: here a Huffman table of a kind that does not exist.
    std::vector<std::uint8_t> corrupt = good;
    corrupt[FindMarker(good, 0xC4) + 4] = 0x7F;
    const std::vector<std::vector<std::uint8_t>> cases = {
        {0xFF, 0xD8, 0xFF},
        std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),
        std::vector<std::uint8_t>(good.begin(), good.end() - 2),  // no end marker
        std::vector<std::uint8_t>(progressive.begin(),
                                  progressive.begin() + progressive.size() * 2 / 3),
        corrupt,
        WithJpegWidth(good, Texture::kMaxDimension + 1),
        WithJpegWidth(good, 0),
        Bytes("GIF89a"),
    };
    ExpectEachRefused(cases, &Texture::Decode);
}

}  // namespace
}  // namespace mavrel::engine

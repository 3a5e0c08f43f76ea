#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mavrel::engine {

// An RGBA image of 8 bits a channel, rows top to bottom.
class Texture {
public:
    // Images with a longer side are refused by the decoders.
    static constexpr int kMaxDimension = 4096;

    Texture() = default;
    Texture(int width, int height);

    std::string name;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    // Takes `rgba` (width x height pixels of 4 bytes, rows top to bottom) as
    // the image; false, and the texture unchanged, when the sizes disagree
    // or exceed kMaxDimension.
    bool SetPixels(int width, int height, std::vector<std::uint8_t> rgba);

    // A number that changes whenever the pixels may have changed and that
    // no other content shares (a copy shares it until either one changes): a
    // drawing backend keys what it uploaded by it. Main thread only.
    std::uint64_t ContentStamp() const;

    std::vector<std::uint8_t> EncodePng() const;
    // Replaces size and pixels with the image in `png`. On malformed input,
    // an unsupported image or one over kMaxDimension, returns false with a
    // reason in `error` and leaves the texture as it was.
    bool DecodePng(std::span<const std::uint8_t> png, std::string* error = nullptr);
    // The same for a baseline or progressive JPEG (greyscale or colour; the
    // pixels come out opaque). Any corruption the decoder notices, a
    // truncated file among them, is refused rather than shown half grey.
    bool DecodeJpeg(std::span<const std::uint8_t> jpeg, std::string* error = nullptr);
    // PNG or JPEG, told apart by their signatures; anything else is refused.
    bool Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    static bool IsPng(std::span<const std::uint8_t> bytes);
    static bool IsJpeg(std::span<const std::uint8_t> bytes);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    // 0: changed since the last stamp was handed out; a new one is drawn
    // lazily, so writing pixels costs one store.
    mutable std::uint64_t stamp_ = 0;
};

}  // namespace mavrel::engine

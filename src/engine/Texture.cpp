/*
 * Keeps an image as rows of four-byte RGBA pixels and converts it from and to encoded bytes.
 * Decode picks a reader by the leading bytes, and the PNG reader ends in SetPixels, which checks
 * the buffer and takes it over. Pixel changes made here reset the content stamp, and ContentStamp
 * draws a fresh number when next asked, so a caller can notice a change by comparing stamps.
 */
#include "engine/Texture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace mavrel::engine {

namespace {

// Clamps first, then rounds to nearest: 0.5 becomes 127.5 and so 128, and 1.5 becomes 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void SetError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

}  // namespace

// Negative sizes become 0, and new pixels are transparent black. The buffer is sized from the
// clamped members, so they must be declared before it.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

Color Texture::GetPixel(int x, int y) const {
    // Reads outside the image give clear and writes outside are ignored, so callers may run over
    // the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::Clear();
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Zero marks the stamp as stale, even when the new colour equals the old.
    stamp_ = 0;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::Fill(Color c) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, c);
    }
}

bool Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // A 2 by 3 image needs exactly 24 bytes. On a mismatch the texture keeps its old picture.
    if (width < 0 || height < 0 || width > kMaxDimension || height > kMaxDimension ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    stamp_ = 0;
    return true;
}

std::uint64_t Texture::ContentStamp() const {
    // One counter serves all textures, so two of them do not draw the same number. It hands out 1
    // first because 0 means no stamp; relaxed order is enough for uniqueness.
    static std::atomic<std::uint64_t> last{0};
    if (stamp_ == 0)
        stamp_ = last.fetch_add(1, std::memory_order_relaxed) + 1;
    return stamp_;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    if (width_ == 0 || height_ == 0)
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only measures; the second one writes. A row stride of 0 means
    // tightly packed rows, as pixels_ holds them.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) {
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        return {};
    }
    // Trims the buffer to the size the writing call reported.
    out.resize(size);
    return out;
}

bool Texture::IsPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
    // The length is compared first, so short input is not read past its end.
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

bool Texture::IsJpeg(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 3> kSignature{0xff, 0xd8, 0xff};
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// The error text is optional and is written only on failure; success leaves it as it was.
bool Texture::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (IsPng(bytes))
        return DecodePng(bytes, error);
    if (IsJpeg(bytes))
        return DecodeJpeg(bytes, error);
    SetError(error, "neither a PNG nor a JPEG image");
    return false;
}

bool Texture::DecodePng(std::span<const std::uint8_t> png, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        SetError(error, std::string("not a PNG image: ") + image.message);
        png_image_free(&image);
        return false;
    }
    // Checked before the pixel buffer is allocated, so a small file that declares huge dimensions
    // costs no memory.
    if (image.width == 0 || image.height == 0 || image.width > kMaxDimension ||
        image.height > kMaxDimension) {
        SetError(error, "PNG image too large or empty");
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. RGBA gives the four bytes per pixel that SetPixels
    // expects.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Reads into a local buffer, so a damaged file leaves the texture's current pixels untouched.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        SetError(error, std::string("damaged PNG image: ") + image.message);
        png_image_free(&image);
        return false;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    png_image_free(&image);
    return SetPixels(width, height, std::move(pixels));
}

}  // namespace mavrel::engine

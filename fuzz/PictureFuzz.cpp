// Any bytes as a picture from the network or the picture cache: decoded
// into an image within the size limit, or refused with a reason and the
// texture left as it was; a decoded PNG encodes and decodes back the same.
#include "engine/Texture.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mavrel::engine::Texture;
    const std::span<const std::uint8_t> bytes(data, size);
    Texture t(1, 1);
    std::string error;
    if (!t.Decode(bytes, &error)) {
        if (error.empty() || t.Width() != 1 || t.Height() != 1 || t.Pixels().size() != 4)
            std::abort();
        return 0;
    }
    const int w = t.Width();
    const int h = t.Height();
    if (w < 1 || h < 1 || w > Texture::kMaxDimension || h > Texture::kMaxDimension ||
        t.Pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
        std::abort();
    if (Texture::IsPng(bytes) &&
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) <= 4096) {
        const auto png = t.EncodePng();
        Texture again;
        if (!again.DecodePng(png) || again.Pixels() != t.Pixels())
            std::abort();
    }
    return 0;
}

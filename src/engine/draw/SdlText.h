#pragma once

#include "engine/Vector.h"
#include "engine/draw/LruCache.h"
#include "engine/draw/SdlHandles.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mavrel::engine {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text for one SDL renderer through SDL_ttf: one font file opened once per
// pixel size, and each (text, size) rendered once, in white, to a texture
// that is tinted when drawn. The textures are bounded by a least-recently-
// used cache, since labels that change every frame (timers, scores) would
// otherwise fill the video memory. Main thread only.
class SdlText {
public:
    static constexpr const char* kDefaultFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxPixelSize = 512;

    struct Rendered {
        SdlTexturePtr texture;  // null when the text could not be rendered
        int width = 0;
        int height = 0;
    };

    // Throws FontError naming the file when it is missing or not a font.
    SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile, std::size_t cacheLimit);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    Vector2 Measure(std::string_view text, int pixelSize);
    // The text's texture, rendered now when not cached; nullptr for empty
    // text or a failure (logged once per text).
    const Rendered* Get(std::string_view text, int pixelSize);
    std::size_t CachedCount() const { return rendered_.Size(); }

private:
    struct Key {
        std::string text;
        int size;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>{}(k.text) * 31 + static_cast<std::size_t>(k.size);
        }
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    std::map<int, TtfFontPtr> fonts_;
    LruCache<Key, Rendered, KeyHash> rendered_;
};

}  // namespace mavrel::engine

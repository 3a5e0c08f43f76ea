/*
 * Turns text into white textures for one SDL renderer and measures text with the same fonts.
 * Measure and Get both go through Font, which opens the font file at a size when that size is
 * first asked for and then keeps it. Get looks in the bounded cache first and renders on a miss.
 * Sizes are clamped to 1 through kMaxPixelSize on both paths, so a measured width belongs to the
 * font that is drawn.
 */
#include "engine/draw/SdlText.h"

#include "device/Log.h"

#include <algorithm>
#include <system_error>

namespace mavrel::engine {

namespace {

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, SdlText::kMaxPixelSize);
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile, std::size_t cacheLimit)
    : renderer_(renderer),
      fontFile_(fontFile.empty() ? std::filesystem::path(kDefaultFontFile) : std::move(fontFile)),
      rendered_(cacheLimit) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontFile_, ec)) {
        throw FontError("font file " + fontFile_.string() +
                        " not found: install fonts-dejavu-core, or name another TrueType font "
                        "with \"font_file\" in the configuration");
    }
    if (TTF_Init() != 0)
        throw FontError(std::string("SDL_ttf does not start: ") + TTF_GetError());
    // Open one size now, so that a file that is no font fails here rather
    // than at the first label.
    if (Font(16) == nullptr) {
        // The destructor does not run when a constructor throws, so what TTF_Init started is ended
        // here by hand.
        fonts_.clear();
        TTF_Quit();
        throw FontError("font file " + fontFile_.string() +
                        " is not a font SDL_ttf can read: " + TTF_GetError());
    }
}

SdlText::~SdlText() {
    // Fonts must be closed while SDL_ttf still runs, so TTF_Quit comes last.
    rendered_.Clear();
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize) {
    const int size = ClampSize(pixelSize);
    if (auto it = fonts_.find(size); it != fonts_.end())
        return it->second.get();
    TtfFontPtr font(TTF_OpenFont(fontFile_.c_str(), size));
    // A failed open is not stored, so a later call for this size tries the file again.
    if (!font) {
        Log::Errorf("cannot open {} at {} pixels: {}", fontFile_.string(), size, TTF_GetError());
        return nullptr;
    }
    return fonts_.emplace(size, std::move(font)).first->second.get();
}

Vector2 SdlText::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr)
        return {};
    const int height = TTF_FontHeight(font);
    if (text.empty())
        return {0, static_cast<float>(height)};
    int w = 0, h = 0;
    // TTF_SizeUTF8 wants a terminated string, which a string_view need not be, hence the copy.
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0)
        return {0, static_cast<float>(height)};
    return {static_cast<float>(w), static_cast<float>(h)};
}

const SdlText::Rendered* SdlText::Get(std::string_view text, int pixelSize) {
    if (text.empty())
        return nullptr;
    // The key holds the clamped size, so requests for 600 and 512 pixels share one entry.
    Key key{std::string(text), ClampSize(pixelSize)};
    if (Rendered* found = rendered_.Find(key))
        return found->texture ? found : nullptr;

    Rendered made;
    if (TTF_Font* font = Font(key.size)) {
        SdlSurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), {255, 255, 255, 255}));
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            made.width = surface->w;
            made.height = surface->h;
        }
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            // Kept as a failed entry, so the same text is not retried and
            // logged every frame.
            Log::Errorf("cannot draw text of {} bytes at {} pixels: {}", key.text.size(), key.size,
                        SDL_GetError());
        }
    }
    // The returned pointer leads into the bounded cache; use it before another Get can push the
    // entry out.
    Rendered& kept = rendered_.Insert(std::move(key), std::move(made));
    return kept.texture ? &kept : nullptr;
}

}  // namespace mavrel::engine

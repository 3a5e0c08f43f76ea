#pragma once

#include "engine/Texture.h"
#include "engine/draw/LruCache.h"
#include "engine/draw/SdlHandles.h"
#include "engine/draw/SdlText.h"
#include "engine/paint/Painter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace mavrel::engine {

// The painter on an SDL renderer: a window's, or a software renderer on a
// surface in memory, which needs no display (tests, benchmarks). Blending is
// always on. Engine textures are uploaded once and found again by their
// content stamp, so a texture whose pixels change is uploaded again; text
// goes through SdlText. Both caches are bounded. Main thread only.
class SdlPainter : public Painter {
public:
    struct Options {
        // Empty: SdlText::kDefaultFontFile.
        std::filesystem::path fontFile;
        std::size_t textCacheLimit = 1024;
        std::size_t textureCacheLimit = 256;
    };

    // Draws through `renderer`, which must outlive the painter. Throws
    // FontError when the font cannot be read.
    SdlPainter(SDL_Renderer* renderer, const Options& options);
    // An off-screen painter of its own `width` x `height` surface.
    static std::unique_ptr<SdlPainter> OffScreen(int width, int height, const Options& options);
    ~SdlPainter() override;

    int Width() const override;
    int Height() const override;

    void Clear(Color color) override;
    void FillRect(Rect rect, Color color) override;
    void StrokeRect(Rect rect, Color color, float thickness = 1) override;
    void FillEllipse(Rect bounds, Color color) override;
    void FillPolygon(std::span<const Vector2> points, Color color) override;
    void Line(Vector2 from, Vector2 to, Color color, float thickness = 1) override;
    void DrawTexture(const Texture& texture, Rect source, Rect destination, Color tint) override;
    Vector2 MeasureText(std::string_view text, int pixelSize) override;
    void DrawText(std::string_view text, Vector2 topLeft, int pixelSize, Color color) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

    // Forgets a clip left pushed by the last frame; the window calls it
    // before each frame.
    void BeginFrame();
    // What has been drawn so far (a window's: before it is presented).
    Texture Screenshot() const;

    SDL_Renderer* Renderer() const { return renderer_; }
    std::size_t CachedTextCount() const { return text_.CachedCount(); }
    std::size_t CachedTextureCount() const { return textures_.Size(); }

private:
    SdlPainter(SdlSurfacePtr surface, SdlRendererPtr renderer, const Options& options);

    void SetColor(Color color);
    void ApplyClip();
    // Rows of one pixel, each spanning [left, right) at its centre line.
    template <class Span>
    void FillRows(float top, float bottom, Color color, Span&& span);
    SDL_Texture* Upload(const Texture& texture);

    // Owned only by an off-screen painter; declared first so they go last.
    SdlSurfacePtr ownSurface_;
    SdlRendererPtr ownRenderer_;
    SDL_Renderer* renderer_;
    SdlText text_;
    LruCache<std::uint64_t, SdlTexturePtr> textures_;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    std::vector<SDL_FRect> rows_;
};

}  // namespace mavrel::engine

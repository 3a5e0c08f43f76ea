#pragma once

#include "engine/Texture.h"
#include "engine/draw/LruCache.h"
#include "engine/draw/SdlHandles.h"
#include "engine/draw/SdlText.h"
#include "engine/paint/Painter.h"
#include "engine/paint/PlaceholderName.h"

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
        std::size_t pictureCacheLimit = 256;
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
    // Painted once per picture and size into a texture of its own, which is
    // copied, tinted, from then on.
    void DrawPlaceholder(const PlaceholderPicture& picture, Rect destination, Color tint) override;

    // Forgets a clip left pushed by the last frame; the window calls it
    // before each frame.
    void BeginFrame();
    // What has been drawn so far (a window's: before it is presented).
    Texture Screenshot() const;

    SDL_Renderer* Renderer() const { return renderer_; }
    std::size_t CachedTextCount() const { return text_.CachedCount(); }
    std::size_t CachedTextureCount() const { return textures_.Size(); }
    std::size_t CachedPictureCount() const { return pictures_.Size(); }
    // How many pictures drawn in code were painted (not copied) so far.
    std::size_t PicturesPainted() const { return picturesPainted_; }

private:
    struct PictureKey {
        PlaceholderPicture picture;
        int width = 0;
        int height = 0;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
    };
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& key) const;
    };

    SdlPainter(SdlSurfacePtr surface, SdlRendererPtr renderer, const Options& options);

    void SetColor(Color color);
    void ApplyClip();
    // Rows of one pixel, each spanning [left, right) at its centre line.
    template <class Span>
    void FillRows(float top, float bottom, Color color, Span&& span);
    SDL_Texture* Upload(const Texture& texture);
    // The picture painted into a new texture of the key's size; nullptr
    // when the renderer cannot draw into a texture.
    SDL_Texture* PaintPicture(const PictureKey& key);

    // Owned only by an off-screen painter; declared first so they go last.
    SdlSurfacePtr ownSurface_;
    SdlRendererPtr ownRenderer_;
    SDL_Renderer* renderer_;
    SdlText text_;
    LruCache<std::uint64_t, SdlTexturePtr> textures_;
    LruCache<PictureKey, SdlTexturePtr, PictureKeyHash> pictures_;
    std::size_t picturesPainted_ = 0;
    int pictureHeight_ = 0;  // while a picture is painted: its texture's height
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    std::vector<SDL_FRect> rows_;
};

}  // namespace mavrel::engine

/*
 * Paints shapes, textures, text and placeholder pictures through an SDL renderer that is either
 * borrowed or, off screen, owned. Ellipses, polygons and thick lines end in FillRows, which turns
 * them into rectangles one pixel high. Textures and placeholder pictures are kept between draws,
 * so repeating one is mostly a tinted copy. The top of clips_ is the area in force, and clipEmpty_
 * tells the draw methods to skip their work when nothing of it is left. BeginFrame clears that
 * state and belongs before a frame's drawing.
 */
#include "engine/draw/SdlPainter.h"

#include "device/Log.h"
#include "engine/paint/Placeholders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mavrel::engine {

namespace {

// Values outside 0 to 1 are clamped before scaling, so the cast cannot wrap; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

}  // namespace

// The renderer is borrowed here: it must outlive the painter, whose kept textures belong to it.
SdlPainter::SdlPainter(SDL_Renderer* renderer, const Options& options)
    : renderer_(renderer),
      text_(renderer, options.fontFile, options.textCacheLimit),
      textures_(options.textureCacheLimit),
      pictures_(options.pictureCacheLimit) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// renderer_ is read from ownRenderer_, so ownRenderer_ has to be initialised first, and that order
// follows the declarations in the class, not this list.
SdlPainter::SdlPainter(SdlSurfacePtr surface, SdlRendererPtr renderer, const Options& options)
    : ownSurface_(std::move(surface)),
      ownRenderer_(std::move(renderer)),
      renderer_(ownRenderer_.get()),
      text_(renderer_, options.fontFile, options.textCacheLimit),
      textures_(options.textureCacheLimit),
      pictures_(options.pictureCacheLimit) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The software renderer draws straight into the surface, so the painter takes both and the surface
// has to live as long as the renderer. Sizes below 1 are raised to 1; a failure in SDL throws.
std::unique_ptr<SdlPainter> SdlPainter::OffScreen(int width, int height, const Options& options) {
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                         32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    return std::unique_ptr<SdlPainter>(
        new SdlPainter(std::move(surface), std::move(renderer), options));
}

SdlPainter::~SdlPainter() = default;

int SdlPainter::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

// While PaintPicture runs, this is the height of the picture being painted, so FillRows limits its
// rows to that picture. At other times it is the renderer's output height, or 0 if SDL cannot
// tell.
int SdlPainter::Height() const {
    if (pictureHeight_ > 0)
        return pictureHeight_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Drops clips that an earlier frame pushed and did not pop, so they cannot cut into this one.
void SdlPainter::BeginFrame() {
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::SetColor(Color c) {
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

void SdlPainter::Clear(Color color) {
    SetColor(color);
    // SDL clears the whole target whatever the clip, so clipEmpty_ is not checked here.
    SDL_RenderClear(renderer_);
}

void SdlPainter::FillRect(Rect rect, Color color) {
    if (clipEmpty_ || rect.width <= 0 || rect.height <= 0)
        return;
    SetColor(color);
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlPainter::StrokeRect(Rect rect, Color color, float thickness) {
    const float t = std::max(thickness, 1.0f);
    // The bands would meet or cross, so the whole rectangle is filled instead. A 10 by 10
    // rectangle with thickness 5 lands here; with thickness 2 it gets two bands of 10 by 2 and two
    // of 2 by 6.
    if (2 * t >= rect.width || 2 * t >= rect.height) {
        FillRect(rect, color);
        return;
    }
    // Four bands inside the rectangle that do not overlap, so a colour with
    // alpha blends once everywhere.
    FillRect({rect.x, rect.y, rect.width, t}, color);
    FillRect({rect.x, rect.y + rect.height - t, rect.width, t}, color);
    FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    FillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

// Calls span with the y of each row's centre and expects the left and right edge of the shape
// there; a left edge beyond the right one means the row is empty. The rows are gathered in rows_,
// which keeps its memory between calls, and go to SDL in one batch.
template <class Span>
void SdlPainter::FillRows(float top, float bottom, Color color, Span&& span) {
    if (clipEmpty_)
        return;
    // Whole pixel rows, sampled at their centres, so that neighbouring rows
    // never cover a pixel twice.
    const int first = std::max(0, static_cast<int>(std::floor(top)));
    const int last = std::min(Height(), static_cast<int>(std::ceil(bottom)));
    rows_.clear();
    for (int y = first; y < last; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        if (centre < top || centre > bottom)
            continue;
        const auto [left, right] = span(centre);
        // A pixel is taken when its centre lies from left up to, but not including, right. Edges
        // at 1.2 and 3.6 give x0 = 1 and x1 = 4, so pixels 1, 2 and 3. Shapes that share an edge
        // therefore do not both paint a pixel on it.
        const float x0 = std::ceil(left - 0.5f), x1 = std::ceil(right - 0.5f);
        if (x1 > x0)
            rows_.push_back({x0, static_cast<float>(y), x1 - x0, 1});
    }
    if (rows_.empty())
        return;
    SetColor(color);
    SDL_RenderFillRectsF(renderer_, rows_.data(), static_cast<int>(rows_.size()));
}

void SdlPainter::FillEllipse(Rect bounds, Color color) {
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    const float rx = bounds.width / 2, ry = bounds.height / 2;
    const float cx = bounds.x + rx, cy = bounds.y + ry;
    FillRows(bounds.y, bounds.y + bounds.height, color, [&](float y) {
        // d is the row's distance from the middle as a share of the radius. In a 10 by 10 circle
        // at the origin, the row centred on 0.5 has d = -0.9 and half = 2.18, which fills pixels 3
        // to 6. The max keeps rounding from handing sqrt a negative number.
        const float d = (y - cy) / ry;
        const float half = rx * std::sqrt(std::max(0.0f, 1 - d * d));
        return std::pair{cx - half, cx + half};
    });
}

// Each row is filled from its leftmost to its rightmost crossing, so the outline should be convex:
// a gap between two parts of the same row, as in a U, is filled as well. The points may run in
// either direction, and the last one joins the first.
void SdlPainter::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3)
        return;
    float top = points[0].y, bottom = points[0].y;
    for (auto p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    FillRows(top, bottom, color, [&](float y) {
        float left = INFINITY, right = -INFINITY;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector2 a = points[i], b = points[(i + 1) % points.size()];
            // The lower end of an edge's y range counts and the upper does not, so a corner where
            // one edge carries on from another is met once. Level edges never match, which keeps
            // the division below from dividing by zero.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                const float x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return std::pair{left, right};
    });
}

void SdlPainter::Line(Vector2 from, Vector2 to, Color color, float thickness) {
    if (clipEmpty_)
        return;
    if (thickness <= 1) {
        SetColor(color);
        SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
        return;
    }
    const Vector2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    if (length <= 0)
        return;
    // n stands at right angles to the line and is half the thickness long. From (0, 0) to (10, 0)
    // with thickness 4 it is (0, 2), so the band reaches from y = -2 to y = 2.
    const Vector2 n = Vector2{-d.y, d.x} * (thickness / 2 / length);
    const Vector2 band[] = {from + n, to + n, to - n, from - n};
    FillPolygon(band, color);
}

// Returns a texture that textures_ owns, or nullptr if the pixels are incomplete or the upload
// failed. The pointer is for immediate use, since a later Insert may drop the entry.
SDL_Texture* SdlPainter::Upload(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0 || texture.Pixels().size() < static_cast<std::size_t>(w) * h * 4)
        return nullptr;
    const std::uint64_t stamp = texture.ContentStamp();
    // A hit may hold an empty handle from an earlier failure, and then gives nullptr without
    // another try.
    if (SdlTexturePtr* found = textures_.Find(stamp))
        return found->get();
    SdlTexturePtr made(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (made && SDL_UpdateTexture(made.get(), nullptr, texture.Pixels().data(), w * 4) == 0) {
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        // Pictures are mostly drawn smaller or larger than their pixels.
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    } else {
        // Kept empty, so the same pixels are not tried and logged every frame.
        Log::Errorf("cannot upload texture \"{}\" ({}x{}): {}", texture.name, w, h, SDL_GetError());
        made.reset();
    }
    return textures_.Insert(stamp, std::move(made)).get();
}

void SdlPainter::DrawTexture(const Texture& texture, Rect source, Rect destination, Color tint) {
    if (clipEmpty_ || destination.width <= 0 || destination.height <= 0)
        return;
    SDL_Texture* t = Upload(texture);
    if (t == nullptr)
        return;
    // The tint stays on the shared texture after the copy, so each draw sets it anew.
    SDL_SetTextureColorMod(t, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(t, Byte(tint.a));
    const SDL_Rect src{
        static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
        static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    // A source that rounds to no width or no height means the whole texture.
    const bool whole = src.w <= 0 || src.h <= 0;
    const SDL_FRect dst = ToSdl(destination);
    SDL_RenderCopyF(renderer_, t, whole ? nullptr : &src, &dst);
}

Vector2 SdlPainter::MeasureText(std::string_view text, int pixelSize) {
    return text_.Measure(text, pixelSize);
}

void SdlPainter::DrawText(std::string_view text, Vector2 topLeft, int pixelSize, Color color) {
    if (clipEmpty_ || color.a <= 0)
        return;
    const SdlText::Rendered* r = text_.Get(text, pixelSize);
    if (r == nullptr)
        return;
    SDL_SetTextureColorMod(r->texture.get(), Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(r->texture.get(), Byte(color.a));
    const SDL_FRect dst{topLeft.x, topLeft.y, static_cast<float>(r->width),
                        static_cast<float>(r->height)};
    SDL_RenderCopyF(renderer_, r->texture.get(), nullptr, &dst);
}

void SdlPainter::PushClip(Rect rect) {
    // Each entry is already cut down by those below it, so the top alone is the visible area and
    // PopClip has nothing to work out again.
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

void SdlPainter::PopClip() {
    if (clips_.empty())
        return;
    clips_.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    if (clips_.empty()) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // Rounded outwards, so pixels the clip covers only in part are still drawn: x = 1.2 with width
    // 3 keeps pixels 1 to 4.
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const int x1 = static_cast<int>(std::ceil(c.x + c.width));
    const int y1 = static_cast<int>(std::ceil(c.y + c.height));
    clipEmpty_ = c.width <= 0 || c.height <= 0 || x1 <= x0 || y1 <= y0;
    // SDL keeps its previous clip rectangle here, so a drawing method that skips the clipEmpty_
    // check would paint into that old area.
    if (clipEmpty_)
        return;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

std::size_t SdlPainter::PictureKeyHash::operator()(const PictureKey& key) const {
    const PlaceholderPicture& p = key.picture;
    std::size_t h = std::hash<std::string>()(p.caption) ^ (std::hash<std::string>()(p.rank) << 1);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(p.kind));
    mix(static_cast<std::size_t>(p.suit));
    mix(static_cast<std::size_t>(p.chest));
    mix(static_cast<std::size_t>(p.number + 1));
    mix(p.shade);
    // Each flag has its own bit, so different combinations give different numbers: open and full
    // together make 5.
    mix((p.open ? 1u : 0u) | (p.locked ? 2u : 0u) | (p.full ? 4u : 0u) | (p.female ? 8u : 0u) |
        (p.grey ? 16u : 0u));
    mix(static_cast<std::size_t>(key.width));
    mix(static_cast<std::size_t>(key.height));
    return h;
}

void SdlPainter::DrawPlaceholder(const PlaceholderPicture& picture, Rect destination, Color tint) {
    if (clipEmpty_ || destination.width <= 0 || destination.height <= 0 || tint.a <= 0)
        return;
    // Larger pictures than this are rare (a whole-screen backdrop) and cheap
    // to paint as they are: a frame's two rectangles.
    constexpr int kLargestKept = 1024;
    const int w = std::max(1, static_cast<int>(std::lround(destination.width)));
    const int h = std::max(1, static_cast<int>(std::lround(destination.height)));
    // While one picture is being painted, a further placeholder goes straight into it rather than
    // starting a picture of its own.
    if (pictureHeight_ > 0 || w > kLargestKept || h > kLargestKept) {
        PaintPlaceholderShapes(*this, picture, destination, tint);
        return;
    }
    // The rounded size is part of the key, so the same picture is kept once for each pixel size it
    // is drawn at.
    PictureKey key{picture, w, h};
    SDL_Texture* kept = nullptr;
    if (SdlTexturePtr* found = pictures_.Find(key))
        kept = found->get();
    else
        kept = PaintPicture(key);
    if (kept == nullptr) {
        PaintPlaceholderShapes(*this, picture, destination, tint);
        return;
    }
    // Pictures are painted with a white tint, so one kept copy serves every tint, applied here as
    // it is copied.
    SDL_SetTextureColorMod(kept, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(kept, Byte(tint.a));
    const SDL_FRect dst = ToSdl(destination);
    SDL_RenderCopyF(renderer_, kept, nullptr, &dst);
}

// Paints the picture into a texture of its own and stores it in pictures_. The render target, the
// clips and pictureHeight_ are changed for this and put back before it returns, because it is
// called in the middle of a frame.
SDL_Texture* SdlPainter::PaintPicture(const PictureKey& key) {
    SdlTexturePtr made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, key.width, key.height));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (!made || SDL_SetRenderTarget(renderer_, made.get()) != 0) {
        // Kept empty, so it is painted in place from now on without asking again.
        return pictures_.Insert(key, nullptr).get();
    }
    ++picturesPainted_;
    std::vector<Rect> clips;
    // The caller's clips are in the frame's coordinates and would cut the picture wrongly, so they
    // are set aside until it is done.
    clips.swap(clips_);
    ApplyClip();
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Starts from full transparency, so what the shapes leave uncovered lets the frame show
    // through.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    pictureHeight_ = key.height;
    PaintPlaceholderShapes(*this, key.picture,
                           {0, 0, static_cast<float>(key.width), static_cast<float>(key.height)},
                           Color::White());
    pictureHeight_ = 0;
    // The target goes back before the clips, so that ApplyClip sets the caller's clip on the
    // target it was meant for.
    SDL_SetRenderTarget(renderer_, previous);
    clips_.swap(clips);
    ApplyClip();
    return pictures_.Insert(key, std::move(made)).get();
}

// Reads the current target back as tightly packed rows of four bytes a pixel. Take it before the
// frame is presented, as SDL does not promise the contents afterwards. On failure it logs and
// returns a texture that was given no pixels.
Texture SdlPainter::Screenshot() const {
    const int w = Width(), h = Height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    Texture shot;
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) ==
            0) {
        shot.SetPixels(w, h, std::move(pixels));
    } else {
        Log::Errorf("cannot read the frame back: {}", SDL_GetError());
    }
    return shot;
}

}  // namespace mavrel::engine

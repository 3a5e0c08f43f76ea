#pragma once

#include "engine/paint/Painter.h"

#include <vector>

namespace mavrel::engine {

// How a design of a fixed size lies on a target of another: scaled by one
// factor on both axes, as large as fits, and centred, so the design keeps its
// proportions and the target's spare width or height stays as bars.
struct ScreenFit {
    Vector2 design{1, 1};
    float scale = 1;
    Vector2 offset;  // the design's top-left corner on the target

    static ScreenFit Of(Vector2 design, Vector2 target);
    Vector2 ToTarget(Vector2 p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
    Rect ToTarget(Rect r) const {
        const Vector2 at = ToTarget(Vector2{r.x, r.y});
        return {at.x, at.y, r.width * scale, r.height * scale};
    }
    Vector2 ToDesign(Vector2 p) const {
        return {(p.x - offset.x) / scale, (p.y - offset.y) / scale};
    }
};

// A painter of the design's size drawn onto a target of any size: every
// call is scaled and moved by the fit, text is rendered at the scaled size
// (sharp, not an enlarged bitmap), and nothing is drawn outside the design's
// rectangle. Who draws through it sees only the design's pixels, so a frame
// lays itself out the same at every window size. Main thread only.
class FittedPainter final : public Painter {
public:
    FittedPainter(Painter& target, Vector2 design) : target_(target), design_(design) {}

    // Fits the design to the target's size now and forgets the clips the
    // last frame pushed; the window calls it before each frame.
    void Refit();
    const ScreenFit& Fit() const { return fit_; }

    int Width() const override { return static_cast<int>(design_.x); }
    int Height() const override { return static_cast<int>(design_.y); }
    // Clears the whole target, bars too.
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
    void DrawPlaceholder(const PlaceholderPicture& picture, Rect destination, Color tint) override;

private:
    int TargetSize(int pixelSize) const;

    Painter& target_;
    Vector2 design_;
    ScreenFit fit_;
    int clips_ = 0;
    bool stage_ = false;  // the design's own clip is pushed
    std::vector<Vector2> points_;
};

}  // namespace mavrel::engine

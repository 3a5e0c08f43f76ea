/*
 * Maps drawing calls from a design of fixed size onto a target painter of another size. Refit
 * computes the scale and offset, Clear then starts the frame and pushes a clip for the design's
 * rectangle, and the drawing calls after it convert their coordinates and pass them on. Source
 * rectangles of textures stay as they are, being in the texture's own pixels. Clips pushed by the
 * caller are counted apart from the design's clip.
 */
#include "engine/paint/FittedPainter.h"

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

ScreenFit ScreenFit::Of(Vector2 design, Vector2 target) {
    ScreenFit fit;
    fit.design = {std::max(design.x, 1.0f), std::max(design.y, 1.0f)};
    // The tighter axis decides. A 1080 x 1920 design on a 1920 x 1080 target gets min(1.78,
    // 0.5625) = 0.5625, is 607.5 wide and starts at x = floor(656.25) = 656. The floor on the
    // scale keeps later divisions by it finite.
    fit.scale = std::max(std::min(target.x / fit.design.x, target.y / fit.design.y), 1e-3f);
    // Whole pixels, so the design's edges and what lines up with them stay sharp.
    fit.offset = {std::floor((target.x - fit.design.x * fit.scale) / 2),
                  std::floor((target.y - fit.design.y * fit.scale) / 2)};
    return fit;
}

void FittedPainter::Refit() {
    // Only the counts are reset here, nothing is popped on the target, so the target must have
    // dropped its own clips by then.
    clips_ = 0;
    stage_ = false;
    fit_ = ScreenFit::Of(
        design_, {static_cast<float>(target_.Width()), static_cast<float>(target_.Height())});
}

int FittedPainter::TargetSize(int pixelSize) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * fit_.scale)));
}

void FittedPainter::Clear(Color color) {
    // A frame begins here: what a frame left pushed is forgotten, and the
    // frame is cut to the design's rectangle.
    while (clips_ > 0) {
        target_.PopClip();
        --clips_;
    }
    if (stage_)
        target_.PopClip();
    target_.Clear(color);
    target_.PushClip(fit_.ToTarget(Rect{0, 0, design_.x, design_.y}));
    stage_ = true;
}

void FittedPainter::FillRect(Rect rect, Color color) {
    target_.FillRect(fit_.ToTarget(rect), color);
}

void FittedPainter::StrokeRect(Rect rect, Color color, float thickness) {
    target_.StrokeRect(fit_.ToTarget(rect), color, thickness * fit_.scale);
}

void FittedPainter::FillEllipse(Rect bounds, Color color) {
    target_.FillEllipse(fit_.ToTarget(bounds), color);
}

void FittedPainter::FillPolygon(std::span<const Vector2> points, Color color) {
    points_.clear();
    for (Vector2 p : points)
        points_.push_back(fit_.ToTarget(p));
    target_.FillPolygon(points_, color);
}

void FittedPainter::Line(Vector2 from, Vector2 to, Color color, float thickness) {
    target_.Line(fit_.ToTarget(from), fit_.ToTarget(to), color, thickness * fit_.scale);
}

void FittedPainter::DrawTexture(const Texture& texture, Rect source, Rect destination, Color tint) {
    target_.DrawTexture(texture, source, fit_.ToTarget(destination), tint);
}

Vector2 FittedPainter::MeasureText(std::string_view text, int pixelSize) {
    // Measured at the rounded size DrawText uses, then scaled back, so the layout fits what is
    // drawn: size 15 at scale 0.5 is measured at 8 pixels, not 7.5.
    const Vector2 size = target_.MeasureText(text, TargetSize(pixelSize));
    return {size.x / fit_.scale, size.y / fit_.scale};
}

void FittedPainter::DrawText(std::string_view text, Vector2 topLeft, int pixelSize, Color color) {
    target_.DrawText(text, fit_.ToTarget(topLeft), TargetSize(pixelSize), color);
}

void FittedPainter::PushClip(Rect rect) {
    target_.PushClip(fit_.ToTarget(rect));
    ++clips_;
}

void FittedPainter::PopClip() {
    // An unmatched pop is ignored, or it would remove the design's own clip.
    if (clips_ == 0)
        return;
    target_.PopClip();
    --clips_;
}

void FittedPainter::DrawPlaceholder(const PlaceholderPicture& picture, Rect destination,
                                    Color tint) {
    target_.DrawPlaceholder(picture, fit_.ToTarget(destination), tint);
}

}  // namespace mavrel::engine

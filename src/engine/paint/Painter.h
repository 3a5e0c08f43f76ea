#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

#include <span>
#include <string_view>

namespace mavrel::engine {

class Texture;
struct PlaceholderPicture;

// Where a frame is drawn: a window, an off-screen surface, or a recorder in
// tests. Coordinates are pixels from the top-left corner of the target, y
// growing downwards; colours carry their own alpha and blend over what is
// there. Main thread only.
class Painter {
public:
    virtual ~Painter() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void Clear(Color color) = 0;
    virtual void FillRect(Rect rect, Color color) = 0;
    virtual void StrokeRect(Rect rect, Color color, float thickness = 1) = 0;
    virtual void FillEllipse(Rect bounds, Color color) = 0;
    // A convex polygon, points in order.
    virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
    virtual void Line(Vector2 from, Vector2 to, Color color, float thickness = 1) = 0;
    // `source` is in the texture's pixels (rows top to bottom); the texture's
    // colours are multiplied by `tint`.
    virtual void DrawTexture(const Texture& texture, Rect source, Rect destination, Color tint) = 0;

    // One line of UTF-8 text at a pixel size; the size it takes.
    virtual Vector2 MeasureText(std::string_view text, int pixelSize) = 0;
    virtual void DrawText(std::string_view text, Vector2 topLeft, int pixelSize, Color color) = 0;

    // Drawing is cut to the intersection of the pushed rectangles.
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;

    // A picture drawn in code (paint/Placeholders.h) into `destination`, its
    // colours times `tint`. By default its shapes are painted through the
    // calls above each time; a painter that can keep pixels paints each
    // picture once at a size and copies it from then on.
    virtual void DrawPlaceholder(const PlaceholderPicture& picture, Rect destination, Color tint);
};

}  // namespace mavrel::engine

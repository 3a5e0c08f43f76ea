#pragma once

#include "engine/paint/Painter.h"
#include "engine/paint/PlaceholderName.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mavrel::engine {

// Keeps what a frame paints as a list of calls, so that a window can tell a
// frame that paints exactly what the last one painted and leave the screen
// as it is. Rasterising is what costs (a software renderer redrawing a still
// lobby 30 times a second), while walking the scene to record it is cheap,
// and comparing the two lists needs no rule of what may have changed: a
// tween, a timer's text, a texture's new pixels all show up as a different
// call.
//
// Text is measured by the target, so the layout is the one the target
// would give. Textures are kept by address and content stamp and only read
// again by the replay of the frame that recorded them. Main thread only.
class FrameRecorder final : public Painter {
public:
    explicit FrameRecorder(Painter& target) : target_(target) {}

    // Starts recording a frame; the one recorded before is kept to compare.
    void BeginFrame();
    // Whether the frame recorded since BeginFrame paints what the last did.
    bool SameAsLastFrame() const { return hasLast_ && calls_ == last_; }
    // Paints the recorded frame onto the target.
    void Replay() const;

    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    void Clear(Color color) override;
    void FillRect(Rect rect, Color color) override;
    void StrokeRect(Rect rect, Color color, float thickness = 1) override;
    void FillEllipse(Rect bounds, Color color) override;
    void FillPolygon(std::span<const Vector2> points, Color color) override;
    void Line(Vector2 from, Vector2 to, Color color, float thickness = 1) override;
    void DrawTexture(const Texture& texture, Rect source, Rect destination, Color tint) override;
    Vector2 MeasureText(std::string_view text, int pixelSize) override {
        return target_.MeasureText(text, pixelSize);
    }
    void DrawText(std::string_view text, Vector2 topLeft, int pixelSize, Color color) override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    // Kept as the picture it is, so the target may draw it from its own copy.
    void DrawPlaceholder(const PlaceholderPicture& picture, Rect destination, Color tint) override;

private:
    enum class Kind : std::uint8_t {
        Clear,
        FillRect,
        StrokeRect,
        FillEllipse,
        FillPolygon,
        Line,
        Texture,
        Text,
        PushClip,
        PopClip,
        Placeholder
    };
    struct Call {
        Kind kind;
        Rect a;  // the rectangle drawn into, or a line's two ends
        Rect b;  // a texture's source rectangle
        Color color;
        float thickness = 0;  // also a text's pixel size
        const Texture* texture = nullptr;
        std::uint64_t stamp = 0;  // the texture's content when drawn
        std::uint32_t first = 0;  // a polygon's points, a text's bytes or the
        std::uint32_t count = 0;  // picture, within the frame's shared buffers
        friend bool operator==(const Call&, const Call&) = default;
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<Vector2> points;
        std::string text;
        // Pictures drawn in code; kept past their frame's end, so a steady
        // scene copies into strings that already have their room.
        std::vector<PlaceholderPicture> pictures;
        std::size_t picturesUsed = 0;
        friend bool operator==(const Frame& a, const Frame& b) {
            return a.calls == b.calls && a.points == b.points && a.text == b.text &&
                   a.picturesUsed == b.picturesUsed &&
                   std::equal(a.pictures.begin(),
                              a.pictures.begin() + static_cast<std::ptrdiff_t>(a.picturesUsed),
                              b.pictures.begin());
        }
        void Clear();
    };

    Call& Add(Kind kind, Rect a, Color color);

    Painter& target_;
    Frame calls_;
    Frame last_;
    bool hasLast_ = false;
    bool recorded_ = false;
};

}  // namespace mavrel::engine

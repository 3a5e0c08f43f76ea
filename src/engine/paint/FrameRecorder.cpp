/*
 * Records the paint calls of a frame into flat buffers, to be compared with the previous frame's
 * and played back on the target painter. BeginFrame comes first, then the drawing calls, then
 * SameAsLastFrame or Replay, which both read the current recording. Points, text bytes and
 * pictures lie in buffers shared by the frame, and a call refers to them by index, so growing a
 * buffer leaves earlier calls valid and two frames can be compared by value.
 */
#include "engine/paint/FrameRecorder.h"

#include "engine/Texture.h"

#include <algorithm>
#include <utility>

namespace mavrel::engine {

// The picture list keeps its length; picturesUsed alone says how many of its entries belong to the
// frame.
void FrameRecorder::Frame::Clear() {
    calls.clear();
    points.clear();
    text.clear();
    picturesUsed = 0;
}

void FrameRecorder::BeginFrame() {
    // The swap keeps both frames' buffers, so a steady scene records
    // without allocating.
    std::swap(calls_, last_);
    calls_.Clear();
    // At the first BeginFrame nothing has been recorded, so hasLast_ stays false and
    // SameAsLastFrame answers no; from the second on there is a frame to compare with.
    hasLast_ = recorded_;
    recorded_ = true;
}

// The returned reference is for filling in the rest of the call at once: the next Add may move the
// vector's storage.
FrameRecorder::Call& FrameRecorder::Add(Kind kind, Rect a, Color color) {
    return calls_.calls.emplace_back(Call{kind, a, {}, color});
}

void FrameRecorder::Clear(Color color) {
    Add(Kind::Clear, {}, color);
}

void FrameRecorder::FillRect(Rect rect, Color color) {
    Add(Kind::FillRect, rect, color);
}

void FrameRecorder::StrokeRect(Rect rect, Color color, float thickness) {
    Add(Kind::StrokeRect, rect, color).thickness = thickness;
}

void FrameRecorder::FillEllipse(Rect bounds, Color color) {
    Add(Kind::FillEllipse, bounds, color);
}

void FrameRecorder::FillPolygon(std::span<const Vector2> points, Color color) {
    Call& call = Add(Kind::FillPolygon, {}, color);
    call.first = static_cast<std::uint32_t>(calls_.points.size());
    call.count = static_cast<std::uint32_t>(points.size());
    calls_.points.insert(calls_.points.end(), points.begin(), points.end());
}

void FrameRecorder::Line(Vector2 from, Vector2 to, Color color, float thickness) {
    Add(Kind::Line, {from.x, from.y, to.x, to.y}, color).thickness = thickness;
}

void FrameRecorder::DrawTexture(const Texture& texture, Rect source, Rect destination, Color tint) {
    Call& call = Add(Kind::Texture, destination, tint);
    call.b = source;
    call.texture = &texture;
    // By its address alone, a texture repainted in place would compare equal; the stamp makes the
    // call differ. Replay follows the pointer, so the texture must still be alive then.
    call.stamp = texture.ContentStamp();
}

void FrameRecorder::DrawText(std::string_view text, Vector2 topLeft, int pixelSize, Color color) {
    Call& call = Add(Kind::Text, {topLeft.x, topLeft.y, 0, 0}, color);
    call.thickness = static_cast<float>(pixelSize);
    call.first = static_cast<std::uint32_t>(calls_.text.size());
    call.count = static_cast<std::uint32_t>(text.size());
    calls_.text.append(text);
}

void FrameRecorder::PushClip(Rect rect) {
    Add(Kind::PushClip, rect, {});
}

void FrameRecorder::PopClip() {
    Add(Kind::PopClip, {}, {});
}

void FrameRecorder::DrawPlaceholder(const PlaceholderPicture& picture, Rect destination,
                                    Color tint) {
    Call& call = Add(Kind::Placeholder, destination, tint);
    call.first = static_cast<std::uint32_t>(calls_.picturesUsed);
    if (calls_.picturesUsed == calls_.pictures.size())
        calls_.pictures.push_back(picture);
    else
        calls_.pictures[calls_.picturesUsed] = picture;
    ++calls_.picturesUsed;
}

void FrameRecorder::Replay() const {
    Painter& p = target_;
    for (const Call& c : calls_.calls) {
        switch (c.kind) {
            case Kind::Clear:
                p.Clear(c.color);
                break;
            case Kind::FillRect:
                p.FillRect(c.a, c.color);
                break;
            case Kind::StrokeRect:
                p.StrokeRect(c.a, c.color, c.thickness);
                break;
            case Kind::FillEllipse:
                p.FillEllipse(c.a, c.color);
                break;
            case Kind::FillPolygon:
                p.FillPolygon(std::span(calls_.points).subspan(c.first, c.count), c.color);
                break;
            case Kind::Line:
                // A line keeps its far end in width and height, so these are coordinates here and
                // not sizes.
                p.Line({c.a.x, c.a.y}, {c.a.width, c.a.height}, c.color, c.thickness);
                break;
            case Kind::Texture:
                p.DrawTexture(*c.texture, c.b, c.a, c.color);
                break;
            case Kind::Text:
                p.DrawText(std::string_view(calls_.text).substr(c.first, c.count), {c.a.x, c.a.y},
                           static_cast<int>(c.thickness), c.color);
                break;
            case Kind::PushClip:
                p.PushClip(c.a);
                break;
            case Kind::PopClip:
                p.PopClip();
                break;
            case Kind::Placeholder:
                p.DrawPlaceholder(calls_.pictures[c.first], c.a, c.color);
                break;
        }
    }
}

}  // namespace mavrel::engine

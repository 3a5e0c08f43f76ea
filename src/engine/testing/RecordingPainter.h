/*
 * Turns drawing calls into a list that tests can inspect, without drawing any pixels. Each drawing
 * method reduces its arguments to a rectangle and a colour and hands them to Add, which stamps the
 * current clip and returns the stored entry so that the caller can fill in text or points. Clips
 * form a stack that affects only entries added later; the recorded rectangles are not cut to them.
 */
#pragma once

#include "engine/Texture.h"
#include "engine/paint/Painter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mavrel::engine {

// A painter for tests: it keeps every call in order, with the clip in force,
// and measures text as the headless label does (half the size a character).
class RecordingPainter : public Painter {
public:
    enum class Kind { Clear, FillRect, StrokeRect, FillEllipse, FillPolygon, Line, Texture, Text };
    struct Call {
        Kind kind;
        Rect rect;  // the bounds drawn into (for text: its measured box)
        Color color;
        std::string text;             // text, or the texture's name
        Rect clip;                    // the clip in force
        std::vector<Vector2> points;  // polygon and line points
    };

    RecordingPainter(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // Records the whole surface even while a smaller clip is in force; the clip is stored beside
    // it.
    void Clear(Color c) override { Add(Kind::Clear, {0, 0, float(width_), float(height_)}, c); }
    void FillRect(Rect r, Color c) override { Add(Kind::FillRect, r, c); }
    // The stroke width is dropped, so tests cannot compare it.
    void StrokeRect(Rect r, Color c, float) override { Add(Kind::StrokeRect, r, c); }
    void FillEllipse(Rect r, Color c) override { Add(Kind::FillEllipse, r, c); }
    void FillPolygon(std::span<const Vector2> points, Color c) override {
        // Add returns a reference into calls_, which a later Add may invalidate by reallocating,
        // so the points are filled in at once.
        Add(Kind::FillPolygon, Bounds(points), c).points.assign(points.begin(), points.end());
    }
    void Line(Vector2 a, Vector2 b, Color c, float) override {
        const Vector2 both[] = {a, b};
        Add(Kind::Line, Bounds(both), c).points = {a, b};
    }
    // Only the destination, the tint and the texture's name are kept, not the source rectangle.
    void DrawTexture(const Texture& t, Rect, Rect destination, Color tint) override {
        Add(Kind::Texture, destination, tint).text = t.name;
    }
    Vector2 MeasureText(std::string_view text, int size) override {
        // The width comes from the byte length: "abcd" at size 20 measures 40 by 20.
        return {0.5f * float(size) * float(text.size()), float(size)};
    }
    void DrawText(std::string_view text, Vector2 at, int size, Color c) override {
        const Vector2 box = MeasureText(text, size);
        Add(Kind::Text, {at.x, at.y, box.x, box.y}, c).text = std::string(text);
    }
    void PushClip(Rect r) override {
        // Intersecting with the clip below means a nested clip can narrow the area but not widen
        // it.
        clips_.push_back(clips_.empty() ? r : Intersect(clips_.back(), r));
    }
    void PopClip() override {
        if (!clips_.empty())
            clips_.pop_back();
    }

    const std::vector<Call>& Calls() const { return calls_; }
    // Clips that are still pushed stay in force for the calls recorded next.
    void Reset() { calls_.clear(); }
    // The first text call showing exactly `text`, or nullptr.
    const Call* FindText(std::string_view text) const {
        for (const auto& c : calls_)
            if (c.kind == Kind::Text && c.text == text)
                return &c;
        return nullptr;
    }

private:
    Call& Add(Kind kind, Rect r, Color c) {
        // With no clip pushed, the whole surface counts as the clip.
        const Rect clip =
            clips_.empty() ? Rect{0, 0, float(width_), float(height_)} : clips_.back();
        return calls_.emplace_back(Call{kind, r, c, {}, clip, {}});
    }
    static Rect Bounds(std::span<const Vector2> points) {
        // An empty span gives a default Rect, since points[0] below needs at least one point.
        if (points.empty())
            return {};
        float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
        for (auto p : points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Points (2, 5) and (6, 1) give x 2, y 1, width 4, height 4.
        return {x0, y0, x1 - x0, y1 - y0};
    }

    int width_, height_;
    std::vector<Call> calls_;
    std::vector<Rect> clips_;
};

}  // namespace mavrel::engine

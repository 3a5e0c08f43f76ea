// The frame recorder hands the target the very calls a frame made, and tells
// a frame that paints what the last one did from one that paints anything
// else, however small the difference.
#include "engine/paint/FrameRecorder.h"

#include "engine/Texture.h"
#include "engine/testing/RecordingPainter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

// One frame of every kind of call; `variant` changes nothing unless a case
// asks it to.
struct Scene {
    Texture texture{4, 4};
    std::string caption = "Battle";
    Rect box{10, 20, 30, 40};
    Color color{0.2f, 0.4f, 0.6f, 1};
    std::vector<Vector2> triangle{{0, 0}, {10, 0}, {5, 8}};

    void Paint(Painter& p) const {
        p.Clear({0, 0, 0, 1});
        p.PushClip({0, 0, 100, 100});
        p.FillRect(box, color);
        p.StrokeRect(box, color, 2);
        p.FillEllipse(box, color);
        p.FillPolygon(triangle, color);
        p.Line({1, 2}, {3, 4}, color, 3);
        p.DrawTexture(texture, {0, 0, 4, 4}, box, color);
        p.DrawText(caption, {5, 6}, 24, color);
        p.PopClip();
    }
};

bool SameCalls(const RecordingPainter& a, const RecordingPainter& b) {
    if (a.Calls().size() != b.Calls().size())
        return false;
    for (std::size_t i = 0; i < a.Calls().size(); ++i) {
        const auto &x = a.Calls()[i], &y = b.Calls()[i];
        if (x.kind != y.kind || !(x.rect == y.rect) || !(x.color == y.color) || x.text != y.text ||
            !(x.clip == y.clip) || x.points != y.points)
            return false;
    }
    return true;
}

TEST(FrameRecorderTest, TheReplayPaintsWhatTheFrameWouldHavePainted) {
    Scene scene;
    RecordingPainter direct, replayed;
    scene.Paint(direct);
    FrameRecorder recorder(replayed);
    recorder.BeginFrame();
    scene.Paint(recorder);
    EXPECT_TRUE(replayed.Calls().empty()) << "nothing reaches the target before the replay";
    recorder.Replay();
    EXPECT_TRUE(SameCalls(direct, replayed));
    EXPECT_EQ(recorder.MeasureText("abcd", 20).x, direct.MeasureText("abcd", 20).x);
}

TEST(FrameRecorderTest, AFrameIsTheSameAsTheLastOnlyWhenItPaintsTheSame) {
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
        {"nothing", [](Scene&) {}},
        {"a caption's text", [](Scene& s) { s.caption = "Battlf"; }},
        {"a rectangle moved by a fraction", [](Scene& s) { s.box.x += 0.25f; }},
        {"a colour's alpha", [](Scene& s) { s.color.a = 0.99f; }},
        {"a polygon's point", [](Scene& s) { s.triangle[2].y = 9; }},
        {"a texture's pixels",
         [](Scene& s) { s.texture.SetPixels(4, 4, std::vector<std::uint8_t>(64, 255)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Scene scene;
        RecordingPainter target;
        FrameRecorder recorder(target);
        recorder.BeginFrame();
        EXPECT_FALSE(recorder.SameAsLastFrame()) << "no frame came before the first";
        scene.Paint(recorder);
        recorder.BeginFrame();
        change(scene);
        scene.Paint(recorder);
        EXPECT_EQ(recorder.SameAsLastFrame(), std::string(name) == "nothing");
        // The frame after a change is compared with the changed one.
        recorder.BeginFrame();
        scene.Paint(recorder);
        EXPECT_TRUE(recorder.SameAsLastFrame());
    }
}

}  // namespace
}  // namespace mavrel::engine

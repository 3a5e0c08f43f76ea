#pragma once

#include "engine/GameObject.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/testing/RecordingPainter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace mavrel::engine {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

inline bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A renderer over a small engine: make a tree, draw it on a recorder of the
// given size, and read where things went.
class RendererFixture : public ::testing::Test {
protected:
    GameObject& Make(std::string name, GameObject* parent = nullptr) {
        return kit.Make(std::move(name), parent);
    }
    // A portrait canvas of the reference size.
    GameObject& Canvas() {
        GameObject& canvas = Make("Canvas");
        canvas.GetTransform().rectSize = {1080, 1920};
        return canvas;
    }
    GameObject& Sized(std::string name, GameObject& parent, Vector2 size, Vector3 at = {}) {
        GameObject& o = Make(std::move(name), &parent);
        o.GetTransform().rectSize = size;
        o.GetTransform().localPosition = at;
        return o;
    }
    const RecordingPainter& Draw(int width = 1080, int height = 1920) {
        painter = RecordingPainter(width, height);
        renderer.Draw(painter);
        return painter;
    }
    Rect RectOf(const GameObject& o) const {
        const auto r = renderer.ScreenRectOf(o);
        EXPECT_TRUE(r.has_value()) << o.Name() << " was not drawn";
        return r.value_or(Rect{});
    }
    // The calls of a kind, in order.
    std::vector<RecordingPainter::Call> CallsOf(RecordingPainter::Kind kind) const {
        std::vector<RecordingPainter::Call> out;
        for (const auto& c : painter.Calls())
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }

    EngineTestKit kit;
    Renderer renderer{kit.engine};
    RecordingPainter painter;
};

}  // namespace mavrel::engine

#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::testkit {

// The screens as a player meets them: frames drawn on a recording painter,
// and taps where something was drawn, on whatever is drawn on top there, as
// the window hands a click to the engine. The caller steps the engine.
class DrawnScreen {
public:
    explicit DrawnScreen(engine::Engine& engine) : engine_(engine), renderer_(engine) {}

    // Draws a frame and returns what it painted.
    const engine::RecordingPainter& Draw() {
        painter_.Reset();
        renderer_.Draw(painter_);
        return painter_;
    }

    // Where `object` is drawn in a new frame; nothing when it is not.
    std::optional<engine::Rect> Where(const engine::GameObject& object) {
        Draw();
        return renderer_.ScreenRectOf(object);
    }

    // A press and release at the centre of where `object` is drawn, taken by
    // the object on top there; a failure when `object` is not drawn or
    // something else lies over it.
    ::testing::AssertionResult Tap(engine::GameObject& object) {
        const auto drawn = Where(object);
        if (!drawn)
            return ::testing::AssertionFailure() << object.Name() << " is not drawn";
        const engine::Vector2 at = drawn->Centre();
        engine::GameObject* hit = renderer_.HitTest(at);
        if (hit != &object)
            return ::testing::AssertionFailure()
                   << "on top of " << object.Name() << ": " << (hit ? hit->Name() : "nothing");
        engine_.GetInput().Press(*hit, at);
        engine_.GetInput().Release(hit, at);
        return ::testing::AssertionSuccess();
    }

    // The calls of a new frame that paint inside where `object` is drawn.
    std::vector<engine::RecordingPainter::Call> CallsIn(const engine::GameObject& object) {
        std::vector<engine::RecordingPainter::Call> inside;
        const auto drawn = Where(object);
        if (!drawn)
            return inside;
        for (const auto& call : painter_.Calls()) {
            const engine::Rect& r = call.rect;
            if (call.kind != engine::RecordingPainter::Kind::Clear && r.x >= drawn->x - 0.5f &&
                r.y >= drawn->y - 0.5f && r.x + r.width <= drawn->x + drawn->width + 0.5f &&
                r.y + r.height <= drawn->y + drawn->height + 0.5f)
                inside.push_back(call);
        }
        return inside;
    }

    // The texts a new frame writes inside where `object` is drawn.
    std::vector<std::string> TextsIn(const engine::GameObject& object) {
        std::vector<std::string> texts;
        for (const auto& call : CallsIn(object))
            if (call.kind == engine::RecordingPainter::Kind::Text)
                texts.push_back(call.text);
        return texts;
    }

    // Whether a new frame paints `object` and only in greys.
    bool InGreys(const engine::GameObject& object) {
        const auto calls = CallsIn(object);
        for (const auto& call : calls) {
            const engine::Color c = call.color;
            if (std::abs(c.r - c.g) > 0.01f || std::abs(c.g - c.b) > 0.01f)
                return false;
        }
        return !calls.empty();
    }

private:
    engine::Engine& engine_;
    engine::Renderer renderer_;
    engine::RecordingPainter painter_{1080, 1920};
};

}  // namespace mavrel::testkit

#pragma once

#include "engine/Rect.h"
#include "engine/Vector.h"

#include <optional>
#include <vector>

namespace mavrel::engine {

class Engine;
class GameObject;
class Painter;

// Draws the engine's active scene through a painter, and answers which
// object a pointer at a screen position reaches, by the rectangles of the
// last frame drawn. Main thread only; it reads the object trees and keeps
// nothing of them between frames but that frame's hit rectangles.
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(Painter& painter);

    // The topmost object drawn at `pixel` (top-left origin, the painter's
    // pixels of the last Draw) that takes pointer input, or nullptr.
    GameObject* HitTest(Vector2 pixel) const;

    // Where `object` was drawn in the last frame (the painter's pixels, its
    // whole rectangle before any clip), or nothing when it was not drawn.
    std::optional<Rect> ScreenRectOf(const GameObject& object) const;

    // The centre of where `object` was drawn in the last frame, in its
    // canvas's units from the canvas's centre (y up), or nothing when it was
    // not drawn on a canvas. The engine asks it (Engine::DrawnPosition).
    std::optional<Vector3> CanvasPositionOf(const GameObject& object) const;

    // Every object of the last frame that takes pointer input and that a
    // tap somewhere reaches (the centre of what shows of it, not covered by
    // another), with that point, in drawing order.
    struct Target {
        GameObject* object = nullptr;
        Vector2 at;
    };
    std::vector<Target> Targets() const;

    // How far the content of the scroll view on `view` reached past the
    // view in the last frame (the painter's pixels, each axis), or nothing
    // when it was not drawn: what a wheel or a drag has to move it over.
    std::optional<Vector2> ScrollRoomOf(const GameObject& view) const;

private:
    void DrawRange(Painter& painter, int first, const GameObject* focused);
    // The nodes [from, to) in order, a bar over a covering sibling after it.
    void DrawSpan(Painter& painter, int from, int to, const GameObject* focused);

    struct State;
    Engine& engine_;
    State* state_;
};

}  // namespace mavrel::engine

#pragma once

#include "engine/Vector.h"
#include "engine/paint/FittedPainter.h"

#include "engine/Ref.h"

#include <functional>
#include <optional>
#include <string>

union SDL_Event;

namespace mavrel::engine {

class Engine;
class GameObject;
class InputField;
class ScrollView;

// Turns the window's SDL events into the engine's input. The left mouse
// button presses the object the hit test names; moving it further than
// kDragThreshold pixels while down drags; letting go releases over what is
// under the pointer (after a drag with nothing of the screens there: over the
// collider the main camera's ray meets, with `colliderTag` when set). The
// wheel scrolls the scroll view under the pointer; a drag that begins in a
// scroll view on its content, a button or a toggle scrolls it instead (the
// press is let go without a click), the content following the hand, while
// what takes drags of its own (a card, a snapping pager) gets its drag as
// before. A drag across a view that scrolls only the other way goes on to
// what holds the view: a scroll view along it, or a pager that takes it
// as if pressed there. Escape is the back key,
// and typed text, Backspace and Return go to the focused input field. Close
// asks the engine to quit.
//
// Positions: the window's units are the painter's pixels (high-density
// screens have more of them), which the fit maps onto the design the scene
// is drawn at. The hit test takes design pixels (top-left origin); the
// engine hears the same pixels from the bottom-left, as its cameras count
// them, so a camera whose pixel size is the design's maps them onto the
// world.
class SdlEventRouter {
public:
    using HitTest = std::function<GameObject*(Vector2 pixel)>;
    // A small jitter of the hand while clicking is no drag.
    static constexpr float kDragThreshold = 10;
    // Pixels of content one wheel notch moves.
    static constexpr float kWheelStep = 120;

    SdlEventRouter(Engine& engine, HitTest hitTest);

    std::string colliderTag;
    // How far a scroll view's content reached past it in the last frame
    // (design pixels); without it, or where it says nothing, the view's own
    // content and viewport sizes.
    std::function<std::optional<Vector2>(const GameObject& view)> scrollRoom;

    // The window's size in its own units and the painter's in pixels (they
    // differ on high-density screens).
    // Until SetFit, the design is the painter's pixels.
    void SetSizes(Vector2 windowSize, Vector2 pixelSize);
    // Where the design the scene is drawn at lies on the painter's pixels.
    void SetFit(const ScreenFit& fit) { fit_ = fit; }
    void Handle(const SDL_Event& event);

private:
    Vector2 ToPixel(float x, float y) const;
    Vector2 ToScreen(Vector2 pixel) const { return {pixel.x, fit_.design.y - pixel.y}; }
    GameObject* HitAt(Vector2 pixel) const;
    InputField* FocusedField() const;
    void PointerDown(Vector2 pixel);
    void PointerMoved(Vector2 pixel);
    void PointerUp(Vector2 pixel);
    void Wheel(Vector2 pixel, Vector2 notches);
    Vector2 RoomOf(const ScrollView& view) const;
    // The scroll view a drag from `pressed` that has `moved` so far moves, or
    // nullptr when the pressed object takes drags itself. A drag that leaves
    // a view scrolling only the other way for an object holding it that
    // takes drags names that object in `taker`.
    ScrollView* DragScrolls(GameObject* pressed, Vector2 moved, GameObject** taker) const;

    Engine& engine_;
    HitTest hitTest_;
    Vector2 windowSize_{1, 1};
    Vector2 pixelSize_{1, 1};
    ScreenFit fit_;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 downAt_;
    Vector2 lastAt_;
    Ref<ScrollView> scrolling_;
};

}  // namespace mavrel::engine

#pragma once

#include "engine/Vector.h"

#include <functional>
#include <string>

union SDL_Event;

namespace mavrel::engine {

class Engine;
class GameObject;
class InputField;

// Turns the window's SDL events into the engine's input. The left mouse
// button presses the object the hit test names; moving it further than
// kDragThreshold pixels while down drags; letting go releases over what is
// under the pointer (after a drag with nothing of the screens there: over the
// collider the main camera's ray meets, with `colliderTag` when set). The
// wheel scrolls the scroll view under the pointer, Escape is the back key,
// and typed text, Backspace and Return go to the focused input field. Close
// asks the engine to quit.
//
// Positions: the hit test takes the painter's pixels (top-left origin); the
// engine hears the same pixels from the bottom-left, as its cameras count
// them, so a camera whose pixel size is the painter's maps them onto the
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

    // The window's size in its own units and the painter's in pixels (they
    // differ on high-density screens).
    void SetSizes(Vector2 windowSize, Vector2 pixelSize);
    void Handle(const SDL_Event& event);

private:
    Vector2 ToPixel(float x, float y) const;
    Vector2 ToScreen(Vector2 pixel) const { return {pixel.x, pixelSize_.y - pixel.y}; }
    GameObject* HitAt(Vector2 pixel) const;
    InputField* FocusedField() const;
    void PointerDown(Vector2 pixel);
    void PointerMoved(Vector2 pixel);
    void PointerUp(Vector2 pixel);
    void Wheel(Vector2 pixel, Vector2 notches);

    Engine& engine_;
    HitTest hitTest_;
    Vector2 windowSize_{1, 1};
    Vector2 pixelSize_{1, 1};
    bool down_ = false;
    bool dragging_ = false;
    Vector2 downAt_;
};

}  // namespace mavrel::engine

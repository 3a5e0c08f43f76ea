#pragma once

#include "engine/Vector.h"

namespace mavrel::engine {

class GameObject;

struct PointerEvent {
    Vector2 screenPosition;
    Vector2 delta;
    // The object the pointer went down on (for a drop: the dragged one).
    GameObject* pressed = nullptr;
};

// Implemented by components that take pointer input; Input routes injected
// presses, drags and releases to the enabled handlers of the object hit.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Down and up on the same object.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Released over this object after a press that began on another.
    virtual void OnDrop(const PointerEvent&) {}
};

}  // namespace mavrel::engine

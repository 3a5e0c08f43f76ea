/*
 * Turns pointer events into a pressed flag and shows the resulting state as a colour on the target
 * graphic. CurrentState derives the state on demand, with disabled ranking above pressed, so a
 * change to either flag needs ApplyColor after it to become visible.
 */
#include "engine/ui/Button.h"

namespace mavrel::engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Forgetting the press keeps a button that is disabled while held from showing as pressed when
    // enabled again.
    if (!interactable_)
        pressed_ = false;
    ApplyColor();
}

Button::State Button::CurrentState() const {
    if (!interactable_)
        return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

Color Button::CurrentColor() const {
    switch (CurrentState()) {
        case State::Disabled:
            return colors.disabled;
        case State::Pressed:
            return colors.pressed;
        case State::Highlighted:
            return colors.highlighted;
        case State::Normal:
            break;
    }
    return colors.normal;
}

void Button::ApplyColor() {
    if (targetGraphic)
        targetGraphic->color = CurrentColor();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable_)
        return;
    pressed_ = true;
    ApplyColor();
}

// Runs even when not interactable; CurrentColor then still yields the disabled colour.
void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyColor();
}

void Button::OnClick(const PointerEvent&) {
    if (interactable_)
        onClick.Raise();
}

}  // namespace mavrel::engine

#pragma once

#include "device/Event.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"

namespace mavrel::engine {

// A clickable widget. A click (press and release on it) raises onClick when
// interactable. The target graphic, when set, takes the colour of the state.
class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Event<> onClick;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    State CurrentState() const;
    Color CurrentColor() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;

private:
    void ApplyColor();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace mavrel::engine

#include "ui/lobby/PopupStacking.h"

#include "engine/GameObject.h"

namespace mavrel {

namespace {
// Any position but the origin takes a child out of its parent's flow.
constexpr engine::Vector3 kPopupCentre{0, -20, 0};
}  // namespace

void PopupOnTop::OnEnable() {
    Object().SetAsLastSibling();
}

void StackAsPopup(engine::GameObject& popup) {
    popup.GetTransform().localPosition = kPopupCentre;
    if (popup.GetComponent<PopupOnTop>() == nullptr)
        popup.AddComponent<PopupOnTop>();
}

}  // namespace mavrel

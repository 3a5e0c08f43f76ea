#include "ui/meta/MetaWidgets.h"

#include "engine/tween/TweenPosition.h"

namespace mavrel::meta {

void SlideTo(engine::GameObject& content, float y) {
    auto& transform = content.GetTransform();
    if (auto* tween = content.GetComponent<engine::TweenPosition>()) {
        tween->from = transform.localPosition;
        tween->to = {transform.localPosition.x, y, transform.localPosition.z};
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        transform.localPosition.y = y;
    }
}

}  // namespace mavrel::meta

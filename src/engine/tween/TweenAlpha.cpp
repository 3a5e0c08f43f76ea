#include "engine/tween/TweenAlpha.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace mavrel::engine {

void TweenAlpha::Apply(float t) {
    value_ = from + (to - from) * t;
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->alpha = value_;
    } else if (auto* graphic = GetComponent<Graphic>()) {
        graphic->color.a = value_;
    }
}

}  // namespace mavrel::engine

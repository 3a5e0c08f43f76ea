/*
 * Writes alpha to the object's CanvasGroup if there is one; only without it does the Graphic's own
 * colour change.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace mavrel::engine {

void TweenAlpha::Set(float value) {
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->alpha = value;
    } else if (auto* graphic = GetComponent<Graphic>()) {
        graphic->color.a = value;
    }
}

}  // namespace mavrel::engine

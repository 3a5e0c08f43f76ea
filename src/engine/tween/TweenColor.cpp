/*
 * Stores the interpolated colour for Value even when the object has no graphic to tint.
 */
#include "engine/tween/TweenColor.h"

#include "engine/ui/Graphic.h"

namespace mavrel::engine {

void TweenColor::Apply(float t) {
    value_ = Color::Lerp(from, to, t);
    if (auto* graphic = GetComponent<Graphic>())
        graphic->color = value_;
}

}  // namespace mavrel::engine

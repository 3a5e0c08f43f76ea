#pragma once

#include "engine/tween/FloatTween.h"

namespace mavrel::engine {

// Tweens the alpha of the object's canvas group, or else of its graphic.
class TweenAlpha : public FloatTween {
public:
    TweenAlpha() : FloatTween(1, 1) {}

protected:
    void Set(float value) override;
};

}  // namespace mavrel::engine

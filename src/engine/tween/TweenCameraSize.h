#pragma once

#include "engine/tween/FloatTween.h"

namespace mavrel::engine {

// Tweens the orthographic size of the object's camera.
class TweenCameraSize : public FloatTween {
public:
    TweenCameraSize() : FloatTween(1, 1) {}

protected:
    void Set(float value) override;
};

}  // namespace mavrel::engine

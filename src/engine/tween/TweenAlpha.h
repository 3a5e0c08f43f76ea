#pragma once

#include "engine/tween/Tween.h"

namespace mavrel::engine {

// Tweens the alpha of the object's canvas group, or else of its graphic.
class TweenAlpha : public Tween {
public:
    float from = 1;
    float to = 1;
    float Value() const { return value_; }

protected:
    void Apply(float t) override;

private:
    float value_ = 1;
};

}  // namespace mavrel::engine

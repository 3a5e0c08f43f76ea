#pragma once

#include "engine/Color.h"
#include "engine/tween/Tween.h"

namespace mavrel::engine {

// Tweens the colour of the object's graphic.
class TweenColor : public Tween {
public:
    Color from;
    Color to;
    Color Value() const { return value_; }

protected:
    void Apply(float t) override;

private:
    Color value_;
};

}  // namespace mavrel::engine

#pragma once

#include "device/Event.h"
#include "engine/tween/Tween.h"

namespace mavrel::engine {

// Tweens a plain number; whoever needs it reads Value or listens to onValue.
class TweenValue : public Tween {
public:
    float from = 0;
    float to = 1;
    Event<float> onValue;
    float Value() const { return value_; }

protected:
    void Apply(float t) override {
        value_ = from + (to - from) * t;
        onValue.Raise(value_);
    }

private:
    float value_ = 0;
};

}  // namespace mavrel::engine

#pragma once

#include "device/Event.h"
#include "engine/tween/FloatTween.h"

namespace mavrel::engine {

// Tweens a plain number; whoever needs it reads Value or listens to onValue.
class TweenValue : public FloatTween {
public:
    TweenValue() : FloatTween(0, 1) {}
    Event<float> onValue;

protected:
    void Set(float value) override { onValue.Raise(value); }
};

}  // namespace mavrel::engine

#pragma once

#include "engine/tween/Tween.h"

namespace mavrel::engine {

// A tween of one number from `from` to `to`; subclasses say where it goes.
class FloatTween : public Tween {
public:
    float from;
    float to;
    float Value() const { return value_; }

protected:
    FloatTween(float fromValue, float toValue) : from(fromValue), to(toValue), value_(fromValue) {}

    // Receives each new value.
    virtual void Set(float value) = 0;

    void Apply(float t) final {
        value_ = from + (to - from) * t;
        Set(value_);
    }

private:
    float value_;
};

}  // namespace mavrel::engine

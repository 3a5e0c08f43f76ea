/*
 * Interpolates between two local positions and writes the result straight to the transform.
 */
#pragma once

#include "engine/Vector.h"
#include "engine/tween/Tween.h"

namespace mavrel::engine {

// Tweens the object's local position.
class TweenPosition : public Tween {
public:
    Vector3 from;
    Vector3 to;
    // Reads the live transform, so it also shows moves made by other code.
    Vector3 Value() const { return GetTransform().localPosition; }

protected:
    void Apply(float t) override { GetTransform().localPosition = Vector3::Lerp(from, to, t); }
};

}  // namespace mavrel::engine

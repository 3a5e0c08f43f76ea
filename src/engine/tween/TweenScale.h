/*
 * Interpolates between two local scales and writes the result straight to the transform.
 */
#pragma once

#include "engine/Vector.h"
#include "engine/tween/Tween.h"

namespace mavrel::engine {

// Tweens the object's local scale.
class TweenScale : public Tween {
public:
    // Starting both ends at one keeps an unconfigured tween from shrinking the object to nothing.
    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();
    Vector3 Value() const { return GetTransform().localScale; }

protected:
    void Apply(float t) override { GetTransform().localScale = Vector3::Lerp(from, to, t); }
};

}  // namespace mavrel::engine

#pragma once

#include "engine/Vector.h"

namespace mavrel::engine {

class GameObject;

// Position, scale and rotation of one object relative to its parent. World
// values compose the parents' positions and scales; the Euler rotation is
// kept as state and does not turn the children (nothing here draws).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    Vector3 localEulerAngles;
    // Width and height of the object's UI rectangle.
    Vector2 rectSize;

    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 world);
    Vector3 WorldScale() const;

private:
    GameObject& owner_;
};

}  // namespace mavrel::engine

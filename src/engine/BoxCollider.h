#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace mavrel::engine {

// An axis-aligned box around the object, in its local units; the object's
// world position and scale place it in the world.
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    Vector3 WorldMin() const;
    Vector3 WorldMax() const;
};

}  // namespace mavrel::engine

/*
 * Places a local-unit box in the world: each corner is the scaled centre minus or plus half the
 * scaled size.
 */
#include "engine/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

namespace {

Vector3 Half(const BoxCollider& box) {
    Vector3 s = Vector3::Scale(box.GetTransform().WorldScale(), box.size);
    // A mirrored object has a negative scale; the absolute value keeps the minimum below the
    // maximum.
    return {std::abs(s.x) / 2, std::abs(s.y) / 2, std::abs(s.z) / 2};
}

Vector3 Center(const BoxCollider& box) {
    const Transform& t = box.GetTransform();
    return t.WorldPosition() + Vector3::Scale(t.WorldScale(), box.center);
}

}  // namespace

Vector3 BoxCollider::WorldMin() const {
    return Center(*this) - Half(*this);
}

Vector3 BoxCollider::WorldMax() const {
    return Center(*this) + Half(*this);
}

}  // namespace mavrel::engine

/*
 * Derives world values by walking up the owner's parents on every call. Nothing is cached, so a
 * moved or rescaled parent shows at once.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace mavrel::engine {

Vector3 Transform::WorldPosition() const {
    const GameObject* parent = owner_.Parent();
    if (!parent)
        return localPosition;
    const Transform& p = parent->GetTransform();
    // With the parent at x 10 and scale 2, a local x of 3 lands at 16.
    return p.WorldPosition() + Vector3::Scale(p.WorldScale(), localPosition);
}

void Transform::SetWorldPosition(Vector3 world) {
    const GameObject* parent = owner_.Parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    const Transform& p = parent->GetTransform();
    Vector3 offset = world - p.WorldPosition();
    Vector3 scale = p.WorldScale();
    // A zero scale cannot be undone, so that axis gets local 0 instead of a division by zero.
    auto div = [](float v, float s) { return s == 0 ? 0 : v / s; };
    localPosition = {div(offset.x, scale.x), div(offset.y, scale.y), div(offset.z, scale.z)};
}

Vector3 Transform::WorldScale() const {
    const GameObject* parent = owner_.Parent();
    if (!parent)
        return localScale;
    return Vector3::Scale(parent->GetTransform().WorldScale(), localScale);
}

}  // namespace mavrel::engine

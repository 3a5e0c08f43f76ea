#pragma once

#include "engine/Vector.h"

#include <optional>
#include <string_view>

namespace mavrel::engine {

class BoxCollider;
class Camera;
class Engine;
class GameObject;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    GameObject* object = nullptr;
    Vector3 point;
    float distance = 0;
};

// Ray casts against the enabled box colliders of active objects.
class Physics {
public:
    // A ray from the camera through a screen point, along +z. With a tag,
    // only boxes on objects with that tag count. The nearest hit wins; a box
    // the camera is inside is hit at distance 0.
    static std::optional<RaycastHit> Raycast(const Camera& camera, Vector2 screenPosition,
                                             std::string_view tag = {});
};

}  // namespace mavrel::engine

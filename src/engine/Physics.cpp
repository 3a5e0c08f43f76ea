/*
 * Finds the nearest box under a screen point: the ray runs along z, so its x and y are tested
 * against each box's world bounds and only depth remains to compare.
 */
#include "engine/Physics.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

#include <algorithm>

namespace mavrel::engine {

std::optional<RaycastHit> Physics::Raycast(const Camera& camera, Vector2 screenPosition,
                                           std::string_view tag) {
    const Vector3 origin = camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    std::optional<RaycastHit> best;
    for (BoxCollider* box : camera.GetEngine().FindComponents<BoxCollider>()) {
        if (!box->IsActiveAndEnabled())
            continue;
        if (!tag.empty() && !box->Object().CompareTag(tag))
            continue;
        const Vector3 lo = box->WorldMin();
        const Vector3 hi = box->WorldMax();
        if (origin.x < lo.x || origin.x > hi.x || origin.y < lo.y || origin.y > hi.y)
            continue;
        if (hi.z < origin.z)
            continue;  // behind the camera
        // With the camera at z -10, a box from 2 to 4 lies at distance 12; one from -12 to -8
        // would give -2 and is clamped to 0.
        const float distance = std::max(lo.z - origin.z, 0.0f);
        if (best && best->distance <= distance)
            continue;
        best = RaycastHit{box, &box->Object(), {origin.x, origin.y, origin.z + distance}, distance};
    }
    return best;
}

}  // namespace mavrel::engine

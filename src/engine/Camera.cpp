#include "engine/Camera.h"

#include "engine/Engine.h"

namespace mavrel::engine {

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().WorldPosition();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    const float nx = pixelWidth > 0 ? screen.x / pixelWidth * 2 - 1 : 0;
    const float ny = pixelHeight > 0 ? screen.y / pixelHeight * 2 - 1 : 0;
    return {eye.x + nx * halfW, eye.y + ny * halfH, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().WorldPosition();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    const float nx = halfW != 0 ? (world.x - eye.x) / halfW : 0;
    const float ny = halfH != 0 ? (world.y - eye.y) / halfH : 0;
    return {(nx + 1) / 2 * pixelWidth, (ny + 1) / 2 * pixelHeight, world.z - eye.z};
}

Camera* Camera::Main(const Engine& engine) {
    for (GameObject* o : engine.FindAllWithTag("MainCamera")) {
        if (auto* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled())
            return c;
    }
    return nullptr;
}

}  // namespace mavrel::engine

/*
 * Maps pixels to world points and back through a -1..1 range across the screen. The two
 * conversions mirror each other: one turns the offset by the camera's z angle, the other by its
 * negative.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

#include <cmath>
#include <numbers>

namespace mavrel::engine {

namespace {

// Turns (x, y) by `degrees` counter-clockwise. Half and quarter turns come
// out exact, so a turned camera maps pixels back to the same points.
Vector2 Turn(float x, float y, float degrees) {
    if (degrees == 0)
        return {x, y};
    const double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    // The cosine of 90 degrees comes out near 6e-17; snapped to 0, it adds no stray offset to a
    // quarter turn.
    c = std::abs(c) < 1e-9 ? 0 : c;
    s = std::abs(s) < 1e-9 ? 0 : s;
    return {static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c)};
}

}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().WorldPosition();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    // With the default sizes, pixel 960 of 1280 gives nx 0.5, and a halfW of 8.89 puts it 4.44
    // units from the eye. A width of 0 gives 0 instead of a division by zero.
    const float nx = pixelWidth > 0 ? screen.x / pixelWidth * 2 - 1 : 0;
    const float ny = pixelHeight > 0 ? screen.y / pixelHeight * 2 - 1 : 0;
    const Vector2 d = Turn(nx * halfW, ny * halfH, GetTransform().localEulerAngles.z);
    return {eye.x + d.x, eye.y + d.y, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().WorldPosition();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    const Vector2 d = Turn(world.x - eye.x, world.y - eye.y, -GetTransform().localEulerAngles.z);
    const float nx = halfW != 0 ? d.x / halfW : 0;
    const float ny = halfH != 0 ? d.y / halfH : 0;
    return {(nx + 1) / 2 * pixelWidth, (ny + 1) / 2 * pixelHeight, world.z - eye.z};
}

Camera* Camera::Main(const Engine& engine) {
    // The search returns active objects only, so what remains to check is that the camera itself
    // is enabled.
    for (GameObject* o : engine.FindAllWithTag("MainCamera")) {
        if (auto* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled())
            return c;
    }
    return nullptr;
}

}  // namespace mavrel::engine

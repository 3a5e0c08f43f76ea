#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace mavrel::engine {

class Engine;

// An orthographic camera looking along +z from its object's world position,
// turned about that axis by its object's own z rotation (a camera turned half
// round shows the far side at the bottom). Screen coordinates are pixels from
// the bottom-left corner.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, in world units
    float pixelWidth = 1280;
    float pixelHeight = 720;

    float Aspect() const { return pixelHeight > 0 ? pixelWidth / pixelHeight : 1; }
    // z of the result is the camera's z plus screen.z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first active camera on an object tagged "MainCamera".
    static Camera* Main(const Engine& engine);
};

}  // namespace mavrel::engine

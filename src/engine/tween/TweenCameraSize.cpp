/*
 * Writes each tweened value to the camera on the same object; without one, nothing changes.
 */
#include "engine/tween/TweenCameraSize.h"

#include "engine/Camera.h"

namespace mavrel::engine {

void TweenCameraSize::Set(float value) {
    if (auto* camera = GetComponent<Camera>())
        camera->orthographicSize = value;
}

}  // namespace mavrel::engine

#include "engine/tween/TweenCameraSize.h"

#include "engine/Camera.h"

namespace mavrel::engine {

void TweenCameraSize::Apply(float t) {
    value_ = from + (to - from) * t;
    if (auto* camera = GetComponent<Camera>())
        camera->orthographicSize = value_;
}

}  // namespace mavrel::engine

#include "core/widgets/GUIHelper.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

namespace mavrel {
namespace {

struct ScreenSize {
    float width = 0;
    float height = 0;
};

ScreenSize Screen() {
    if (auto* camera = engine::Engine::Current().FindComponent<engine::Camera>())
        return {camera->pixelWidth, camera->pixelHeight};
    return {};
}

}  // namespace

engine::Rect GUIHelper::MakeRect(float left, float top, float width, float height) {
    const ScreenSize s = Screen();
    return {s.width * left, s.height * top, s.width * width, s.height * height};
}

float GUIHelper::HeightToPixel(float fraction) {
    return Screen().height * fraction;
}

float GUIHelper::WidthToPixel(float fraction) {
    return Screen().width * fraction;
}

}  // namespace mavrel

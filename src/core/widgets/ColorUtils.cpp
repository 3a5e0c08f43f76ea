#include "core/widgets/ColorUtils.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace mavrel {

void ColorUtils::resetDefaultSpriteColor(engine::GameObject& object, Color color) {
    if (auto* image = object.GetComponent<engine::Image>())
        resetDefaultSpriteColor(*image, color);
}

void ColorUtils::resetDefaultSpriteColor(engine::Image& image, Color color) {
    image.color = color;
}

void ColorUtils::resetDefaultButtonColor(engine::GameObject& object, Color color) {
    if (auto* button = object.GetComponent<engine::Button>())
        resetDefaultButtonColor(*button, color);
}

void ColorUtils::resetDefaultButtonColor(engine::Button& button, Color color) {
    resetDefaultButtonColor(button, color, color, color, color);
}

void ColorUtils::resetDefaultButtonColor(engine::Button& button, Color normal, Color hover) {
    resetDefaultButtonColor(button, normal, hover, normal, normal);
}

void ColorUtils::resetDefaultButtonColor(engine::Button& button, Color normal, Color hover,
                                         Color pressed) {
    resetDefaultButtonColor(button, normal, hover, pressed, normal);
}

void ColorUtils::resetDefaultButtonColor(engine::Button& button, Color normal, Color hover,
                                         Color pressed, Color disabled) {
    button.colors.normal = normal;
    button.colors.highlighted = hover;
    button.colors.pressed = pressed;
    button.colors.disabled = disabled;
}

void ColorUtils::resetTextColor(engine::GameObject& object, Color color) {
    if (auto* label = object.GetComponent<engine::Label>())
        resetTextColor(*label, color);
}

void ColorUtils::resetTextColor(engine::Label& label, Color color) {
    label.color = color;
}

}  // namespace mavrel

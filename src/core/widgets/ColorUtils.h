#pragma once

#include "engine/Color.h"

namespace mavrel::engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// Puts colours on widgets: a sprite widget's tint, a button's four state
// colours (default, hover, pressed, disabled), a label's colour.
class ColorUtils {
public:
    using Color = engine::Color;

    static void resetDefaultSpriteColor(engine::GameObject& object, Color color);
    static void resetDefaultSpriteColor(engine::Image& image, Color color);
    static void resetDefaultButtonColor(engine::GameObject& object, Color color);
    static void resetDefaultButtonColor(engine::Button& button, Color color);
    static void resetDefaultButtonColor(engine::Button& button, Color normal, Color hover);
    static void resetDefaultButtonColor(engine::Button& button, Color normal, Color hover,
                                        Color pressed);
    static void resetDefaultButtonColor(engine::Button& button, Color normal, Color hover,
                                        Color pressed, Color disabled);
    static void resetTextColor(engine::GameObject& object, Color color);
    static void resetTextColor(engine::Label& label, Color color);
};

}  // namespace mavrel

#pragma once

#include "engine/Rect.h"

namespace mavrel {

// Screen fractions to pixels; the screen is the first camera's pixel size
// (0 by 0 when the scene has no camera).
class GUIHelper {
public:
    static engine::Rect MakeRect(float left, float top, float width, float height);
    static float HeightToPixel(float fraction);
    static float WidthToPixel(float fraction);
};

}  // namespace mavrel

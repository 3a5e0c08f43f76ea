#pragma once

#include "engine/Vector.h"

namespace mavrel::engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(Rect, Rect) = default;
    Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
};

}  // namespace mavrel::engine

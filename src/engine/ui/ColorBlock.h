#pragma once

#include "engine/Color.h"

namespace mavrel::engine {

// A selectable widget's tint in each of its four states.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace mavrel::engine

#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace mavrel::engine {

// Text placed in the world.
class Text3D : public Graphic {
public:
    std::string text;
    int fontSize = 0;
    float characterSize = 1;
};

}  // namespace mavrel::engine

#pragma once

#include "engine/Color.h"
#include "engine/Texture.h"
#include "engine/Vector.h"

#include <memory>
#include <string>

namespace mavrel::engine {

// Shared by every widget and renderer that uses it, as materials are.
struct Material {
    std::string name;
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};
    Color color;
    // The stand-in's grey-scale shader: what it covers is drawn in greys.
    bool greyScale = false;
};

}  // namespace mavrel::engine

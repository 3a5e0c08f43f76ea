#pragma once

#include "engine/Material.h"
#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StandIn.h"

#include <memory>

namespace mavrel::engine {

// A texture widget: shows the uvRect part of a whole texture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    Rect uvRect{0, 0, 1, 1};
    // What it shows while it has no texture.
    StandIn standIn;
};

}  // namespace mavrel::engine

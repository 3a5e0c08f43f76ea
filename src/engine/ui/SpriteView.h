#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StandIn.h"

#include <memory>

namespace mavrel::engine {

// A sprite placed in the world (not on a canvas).
class SpriteView : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    // What it shows while it has no texture.
    StandIn standIn;
};

}  // namespace mavrel::engine

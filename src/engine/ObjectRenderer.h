#pragma once

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Sprite.h"

#include <memory>

namespace mavrel::engine {

// What draws an object in the world, outside the canvases, through a
// material. The material is shared: whoever holds it sees a change of its
// offset or scale, so a script that moves one object's picture gives the
// renderer a copy of its own first. Kept for code to read: the painter draws
// no models, and world sprites through SpriteView.
class ObjectRenderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;

protected:
    ObjectRenderer() = default;
};

// A model drawn with its material.
class MeshRenderer final : public ObjectRenderer {};

// A sprite drawn with its material.
class SpriteRenderer final : public ObjectRenderer {
public:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace mavrel::engine

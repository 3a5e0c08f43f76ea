#pragma once

#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StandIn.h"

#include <algorithm>
#include <memory>

namespace mavrel::engine {

// A sprite widget. The override sprite, when set, is the one shown.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    std::shared_ptr<Material> material;
    // What it shows while it has no texture.
    StandIn standIn;

    const Sprite* ShownSprite() const {
        return overrideSprite ? overrideSprite.get() : sprite.get();
    }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1;
};

}  // namespace mavrel::engine

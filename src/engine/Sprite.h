#pragma once

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vector.h"

#include <memory>
#include <string>

namespace mavrel::engine {

// A rectangle of a texture with a pivot, as widgets show it.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot, std::string name = {}) {
        auto s = std::make_shared<Sprite>();
        s->name = name.empty() && texture ? texture->name : std::move(name);
        s->texture = std::move(texture);
        s->rect = rect;
        s->pivot = pivot;
        return s;
    }

    // One texel of `colour`: a face drawn as it is, never read as a stand-in
    // picture by its name.
    static std::shared_ptr<Sprite> Solid(Color colour, std::string name = {}) {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->Fill(colour);
        return Create(std::move(texture), {0, 0, 1, 1}, {0.5f, 0.5f}, std::move(name));
    }
};

}  // namespace mavrel::engine

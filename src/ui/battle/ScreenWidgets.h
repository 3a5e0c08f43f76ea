#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

// Small setters the battle screen's widgets share; each skips a widget the
// scene does not have.
namespace mavrel::screenwidgets {

inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get())
        o->SetActive(on);
}

inline void Say(const engine::Ref<engine::Label>& label, std::string text) {
    if (auto* l = label.Get())
        l->text = std::move(text);
}

// A picture as both sprite and override sprite.
inline void SetPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image == nullptr)
        return;
    image->sprite = sprite;
    image->overrideSprite = sprite;
}

// A picture that shows what it stands for. A texture of one colour inside
// its rim (all that a server without art sends for a face) shows nothing
// of it: the sprite goes on without that texture, under its own name and
// size, so the widget's stand-in (a spell's sign, a unit's figure) is drawn.
// A one-texel face is a colour meant as it is and stays.
inline std::shared_ptr<engine::Sprite> Telling(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture)
        return sprite;
    const engine::Texture& texture = *sprite->texture;
    const int width = texture.Width();
    const int height = texture.Height();
    const int rim = std::max(1, std::min(width, height) / 16);
    if (width <= 2 * rim || height <= 2 * rim)
        return sprite;
    const auto& pixels = texture.Pixels();
    const auto at = [&](int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                                   4;
    };
    const std::uint8_t* first = at(rim, rim);
    for (int y = rim; y < height - rim; ++y) {
        for (int x = rim; x < width - rim; ++x) {
            if (std::memcmp(at(x, y), first, 4) != 0)
                return sprite;
        }
    }
    auto plain = std::make_shared<engine::Sprite>(*sprite);
    plain->texture = nullptr;
    return plain;
}

inline std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace mavrel::screenwidgets

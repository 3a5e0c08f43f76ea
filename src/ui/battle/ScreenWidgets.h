#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cctype>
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

inline std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace mavrel::screenwidgets

#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Small steps the social and information screens all take on their widgets;
// each does nothing for a widget the layout left out.
namespace meta_ui {

inline void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (auto* l = label.Get())
        l->text = std::move(text);
}

inline std::string TextOf(const engine::Ref<engine::Label>& label) {
    auto* l = label.Get();
    return l != nullptr ? l->text : std::string();
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

inline void SetSprite(const engine::Ref<engine::Image>& image,
                      const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* i = image.Get()) {
        i->sprite = sprite;
        i->overrideSprite = sprite;
    }
}

// Shows the picture the bytes hold as both sprite and override sprite; false
// (and the image unchanged) when they hold none.
bool ShowPicture(const engine::Ref<engine::Image>& image, std::span<const std::uint8_t> bytes);

// Destroys every child of the object (at the end of the frame) and detaches
// them at once, so a rebuild in the same frame starts from an empty parent.
void DestroyChildren(const engine::Ref<engine::GameObject>& parent);

// The text with every byte `plain` does not keep written as "%" and two
// upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text, bool (*plain)(unsigned char));

// The first `count` characters of a UTF-8 text (a character is a code point,
// so a name is never cut inside one) and its length in characters.
std::string FirstCharacters(const std::string& text, std::size_t count);
std::size_t CharacterCount(const std::string& text);

}  // namespace meta_ui
}  // namespace mavrel

#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>
#include <utility>

namespace mavrel::tree {

// Small steps of building a screen's object tree in code.

inline engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                                 bool active = true) {
    auto& child = parent.GetEngine().CreateObject(name, &parent);
    child.SetActive(active);
    return child;
}

inline engine::Label& LabelChild(engine::GameObject& parent, const std::string& name) {
    return Child(parent, name).AddComponent<engine::Label>();
}

// A button's words on a child "Text", so that the button is not captioned by
// its object's name.
inline void Caption(engine::GameObject& button, const std::string& text) {
    auto& label = LabelChild(button, "Text");
    label.text = text;
    label.fontSize = 40;
}

// A button on the object that calls `onClick`.
inline void OnClick(engine::GameObject& object, std::function<void()> onClick) {
    object.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
}

// Shows or hides the object when it exists.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// Writes the label when it exists.
inline void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get())
        l->text = text;
}

}  // namespace mavrel::tree

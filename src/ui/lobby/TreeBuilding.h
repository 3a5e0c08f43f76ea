#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <functional>
#include <utility>

namespace mavrel::tree {

// Small steps of building a screen's object tree in code.

inline engine::GameObject& Child(engine::GameObject& parent, const char* name, bool active = true) {
    auto& child = parent.GetEngine().CreateObject(name, &parent);
    child.SetActive(active);
    return child;
}

inline engine::Label& LabelChild(engine::GameObject& parent, const char* name) {
    return Child(parent, name).AddComponent<engine::Label>();
}

// A button on the object that calls `onClick`.
inline void OnClick(engine::GameObject& object, std::function<void()> onClick) {
    object.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
}

}  // namespace mavrel::tree

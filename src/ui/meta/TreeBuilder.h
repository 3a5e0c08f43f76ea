#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/TreeBuilding.h"

#include <string>
#include <utility>

namespace mavrel::meta {

// The steps every screen template of the store and chest screens takes:
// named children, with a label, a picture or a button on them.

using tree::Child;
using tree::LabelChild;

inline engine::Image& ImageChild(engine::GameObject& parent, const std::string& name,
                                 bool active = true) {
    return Child(parent, name, active).AddComponent<engine::Image>();
}

template <class F>
engine::Button& ButtonOn(engine::GameObject& object, F onClick) {
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

template <class F>
engine::GameObject& ButtonChild(engine::GameObject& parent, const std::string& name, F onClick,
                                bool active = true) {
    auto& object = Child(parent, name, active);
    ButtonOn(object, std::move(onClick));
    return object;
}

}  // namespace mavrel::meta

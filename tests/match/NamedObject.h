#pragma once

#include <string>

#include "engine/GameObject.h"

namespace mavrel::battletest {

// The first object of the tree under `root` (inactive ones too, depth
// first) with that name, or null.
inline engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
    if (root.Name() == name)
        return &root;
    for (auto* child : root.Children()) {
        if (auto* found = Named(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace mavrel::battletest

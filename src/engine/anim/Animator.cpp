/*
 * Stores integer parameters by name; lookups use the string_view directly, and a std::string is
 * built just for a name not yet stored.
 */
#include "engine/anim/Animator.h"

namespace mavrel::engine {

void Animator::SetInteger(std::string_view name, int value) {
    auto it = integers_.find(name);
    if (it == integers_.end()) {
        integers_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

}  // namespace mavrel::engine

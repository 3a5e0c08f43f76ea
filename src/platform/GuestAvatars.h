#pragma once

#include "engine/Texture.h"

#include <memory>

namespace mavrel {

// The default guest pictures "guest_avatar_2" to "guest_avatar_9": the
// shipped texture of that name from the resources, or, where none was
// shipped, a plain placeholder of its own colour.
struct GuestAvatars {
    static constexpr int kFirst = 2;
    static constexpr int kLast = 9;

    static std::shared_ptr<engine::Texture> Texture(int number);
    // A number drawn uniformly from kFirst to kLast.
    static int Draw();
};

}  // namespace mavrel

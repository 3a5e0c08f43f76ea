#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace mavrel::engine {
class Image;
}

namespace mavrel {

// A small card picture of the arena screen, listing a character an arena
// unlocks: grey while locked; a tap on an unlocked one opens its detail
// without the upgrade button. Main thread.
class characterElementScript : public engine::Component {
public:
    static constexpr const char* kLockedText = "This card is locked";

    engine::Ref<engine::Image> cardimage;
    int characterId = 0;
    // "locked" for an arena above the player's (set by the arena screen).
    std::string lockedState;

    void setCharacterData(int charId);
    void onCharacterClick();
};

}  // namespace mavrel

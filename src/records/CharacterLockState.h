#pragma once

#include <cstdint>

namespace mavrel {

// Where a card stands in the player's collection.
enum class CharacterLockState : std::int32_t {
    none = 0,
    locked = 1,
    unlocked = 2,
    comingsoon = 3,
};

}  // namespace mavrel

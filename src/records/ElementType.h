#pragma once

#include <cstdint>

namespace mavrel {

// Whether a card of the character list is a unit or a spell.
enum class ElementType : std::int32_t {
    character = 0,
    spell = 1,
};

}  // namespace mavrel

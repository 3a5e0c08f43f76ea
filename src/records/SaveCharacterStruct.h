#pragma once

#include "records/ElementType.h"
#include "records/SpellType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// A character (or spell) put into a save slot: the save request and its
// success record.
struct SaveCharacterStruct {
    std::string playerId;  // not sent
    ElementType elementType = ElementType::character;
    std::int32_t elementId = 0;
    // The player's card indexes the save uses, in selection order.
    std::vector<std::int32_t> cardSelected;
    SpellType spellType = SpellType::NONE;
};

}  // namespace mavrel

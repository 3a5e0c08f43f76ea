#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/ElementType.h"

namespace mavrel {

// Wire text of an element type: "CHARACTER" or "SPELL".
inline std::string ElementTypeWireText(ElementType type) {
    return type == ElementType::spell ? "SPELL" : "CHARACTER";
}

inline std::optional<ElementType> ElementTypeFromWireText(std::string_view text) {
    if (text == "CHARACTER") {
        return ElementType::character;
    }
    if (text == "SPELL") {
        return ElementType::spell;
    }
    return std::nullopt;
}

}  // namespace mavrel

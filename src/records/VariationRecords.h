#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace mavrel {

// Variation names compare without regard to case.
inline std::string VariationKey(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// One entry of the game variation list.
struct Variation {
    std::string m_variationDescription;
    std::string m_variationName;
};

// The variation chosen at a table; empty texts stand for values not set.
struct SelectedVariation {
    std::string m_tableId;  // bare address of the table
    std::string m_variationName;
    std::string m_wildCard;  // the joker card of a joker variation

    SelectedVariation copy() const { return *this; }

    // A name the server sends before anything is chosen is "undefined".
    bool isVariationSelected() const {
        return !m_variationName.empty() && VariationKey(m_variationName) != "undefined";
    }
};

// A request to choose a variation at a table.
struct ChooseVariationStruct {
    std::string m_tableId;
    std::string m_dealerId;
    std::int64_t m_timeout = 0;
};

}  // namespace mavrel

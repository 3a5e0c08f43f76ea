#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace mavrel {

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
        if (m_variationName.empty())
            return false;
        std::string lower = m_variationName;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower != "undefined";
    }
};

// A request to choose a variation at a table.
struct ChooseVariationStruct {
    std::string m_tableId;
    std::string m_dealerId;
    std::int64_t m_timeout = 0;
};

}  // namespace mavrel

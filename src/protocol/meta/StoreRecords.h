/*
 * Holds the theme and dealer stores as plain records whose items announce changes. Each generated
 * setter stores its value first and then raises PropertyChanged, so a handler already reads the
 * new value. The fields are public too, and writing one directly raises nothing.
 */
#pragma once

#include "device/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// PropertyChanged of an observable store record: raised with the property's
// name by its setters. A copy of a record starts without subscribers.
class PropertyChangedEvent : public Event<const void*, const std::string&> {
public:
    // Has to be declared, because the copy constructor below suppresses the implicit one.
    PropertyChangedEvent() = default;
    // With copying declared there is no move constructor, so moving a record comes here too and
    // drops its subscribers.
    PropertyChangedEvent(const PropertyChangedEvent&) : PropertyChangedEvent() {}
    // Leaves the target's own subscribers in place and raises nothing, although the record's other
    // fields may just have changed.
    PropertyChangedEvent& operator=(const PropertyChangedEvent&) { return *this; }
};

// A property whose setter raises PropertyChanged with its name.
#define MAVREL_OBSERVED(Type, Name, field)  \
    const Type& Name() const {              \
        return field;                       \
    }                                       \
    void Set##Name(Type value) {            \
        field = std::move(value);           \
        PropertyChanged.Raise(this, #Name); \
    }

struct VirtualTheme {
    // SetThemeCost("500") stores the text and raises "ThemeCost". There is no comparison with the
    // old value, so setting an equal one raises again.
    MAVREL_OBSERVED(std::string, ThemeHash, m_themeHash)
    MAVREL_OBSERVED(std::string, ThemeName, m_themeName)
    MAVREL_OBSERVED(std::string, ThemeCost, m_themeCost)
    MAVREL_OBSERVED(std::int32_t, ThemeIndex, m_themeIndex)
    MAVREL_OBSERVED(std::string, ThemeUrl, m_themeUrl)
    MAVREL_OBSERVED(std::string, ThemeDetailUrl, m_themeDetailUrl)
    MAVREL_OBSERVED(std::string, ThemeDetailHash, m_themeDetailHash)

    std::string m_themeHash;
    std::string m_themeName;
    std::string m_themeCost;
    std::int32_t m_themeIndex = 0;
    std::string m_themeUrl;
    std::string m_themeDetailUrl;
    std::string m_themeDetailHash;
    PropertyChangedEvent PropertyChanged;
};

struct VirtualThemeCategory {
    MAVREL_OBSERVED(std::string, CategoryName, m_categoryName)
    MAVREL_OBSERVED(bool, IsSelected, isSelected_)

    std::string m_categoryName;
    bool isSelected_ = false;
    // Has no setter, so a change to the list raises nothing. When the vector grows into new
    // storage its themes are rebuilt there: subscribers are lost and the sender address changes,
    // so subscribe once the list is complete.
    std::vector<VirtualTheme> m_virtualThemes;
    PropertyChangedEvent PropertyChanged;
};

// The table themes on sale, by category.
struct VirtualThemeStore {
    std::int32_t m_imagesPerRow = 0;
    std::string m_themeImageUrl;
    std::string m_ImageHash;
    std::int32_t m_themeImageWidth = 0;
    std::int32_t m_themeImageHeight = 0;
    std::vector<VirtualThemeCategory> m_themeCategories;
};

// Handlers must match the property name, not the field's: m_buyVal is announced as "BuyValue".
struct DealerStruct {
    MAVREL_OBSERVED(std::string, DealerName, m_dealerName)
    MAVREL_OBSERVED(std::string, BuyValue, m_buyVal)
    MAVREL_OBSERVED(std::int32_t, Index, m_index)
    MAVREL_OBSERVED(std::int64_t, TotalTips, m_totalTips)

    std::string m_dealerName;
    std::string m_buyVal;
    std::int32_t m_index = 0;
    std::int64_t m_totalTips = 0;
    PropertyChangedEvent PropertyChanged;
};

// The table dealers on sale.
struct GameDealerStoreStruct {
    // The image size starts at 50 by 50, unlike the theme store, whose sizes start at 0.
    std::int32_t m_dealerImageWidth = 50;
    std::int32_t m_dealerImageHeight = 50;
    std::string m_hash;
    std::vector<DealerStruct> dealersList;
    std::int32_t m_iconsPerRow = 0;
    std::string m_imageUrl;
    std::string m_imageName;
};

#undef MAVREL_OBSERVED

}  // namespace mavrel

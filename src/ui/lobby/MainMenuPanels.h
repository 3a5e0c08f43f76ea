#pragma once

#include "engine/Component.h"

#include <cstdint>

namespace mavrel {

// Which of the main menu's panels is shown.
enum class ScreenStates : std::int32_t {
    CARD_SHOP = 0,
    DECK_SCREEN = 1,
    MAIN_CENTER_SCREEN = 2,
    CLAN_SCREEEN = 3,
    TOURNAMENT_SCREEN = 4,
    GEMS_SHOP_SCREEN = 5,
    SPELL_DECK_SCREEN = 6,
};

// What the main menu asks of panels other screens fill. Each is found on the
// panel's object or below it; a panel that is absent, or that does not offer
// the role, is skipped.

// The deck panel: opens a character's detail for a deep link.
class CharacterDetailOpener {
public:
    virtual ~CharacterDetailOpener() = default;
    virtual void openCharDetailOnDeeplink(int charId) = 0;
};

// The card shop: scrolls its list to a section (chests at 475, offers at 425).
class ShopSectionScroller {
public:
    virtual ~ShopSectionScroller() = default;
    virtual void SetPanelPos(float pos) = 0;
};

// A bar toggle's share of the bar's width: 0.3 while it is on, 0.2 off.
class LayoutElement : public engine::Component {
public:
    float flexibleWidth = 0.2f;
};

}  // namespace mavrel

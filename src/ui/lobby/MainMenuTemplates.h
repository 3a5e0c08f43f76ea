#pragma once

#include "engine/Vector.h"

namespace mavrel::engine {
class GameObject;
}

namespace mavrel {

class MainMenu;
class MainMenuCenterScript;

// The templates the main menu instantiates into its panels when other
// screens have registered them: the gems shop, the card shop, the deck, the
// spell deck and the arena list. A panel without its template stays an
// empty placeholder and the menu works without it.
inline constexpr const char* kGemsShopTemplate = "GemsShopPanel";
inline constexpr const char* kCardShopTemplate = "CardShopPanel";
inline constexpr const char* kDeckTemplate = "CardDeckPanel";
inline constexpr const char* kSpellDeckTemplate = "SpellDeckPanel";
inline constexpr const char* kArenaListTemplate = "ArenaListPanel";

// The main panel ("MainPanel") under `parent`, `size` wide and high, with its
// five panels, the home panel inside "MenuPanel", and the bars.
MainMenu& BuildMainMenu(engine::GameObject& parent, engine::Vector2 size);
// The home panel's widgets and buttons on `panel`.
MainMenuCenterScript& BuildHomePanel(engine::GameObject& panel);

}  // namespace mavrel

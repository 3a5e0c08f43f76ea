#pragma once

namespace mavrel::engine {
class Engine;
}

namespace mavrel {

class ChestBoxes;
class MainMenuCenterScript;

// Registers the five screens the main menu fills its panels with: the gems
// shop, the card shop, the deck, the spell deck and the arena list.
void RegisterMainMenuPanelTemplates(engine::Engine& engine);

// The chest row under the home panel's chest box, with the view the home
// panel hands its chest records to.
ChestBoxes& BuildHomeChestRow(MainMenuCenterScript& home);

}  // namespace mavrel

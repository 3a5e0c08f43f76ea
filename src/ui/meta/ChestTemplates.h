#pragma once

namespace mavrel::engine {
class GameObject;
}

namespace mavrel {

class ChestBoxes;
class SubScreenPopUps;

// The chest row ("ChestBoxes") with `winSlots` win-chest slots, built under
// `parent`.
ChestBoxes& BuildChestBoxes(engine::GameObject& parent, int winSlots = 4);

// The chest and store popups of the popup host: the win-chest dialog on its
// "WinningChestInfoDialog" child, the reveal and the two offer dialogs.
void BuildStorePopups(SubScreenPopUps& host);

}  // namespace mavrel

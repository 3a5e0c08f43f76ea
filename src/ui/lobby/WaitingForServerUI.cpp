/*
 * Switches a blocking overlay on with a message and off again, skipping whichever of its two
 * objects no longer exists.
 */
#include "ui/lobby/WaitingForServerUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace mavrel {

void WaitingForServerUI::showWaitingUI(const std::string& message) {
    // Set before the overlay appears, so it does not open with the previous message.
    if (auto* label = waitingText.Get())
        label->text = message;
    if (auto* overlay = waitingParentObj.Get())
        overlay->SetActive(true);
}

void WaitingForServerUI::hideWaitingUI() {
    if (auto* overlay = waitingParentObj.Get())
        overlay->SetActive(false);
}

}  // namespace mavrel

/*
 * Shows a character's picture in a small card, greyed by the lockedState string, and turns a tap
 * into either a toast or the detail popup for the stored id.
 */
#include "ui/lobby/CharacterElementScript.h"

#include "app/Seam.h"
#include "app/Shell.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/lobby/CardLook.h"
#include "ui/lobby/SubScreenPopUps.h"

namespace mavrel {

void characterElementScript::setCharacterData(int charId) {
    characterId = charId;
    engine::Image* image = cardimage.Get();
    if (image == nullptr)
        return;
    image->sprite = CharacterUIManager::Instance().GetCharacterImage(charId);
    // Grey is applied only here, so lockedState must be set before setCharacterData runs; a later
    // change alters the tap but not the picture.
    SetGrey(image->Object(), lockedState == "locked");
}

void characterElementScript::onCharacterClick() {
    if (lockedState == "locked") {
        // Its detail stays closed; the tap still says why.
        if (auto* shell = Seam<Shell>::Instance())
            shell->showToast(kLockedText);
        return;
    }
    if (SubScreenPopUps* host = SubScreenPopUps::Instance())
        host->ShowCardDetailInfo(characterId, true);
}

}  // namespace mavrel

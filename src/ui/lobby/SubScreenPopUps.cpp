/*
 * Shows one of the lobby's popups by activating the popup and then the host object above it.
 * Closing deactivates just the host; its OnDisable then switches off the children, so the next
 * opening does not bring back an earlier popup. The host hides itself at its start but stays
 * registered while hidden, so that callers can still reach it to open something.
 */
#include "ui/lobby/SubScreenPopUps.h"

#include "app/Seam.h"
#include "core/media/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CharacterdetailUi.h"

namespace mavrel {

void SubScreenPopUps::OnEnable() {
    instance_ = this;
    Seam<PopupHost>::Register(this);
}

void SubScreenPopUps::OnStart() {
    Object().SetActive(false);
}

void SubScreenPopUps::OnDisable() {
    DeativateAllSubScreenPopUps();
}

void SubScreenPopUps::OnDestroy() {
    // Another host may have registered itself since, and its entry must survive the end of this
    // one.
    if (instance_ == this)
        instance_ = nullptr;
    if (Seam<PopupHost>::Instance() == this)
        Seam<PopupHost>::Register(nullptr);
}

void SubScreenPopUps::Open(const engine::Ref<engine::GameObject>& popup, bool hideOnTouch) {
    isHideOnTouchEnabled = hideOnTouch;
    if (auto* object = popup.Get())
        object->SetActive(true);
    Object().SetActive(true);
}

void SubScreenPopUps::showWinningChestDialogInfo() {
    Open(winningChestInfoDialog, true);
    if (auto* audio = AudioManager::getInstance())
        audio->playChestOpenDialog();
}

void SubScreenPopUps::ShowCharacterDetailDialog(int characterId, bool fromArena) {
    CardDeckDetail* popup = cardDeckDetail.Get();
    if (popup == nullptr)
        return;
    // The card is set before the popup is activated, so it is never shown with the previous card.
    popup->setCardId(characterId, fromArena);
    Open(&popup->Object(), false);
}

void SubScreenPopUps::ShowCardDetailInfo(int characterId, bool fromArena) {
    CharacterdetailUi* detail = characterDetailUiScript.Get();
    if (detail == nullptr)
        return;
    detail->setCharacterDetailUi(characterId, fromArena);
    Open(&detail->Object(), false);
}

void SubScreenPopUps::DisablePopUps() {
    isHideOnTouchEnabled = false;
    Object().SetActive(false);
}

void SubScreenPopUps::OnBgTouched() {
    if (isHideOnTouchEnabled)
        DisablePopUps();
}

bool SubScreenPopUps::IsAnyPopUpActive() {
    // An inactive ancestor makes this false too, even if the host's own flag is on.
    return Object().ActiveInHierarchy();
}

void SubScreenPopUps::DeativateAllSubScreenPopUps() {
    for (auto* child : Object().Children())
        child->SetActive(false);
    isHideOnTouchEnabled = false;
}

}  // namespace mavrel

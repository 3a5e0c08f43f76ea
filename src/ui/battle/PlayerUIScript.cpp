/*
 * Keeps a card slot's face, count and selection in step with the widgets that show them. A press
 * goes to OnTapped, which applies the tutorial's or the normal rules; setCharacterSelected then
 * stores the result, redraws the mark and notifies the battle screen. isPlayerSelected decides
 * what the marker and toggle show, never the other way round. OnCreate finds the toggle and count
 * label; until then, updates to them are skipped.
 */
#include "ui/battle/PlayerUIScript.h"

#include "core/media/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/SpriteSheetScript.h"

namespace mavrel {

void PlayerUIScript::OnCreate() {
    isStartCalled = true;
    m_Toggle = GetComponent<engine::Toggle>();
    // The toggle's frame is the slot's visible mark: it shows the selection,
    // whatever a click on the toggle would make of it.
    if (auto* toggle = m_Toggle.Get()) {
        toggle->SetIsOnWithoutNotify(isPlayerSelected);
        // The handler captures this slot, so the token is kept for OnDestroy to remove it.
        // ShowMark sets the toggle without notifying, which keeps it from calling itself through
        // this handler.
        markToken_ = toggle->onValueChanged.Add([this](bool) { ShowMark(); });
    }
    timeTakenText = Object().GetComponentInChildren<engine::Label>(true);
}

void PlayerUIScript::OnDestroy() {
    if (auto* toggle = m_Toggle.Get())
        toggle->onValueChanged.Remove(markToken_);
}

void PlayerUIScript::ShowMark() {
    if (auto* marker = SelectedObj.Get())
        marker->SetActive(isPlayerSelected);
    if (auto* toggle = m_Toggle.Get())
        toggle->SetIsOnWithoutNotify(isPlayerSelected);
}

void PlayerUIScript::setPlayerInfo(std::int32_t cardIndex) {
    // A slot that takes another card no longer holds the card that was
    // chosen.
    if (cardIndex != m_CardIndex && isPlayerSelected)
        setCharacterSelected(false);
    // Stored after the deselection above, so the screen is notified while the slot still holds its
    // old card. Setting the same card again keeps the selection.
    m_CardIndex = cardIndex;
    // The face is looked up afresh: the scene may swap the picture object.
    auto* face = Object().GetComponentInChildren<engine::RawImage>(true);
    // A missing face is stored as well, so later colour and drag calls skip it instead of using an
    // old one.
    playerToSpawnImage = face;
    if (face == nullptr)
        return;
    if (auto* sheet = face->Object().GetComponent<SpriteSheetScript>())
        sheet->setCardTexture(cardIndex);
}

void PlayerUIScript::setCardAvailableCount(std::int32_t count) {
    if (auto* text = timeTakenText.Get())
        text->text = std::to_string(count);
}

void PlayerUIScript::setCharacterSelected(bool selected) {
    isPlayerSelected = selected;
    ShowMark();
    // The sound belongs to selecting only; the screen below is told of both changes.
    if (selected) {
        if (auto* audio = AudioManager::getInstance())
            audio->playCardSelected();
    }
    if (auto* screen = GamePlayUIScreen::Screen())
        screen->setCardSelected();
}

void PlayerUIScript::OnTapped() {
    auto* screen = GamePlayUIScreen::Screen();
    if (screen == nullptr)
        return;
    if (battlescreen::IsTutorial()) {
        // The tutorial names the one card to tap and never deselects.
        if (battlescreen::ViewController() == nullptr ||
            m_CardIndex != screen->getToBeSelectCardIndexTutorial())
            return;
    } else {
        if (!screen->isStartTimeCalledFlag())
            return;
        if (isPlayerSelected) {
            setCharacterSelected(false);
            return;
        }
    }
    // Dropping a card has already returned above, so a chosen card can be put back even when three
    // are selected. With two selected a third is accepted; with three, another tap is ignored.
    if (screen->getNumberOfSelectedCards() >= 3 || m_CardIndex == kEmptyCard)
        return;
    setCharacterSelected(true);
}

void PlayerUIScript::OnImageDraged(bool dragged) {
    // The label's parent is switched, so whatever is grouped with the number disappears along with
    // it.
    if (auto* text = timeTakenText.Get(); text != nullptr && text->Object().Parent() != nullptr)
        text->Object().Parent()->SetActive(!dragged);
    if (auto* face = playerToSpawnImage.Get())
        face->Object().SetActive(!dragged);
}

void PlayerUIScript::setImageColor(const engine::Color& color) {
    if (auto* face = playerToSpawnImage.Get())
        face->color = color;
}

void PlayerUIScript::changeAlpha(float alpha) {
    // The value is not applied as transparency: exactly 1 hides the dulling image, and any other
    // value, such as 0.5, shows it.
    if (auto* dull = dullImage.Get())
        dull->Object().SetActive(alpha != 1.0f);
}

}  // namespace mavrel

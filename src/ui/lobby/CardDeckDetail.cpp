/*
 * Drives the popup for one hand type: it draws the default card, the description and the other
 * cards, and switches the change mode. Id is the card everything is drawn for, and Initialize
 * redraws from it, but only once OnStart has run. While enabled, the popup listens to the
 * catalogue and refreshes its amrit text or the whole panel. Closing leaves change mode, hides the
 * open details and tells the popup host.
 */
#include "ui/lobby/CardDeckDetail.h"

#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "platform/Track.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/SubScreenPopUps.h"

namespace mavrel {

void CardDeckDetail::OnStart() {
    isStartCalled = true;
    Initialize();
}

void CardDeckDetail::OnEnable() {
    // The listener's callbacks capture this component, so OnDisable has to end the subscription.
    // Both calls made before OnStart has run are harmless to order: the drawing waits for
    // isStartCalled.
    listener_.Subscribe([this](int) { setAmritText(); }, [this](int id) { updatelayOut(id); });
    Initialize();
}

void CardDeckDetail::OnDisable() {
    listener_.Unsubscribe();
    onCloseButtonClick();
}

// May be called before the popup has started: the card is then only stored, and OnStart draws it.
void CardDeckDetail::setCardId(int id, bool fromArena_) {
    Id = id;
    fromArena = fromArena_;
    Initialize();
}

void CardDeckDetail::Initialize() {
    if (!isStartCalled)
        return;
    const HandType hand = CharacterUIManager::Instance().GetCombName(Id);
    Track([&](Analytics& a) { a.LogOpenCardDetailPopup(std::string(HandTypeName(hand))); });
    if (cardDetailParent)
        cardDetailParent->SetActive(false);
    if (container) {
        container->GetTransform().localPosition.x = 0;
        container->GetTransform().localPosition.y = 0;
    }
    setpanelData(Id);
}

// The description and the collection go by Id, the name and the default card by the argument; the
// callers in this class pass Id.
void CardDeckDetail::setpanelData(int id) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const std::string name = catalogue.GetCombinationDisplayName(id);
    if (headerText)
        headerText->text = name;
    if (cardInfoText)
        cardInfoText->text = catalogue.getCombinationDetail(Id);
    if (cardCollectionHeader)
        cardCollectionHeader->text = name + " cards";
    setDefaultCardData(id);
    instantiateCardCollection();
    setAmritText();
}

void CardDeckDetail::setDefaultCardData(int id) {
    resetInfoButton(id);
    if (CardElementScript* tile = defaultCard.Get())
        tile->setData(id);
}

void CardDeckDetail::instantiateCardCollection() {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const HandType hand = catalogue.GetCombName(Id);
    if (hand != HandType::Nothing && cardCollection)
        cardCollection->instantiateCardElement(HandList(catalogue, hand));
    // Comes after the collection is filled, because filling sets the section's height, which is
    // summed here.
    setPanelSize();
}

void CardDeckDetail::setPanelSize() {
    engine::GameObject* content = container.Get();
    if (content == nullptr)
        return;
    // Adds up all direct children, hidden ones too: heights 200, 150 and 400 give 750 + 100 = 850.
    float height = 0;
    for (engine::GameObject* child : content->Children())
        height += child->GetTransform().rectSize.y;
    content->GetTransform().rectSize.y = height + 100;
}

void CardDeckDetail::setAmritText() {
    if (isStartCalled && amritText)
        amritText->text = CardDeckPanel::getAmritText();
}

void CardDeckDetail::resetInfoButton(int id) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    // Reaching the target is enough: 50 of 50 shows Upgrade, 49 of 50 shows Info.
    const bool upgrade =
        !(catalogue.GetCharacterCurrentXP(id) < catalogue.GetCharacterTargetXP(id));
    SetButtonFace(infoButton.Get(), upgrade ? UpgradeBtnSprt : InfoBtnSprt,
                  upgrade ? "Upgrade" : "Info");
}

std::string CardDeckDetail::InfoButtonText() const {
    return ButtonText(infoButton.Get());
}

std::string CardDeckDetail::ChangeButtonText() const {
    return ButtonText(changeButton.Get());
}

void CardDeckDetail::onInfoButtonClick() {
    Track([](Analytics& a) { a.LogInfoButtonClicked(); });
    // Shown directly, over this popup, so closing it comes back here.
    if (CharacterdetailUi* detail = cardDetailScript.Get()) {
        // The card is handed over before the object is switched on, so it is in place when the
        // screen becomes active.
        detail->setCharacterDetailUi(Id, fromArena);
        detail->Object().SetActive(true);
    }
    deactivateInfo();
}

void CardDeckDetail::onIButtonClick() {
    Track([](Analytics& a) { a.LogIButtonClicked(); });
    const int place = DeckPlaceOf(CharacterUIManager::Instance().GetCombName(Id));
    // Leaves at most one description panel on. A hand without a deck place has a negative index,
    // which matches none, so all are switched off.
    for (std::size_t i = 0; i < detailPanels.size(); ++i) {
        if (engine::GameObject* panel = detailPanels[i].Get())
            panel->SetActive(static_cast<int>(i) == place);
    }
    if (cardDetailParent)
        cardDetailParent->SetActive(true);
}

// The label shown on the button decides the action; any other text does nothing. The two words
// must stay the same as those resetChangeButton writes.
void CardDeckDetail::onChangeButtonClick(const std::string& label) {
    if (label == "Change") {
        Track([](Analytics& a) { a.LogChangeButtonClicked(); });
        resetChangeButton(true);
        deactivateInfo();
    } else if (label == "Back") {
        resetChangeButton(false);
    }
}

// The button names what the next tap does, so it reads "Back" while change mode is on and "Change"
// while it is off.
void CardDeckDetail::resetChangeButton(bool on) {
    isChangeDefault = on;
    if (cardCollection)
        cardCollection->setChangeDefalutCharAnimation(on);
    SetButtonFace(changeButton.Get(), on ? blueBtnSprt : orangeBtnSprt, on ? "Back" : "Change");
}

void CardDeckDetail::changeDefaultCard(int id) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    // Read before Id is overwritten below, since the report needs the hand of the card shown until
    // now.
    const HandType previous = catalogue.GetCombName(Id);
    const std::string newName = catalogue.GetCharacterName(id);
    const HandType hand = catalogue.GetCombName(id);
    Track([&](Analytics& a) {
        a.LogChangeDefaultCard(std::string(HandTypeName(hand)), "CardClass_Popup");
        a.LogChangeDefaultCardName(previous, newName);
    });
    // Has to be set before Initialize, which takes the card to draw from Id.
    Id = id;
    Initialize();
    instantiateCardCollection();
    setDefaultCardData(id);
    if (cardCollection) {
        for (CardElementScript* tile : cardCollection->ShownTiles()) {
            if (tile->infoDetail)
                tile->infoDetail->SetActive(false);
        }
    }
}

// Runs for the close button and also from OnDisable, so the popup leaves change mode however it
// goes away. The host may be absent.
void CardDeckDetail::onCloseButtonClick() {
    Track([](Analytics& a) { a.LogCloseCardClassClicked(); });
    if (cardDetailParent)
        cardDetailParent->SetActive(false);
    resetChangeButton(false);
    deactivateInfo();
    if (SubScreenPopUps* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void CardDeckDetail::deactivateInfo() {
    if (cardCollection)
        cardCollection->deactivateInfo();
}

}  // namespace mavrel

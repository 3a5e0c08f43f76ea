/*
 * Fills the deck's default tiles and the card collection from the character catalogue, and shows
 * how much amrit the defaults leave. The first start subscribes to the catalogue and builds the
 * layout; later a default change refills one place, reloads the collection and saves the deck,
 * while an update repaints a single tile. The consumed total is static, and CardElementScript
 * reads and recomputes it too, so its budget check and the label here use the same number.
 */
#include "ui/lobby/CardDeckPanel.h"

#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/Track.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <algorithm>

namespace mavrel {

// With an allowance of 40 and 31 consumed, the text reads "Amrit left 9/" and then 40 in magenta.
// The total is taken as it stands, so recompute it first.
std::string CardDeckPanel::getAmritText() {
    const int allowed = AmritAllowance();
    return "Amrit left " + std::to_string(allowed - totalAmritConsumed) + "/<color=magenta>" +
           std::to_string(allowed) + "</color>";
}

// The argument has no effect: the sum restarts at zero and adds the current default's cost for
// each deck place. Without a catalogue the total stays 0.
void CardDeckPanel::setTotalAmritConsumedValue(int) {
    totalAmritConsumed = 0;
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    if (catalogue == nullptr)
        return;
    for (const DeckPlace& place : kDeckPlaces)
        totalAmritConsumed += catalogue->getCurrecntDefalutAmrit(place.hand);
}

void CardDeckPanel::OnStart() {
    started_ = true;
    listener_.Subscribe([this](int id) { resetDefaultCards(id); },
                        [this](int id) { updatelayOut(id); });
    CreateDefaultGridLayout();
}

void CardDeckPanel::OnEnable() {
    resetContainerPosition();
}

void CardDeckPanel::OnDestroy() {
    listener_.Unsubscribe();
}

void CardDeckPanel::CreateDefaultGridLayout() {
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    // FillPlace and setData use Instance() with no check of their own, so a missing catalogue ends
    // the build here.
    if (catalogue == nullptr)
        return;
    setTotalAmritConsumedValue(0);
    for (std::size_t i = 0; i < kDeckPlaces.size(); ++i)
        FillPlace(i);
    setCardCollection(0);
}

void CardDeckPanel::FillPlace(std::size_t place) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const DeckPlace& where = kDeckPlaces[place];
    const std::vector<int>& ids = HandList(catalogue, where.hand);
    CardElementScript* tile = defaultTiles[place].Get();
    setData(tile, ids);
    // setData leaves the tile untouched when the hand has no default, so this second pass decides
    // whether the empty frame is needed.
    const bool held = std::any_of(ids.begin(), ids.end(),
                                  [&catalogue](int id) { return catalogue.GetCharacterState(id); });
    if (!held && tile != nullptr)
        tile->ShowEmptyPlace(where.title);
}

void CardDeckPanel::setData(CardElementScript* tile, const std::vector<int>& ids) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    // Should several ids be flagged as default, the tile is filled for each in turn and ends up
    // showing the last one.
    for (int id : ids) {
        if (!catalogue.GetCharacterState(id))
            continue;
        if (tile != nullptr)
            tile->setData(id);
        setTotalAmritConsumedValue(0);
    }
    if (engine::Label* label = amritLeftText.Get())
        label->text = getAmritText();
}

void CardDeckPanel::setCardCollection(int handType) {
    CardCollection* collection = cardCollection.Get();
    if (collection == nullptr)
        return;
    collection->setData(handType);
    if (handType == 0)
        setSize();
}

void CardDeckPanel::setSize() {
    const float grid = cardGrid ? cardGrid->GetTransform().rectSize.y : 0.0f;
    const float collection = cardCollection ? cardCollection->GetTransform().rectSize.y : 0.0f;
    // A grid of 600 and a collection of 900 give 600 + 900 + 350 = 1850; a missing part counts as
    // 0.
    GetTransform().rectSize.y = grid + collection + 350;
    if (container)
        container->GetTransform().rectSize.y = GetTransform().rectSize.y;
}

void CardDeckPanel::resetDefaultCards(int id) {
    CharacterUIManager& catalogue = CharacterUIManager::Instance();
    resetContainerPosition();
    const HandType hand = catalogue.GetCombName(id);
    const int place = DeckPlaceOf(hand);
    // A hand without a deck place gives a negative index and skips the refill; the logging,
    // collection and saving steps still run.
    if (place >= 0)
        FillPlace(static_cast<std::size_t>(place));
    const std::string name = catalogue.GetCharacterName(id);
    Track([&](Analytics& a) {
        a.LogChangeDefaultCard(std::string(HandTypeName(hand)), "cardDeck");
        a.LogChangeDefaultCardName(hand, name);
    });
    setCardCollection(static_cast<int>(hand));
    if (const std::string deck = DeckStringToSave(catalogue); !deck.empty())
        AppSettings::Instance().SetDeckCharacters(deck);
}

// Repaints the first tile found with this id and stops. Default tiles are searched first, so a
// card found there is not looked up in the collection.
void CardDeckPanel::updateDeckElement(int id) {
    for (const auto& tile : defaultTiles) {
        if (tile && tile->Object().ActiveSelf() && tile->characterId == id) {
            tile->setData(id);
            return;
        }
    }
    CardCollection* collection = cardCollection.Get();
    if (collection == nullptr)
        return;
    for (const auto& section : collection->cardSet) {
        if (!section)
            continue;
        for (CardElementScript* tile : section->ShownTiles()) {
            if (tile->characterId == id) {
                tile->setData(id);
                return;
            }
        }
    }
}

void CardDeckPanel::resetContainerPosition() {
    if (container) {
        container->GetTransform().localPosition.x = 0;
        container->GetTransform().localPosition.y = 0;
    }
    // The view the screen scrolls in shows its top again.
    if (engine::GameObject* holder = Object().Parent()) {
        if (auto* view = holder->GetComponent<engine::ScrollView>())
            view->SetVerticalPosition(1);
    }
}

void CardDeckPanel::openCharDetailOnDeeplink(int charId) {
    if (SubScreenPopUps* host = SubScreenPopUps::Instance())
        host->ShowCardDetailInfo(charId, false);
}

// An empty place contributes 0, the id ShowEmptyPlace leaves behind; an unset tile reference adds
// nothing, so later ids move forward.
std::vector<int> CardDeckPanel::sendDefaultCardSet() const {
    std::vector<int> ids;
    for (const auto& tile : defaultTiles) {
        if (tile)
            ids.push_back(tile->getCardId());
    }
    return ids;
}

}  // namespace mavrel

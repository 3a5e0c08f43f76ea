#include "ui/lobby/CardCollection.h"

#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/LobbyTweens.h"

#include <string>

namespace mavrel {

void CardCollectionElement::instantiateCardElement(const std::vector<int>& ids) {
    engine::GridLayout* grid = cardParentGrid.Get();
    if (grid == nullptr)
        return;
    engine::GameObject& gridObject = grid->Object();
    for (engine::GameObject* child : gridObject.Children())
        child->SetActive(false);
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    std::size_t slot = 0;
    for (int id : ids) {
        if (catalogue.GetCharacterState(id))
            continue;
        CardElementScript* tile = nullptr;
        if (engine::GameObject* reused = gridObject.Child(slot))
            tile = reused->GetComponent<CardElementScript>();
        if (tile == nullptr) {
            if (!cardTemplate)
                return;
            tile = &cardTemplate(gridObject);
        }
        engine::GameObject& object = tile->Object();
        object.SetName("cardDeck" + std::to_string(id));
        object.GetTransform().localScale = engine::Vector3::One();
        tile->setData(id);
        m_mapCharIdScript.try_emplace(id, tile);
        object.SetActive(true);
        grid->SetEnabled(true);
        ++slot;
    }
    // Hidden tiles count too, so a section keeps its height when a card leaves.
    const int columns = grid->columns > 0 ? grid->columns : 1;
    const int count = static_cast<int>(gridObject.ChildCount());
    const int rows = (count + columns - 1) / columns;
    const float headerHeight = header ? header->GetTransform().rectSize.y : 0.0f;
    Object().GetTransform().rectSize.y =
        static_cast<float>(rows) * (grid->cellSize.y + 5) + headerHeight;
}

std::vector<CardElementScript*> CardCollectionElement::ShownTiles() const {
    std::vector<CardElementScript*> shown;
    if (engine::GridLayout* grid = cardParentGrid.Get()) {
        for (engine::GameObject* child : grid->Object().Children()) {
            auto* tile = child->GetComponent<CardElementScript>();
            if (tile != nullptr && child->ActiveSelf())
                shown.push_back(tile);
        }
    }
    return shown;
}

void CardCollectionElement::deactivateInfo() {
    if (engine::GridLayout* grid = cardParentGrid.Get()) {
        for (engine::GameObject* child : grid->Object().Children()) {
            if (auto* tile = child->GetComponent<CardElementScript>())
                tile->deactivateInfo();
        }
    }
}

void CardCollectionElement::setChangeDefalutCharAnimation(bool on) {
    engine::GridLayout* grid = cardParentGrid.Get();
    if (grid == nullptr)
        return;
    for (engine::GameObject* child : grid->Object().Children()) {
        // The wiggle is the tile's own tween; the glow's alpha tween is ours.
        if (auto* wiggle = child->GetComponent<engine::Tween>())
            wiggle->SetEnabled(on);
        auto* tile = child->GetComponent<CardElementScript>();
        if (tile == nullptr)
            continue;
        if (engine::GameObject* glow = tile->glowAnimationImage.Get()) {
            if (auto* alpha = glow->GetComponent<TweenCanavasAlpha>())
                alpha->ResetToBeginning();
            glow->SetActive(on);
        }
        if (!on && tile->notificationPopup && tile->notificationPopup->ActiveSelf())
            tile->notificationPopup->SetActive(false);
    }
}

void CardCollectionElement::updateCharElement(int id) {
    auto found = m_mapCharIdScript.find(id);
    if (found == m_mapCharIdScript.end())
        return;
    if (CardElementScript* tile = found->second.Get())
        tile->setData(id);
}

void CardCollection::setData(int handType) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    if (handType == 0) {
        for (std::size_t i = 0; i < kDeckPlaces.size(); ++i) {
            if (CardCollectionElement* section = cardSet[i].Get())
                section->instantiateCardElement(HandList(catalogue, kDeckPlaces[i].hand));
        }
        Stack();
        return;
    }
    const int place = DeckPlaceOf(static_cast<HandType>(handType));
    if (place < 0)
        return;
    if (CardCollectionElement* section = cardSet[static_cast<std::size_t>(place)].Get())
        section->instantiateCardElement(HandList(catalogue, kDeckPlaces[place].hand));
}

void CardCollection::deactivateCardCollectionInfo() {
    for (const auto& section : cardSet) {
        if (section)
            section->deactivateInfo();
    }
}

void CardCollection::Stack() {
    stackHeight = 0;
    for (std::size_t i = 0; i + 1 < cardSet.size(); ++i) {
        CardCollectionElement* above = cardSet[i].Get();
        CardCollectionElement* below = cardSet[i + 1].Get();
        if (above == nullptr || below == nullptr)
            continue;
        const auto& top = above->GetTransform();
        below->GetTransform().localPosition.y = top.localPosition.y - top.rectSize.y;
    }
    for (const auto& section : cardSet) {
        if (section)
            stackHeight += section->GetTransform().rectSize.y;
    }
    GetTransform().rectSize.y = stackHeight + 200;
}

}  // namespace mavrel

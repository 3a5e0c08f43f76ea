/*
 * Fills the sections of the card collection with tiles and lays the sections out in centred rows.
 * A section reuses its grid's children by position, makes tiles when they run out, and sets its
 * own height from the number of tiles. The collection then reads those heights to group the
 * sections into rows, size itself and place each section. Filling therefore has to come before
 * stacking, which is the order setData keeps.
 */
#include "ui/lobby/CardCollection.h"

#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/LobbyTweens.h"

#include <algorithm>
#include <string>

namespace mavrel {

namespace {
// The room the collection's sections share across the deck, and the gap
// between two of them.
constexpr float kCollectionWidth = 1000;
constexpr float kSectionGap = 30;
}  // namespace

void CardCollectionElement::instantiateCardElement(const std::vector<int>& ids) {
    engine::GridLayout* grid = cardParentGrid.Get();
    if (grid == nullptr)
        return;
    engine::GameObject& gridObject = grid->Object();
    // All tiles are hidden first and switched on again one by one below, so those left over from a
    // longer list stay hidden.
    for (engine::GameObject* child : gridObject.Children())
        child->SetActive(false);
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    std::size_t slot = 0;
    for (int id : ids) {
        // Cards with this state set get no tile and use up no slot, so the shown tiles stay
        // without gaps.
        if (catalogue.GetCharacterState(id))
            continue;
        CardElementScript* tile = nullptr;
        if (engine::GameObject* reused = gridObject.Child(slot))
            tile = reused->GetComponent<CardElementScript>();
        // Reached when the grid has no child at this position, or one that is not a card tile.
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
    // Rounds up to whole rows: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows. The guard on
    // columns above keeps this from dividing by zero.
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

// Switches the change-mode look on or off for every tile in the grid, hidden ones included, so a
// tile shown later has the same state as the others.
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
            // Rewound on both switches, so the glow starts its fade from the beginning each time
            // it appears.
            if (auto* alpha = glow->GetComponent<TweenCanavasAlpha>())
                alpha->ResetToBeginning();
            glow->SetActive(on);
        }
        // Leaving the mode also closes the notification popups still open on tiles; entering it
        // leaves them alone.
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

// A section's index in cardSet is its index in kDeckPlaces, so the two must keep the same order.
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
    // A hand with no place in the deck changes nothing, and the sections are not stacked again.
    if (place < 0)
        return;
    if (CardCollectionElement* section = cardSet[static_cast<std::size_t>(place)].Get())
        section->instantiateCardElement(HandList(catalogue, kDeckPlaces[place].hand));
    // A hand whose first card comes into the collection takes its room.
    Stack();
}

void CardCollection::deactivateCardCollectionInfo() {
    for (const auto& section : cardSet) {
        if (section)
            section->deactivateInfo();
    }
}

void CardCollection::Stack() {
    // The sections stand in rows across the deck's width, each as wide as
    // its cards (hidden ones too, so a section keeps its place when a card
    // leaves), one after another while they fit; a hand with no card of
    // its own in the collection takes no room at all.
    struct Cell {
        CardCollectionElement* section;
        engine::Vector2 size;
    };
    // Starts with one empty row, so rows.back() is valid from the first section on.
    std::vector<std::vector<Cell>> rows(1);
    float rowWidth = 0;
    for (const auto& ref : cardSet) {
        CardCollectionElement* section = ref.Get();
        engine::GridLayout* grid = section ? section->cardParentGrid.Get() : nullptr;
        if (grid == nullptr)
            continue;
        const int columns = std::max(grid->columns, 1);
        const int count = static_cast<int>(grid->Object().ChildCount());
        section->Object().SetActive(count > 0);
        if (count == 0)
            continue;
        const int across = std::min(count, columns);
        // Width of the cells plus the gaps between them: 5 tiles in 3 columns, cells 100 wide and
        // 10 apart, give 3 * 100 + 2 * 10 = 320.
        const float width = static_cast<float>(across) * grid->cellSize.x +
                            static_cast<float>(across - 1) * grid->spacing.x;
        auto& transform = section->GetTransform();
        transform.rectSize.x = width;
        if (engine::GameObject* header = section->header.Get())
            header->GetTransform().rectSize.x = width;
        const float rowWidthWith = rowWidth + (rows.back().empty() ? 0 : kSectionGap) + width;
        // A row that is still empty takes its section whatever the width, so no empty row is left
        // before a wide one. With widths 480, 450 and 200, the first two make 480 + 30 + 450 = 960
        // and share a row; the third would make 1190 and opens the next.
        if (!rows.back().empty() && rowWidthWith > kCollectionWidth) {
            rows.emplace_back();
            rowWidth = width;
        } else {
            rowWidth = rowWidthWith;
        }
        rows.back().push_back({section, {width, transform.rectSize.y}});
    }
    stackHeight = 0;
    for (const auto& row : rows) {
        float tallest = 0;
        for (const Cell& cell : row)
            tallest = std::max(tallest, cell.size.y);
        // Each filled row adds its tallest section and one gap: rows 300 and 200 high give 330 +
        // 230 = 560, and the collection becomes 560 + 60 = 620 high. With no section shown,
        // stackHeight stays 0.
        stackHeight += tallest + (row.empty() ? 0 : kSectionGap);
    }
    const float height = stackHeight + 2 * kSectionGap;
    GetTransform().rectSize = {kCollectionWidth, height};
    // Each placed from the collection's centre (y up), rows from its top.
    float top = height / 2 - kSectionGap;
    for (const auto& row : rows) {
        float width = 0, tallest = 0;
        for (const Cell& cell : row) {
            width += cell.size.x + (width > 0 ? kSectionGap : 0);
            tallest = std::max(tallest, cell.size.y);
        }
        // Centres the row: for the 960 wide one, left starts at -480, the section of 480 is
        // centred at -240, and the one of 450 at 30 + 225 = 255.
        float left = -width / 2;
        for (const Cell& cell : row) {
            auto& position = cell.section->GetTransform().localPosition;
            position.x = left + cell.size.x / 2;
            // Sections of a row are aligned at their tops. In the 620 high collection top starts
            // at 280, so a 300 high section is centred at 130 and the next row begins at -50.
            position.y = top - cell.size.y / 2;
            left += cell.size.x + kSectionGap;
        }
        top -= tallest + kSectionGap;
    }
}

}  // namespace mavrel

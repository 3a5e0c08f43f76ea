/*
 * Builds the spell tiles from the catalogue into two grids and keeps a map from spell id to tile.
 * The first start subscribes to the catalogue and to unlocks, then builds the grids. A changed
 * entry is looked up in the map and refreshes its tile in place, while an unlock destroys the
 * tiles and builds them again, since a tile's grid is chosen only when it is made. The grids must
 * be filled before they are measured, because the layout is sized from their child counts.
 */
#include "ui/lobby/SpellPanel.h"

#include "app/MainApp.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "ui/lobby/SpellElement.h"

#include <string>

namespace mavrel {

void SpellPanel::OnStart() {
    if (MainApp* app = MainApp::m_mainApp) {
        // Remembers which controller issued the token, so that OnDestroy removes the handler from
        // that one and not from whatever m_mainApp holds by then. The handler captures this and
        // must not outlive the panel.
        controller_ = app;
        unlockToken_ = app->OnCharUnlock.Add([this](const auto&) { updateCharState(); });
    }
    listener_.Subscribe(nullptr, [this](int id) { updatelayOut(id); });
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    CreateGridLayout(catalogue ? &catalogue->GetCharacterCompleteMap() : nullptr);
}

void SpellPanel::OnEnable() {
    if (elementContainer)
        elementContainer->GetTransform().localPosition.y = 0;
}

void SpellPanel::OnDestroy() {
    m_mapCharIdScript.clear();
    listener_.Unsubscribe();
    if (MainApp* app = controller_.Get(); app && unlockToken_ != 0)
        app->OnCharUnlock.Remove(unlockToken_);
    unlockToken_ = 0;
}

void SpellPanel::CreateGridLayout(const CharacterMap* map) {
    if (map == nullptr || map->empty())
        return;
    for (const auto& [id, entry] : *map) {
        if (entry)
            InstantiateCardDeckElement(id, *entry);
    }
    ResizeLayout();
}

void SpellPanel::InstantiateCardDeckElement(int id, const ZolviGameCharacterDetailsStruct& entry) {
    if (entry.elementType != ElementType::spell || !spellTemplate)
        return;
    // Only the state locked leads to the lower grid; a spell in another state goes to the upper
    // one and counts as unlocked.
    const bool locked = entry.m_lockState == CharacterLockState::locked;
    engine::GridLayout* grid = locked ? lockedSpellParent.Get() : unlockedSpellParent.Get();
    if (grid == nullptr)
        return;
    SpellElement& tile = spellTemplate(grid->Object());
    if (!locked)
        ++unlockedSpellCount;
    tile.Object().SetName("spellDeck" + std::to_string(id));
    tile.GetTransform().localScale = engine::Vector3::One();
    tile.SetElementData(entry);
    m_mapCharIdScript[id] = &tile;
    tile.Object().SetActive(true);
    ++totalSpellCount;
    // Rewritten after each tile, so the last one leaves the final figures: three unlocked of five
    // reads 3/5.
    if (spellCount)
        spellCount->text =
            std::to_string(unlockedSpellCount) + "/" + std::to_string(totalSpellCount);
}

int SpellPanel::getRowCount(int count, const engine::GridLayout& grid) {
    if (count <= 0)
        return 0;
    const int columns = grid.columns > 0 ? grid.columns : 1;
    // Rounds up so that a partly filled row counts in full: 7 tiles in 3 columns give (7 + 2) / 3
    // = 3 rows.
    return (count + columns - 1) / columns;
}

void SpellPanel::ResizeLayout() {
    engine::GridLayout* unlocked = unlockedSpellParent.Get();
    engine::GridLayout* locked = lockedSpellParent.Get();
    if (unlocked == nullptr || locked == nullptr)
        return;
    const int rowsU = getRowCount(static_cast<int>(unlocked->Object().ChildCount()), *unlocked);
    const int rowsL = getRowCount(static_cast<int>(locked->Object().ChildCount()), *locked);
    const float tileHeight = locked->cellSize.y;
    // Rows of both grids are measured with the locked grid's cell and spacing. Two unlocked rows
    // and one locked, with height 100 and spacing 10, give 3 * 110 + 200 = 530; the divider then
    // sits at -(20 + 200 + 120) = -340 if the unlocked grid has the same measures.
    const float holder = static_cast<float>(rowsU + rowsL) * (locked->spacing.y + tileHeight) + 200;
    if (spellGridContainer)
        spellGridContainer->GetTransform().rectSize.y = holder;
    if (deviderSpell) {
        // A line divides only where there is something on both sides of it.
        deviderSpell->SetActive(rowsU > 0 && rowsL > 0);
        deviderSpell->GetTransform().localPosition.y =
            -(static_cast<float>(rowsU) * unlocked->spacing.y +
              static_cast<float>(rowsU) * unlocked->cellSize.y + 120);
    }
    if (elementContainer)
        elementContainer->GetTransform().rectSize.y = holder + 50;
}

void SpellPanel::createlayOutGrp() {
    // Resets the map and the counts but destroys no tiles, so the grids have to be emptied first,
    // as updateCharState does. Without the reset the counts would add up over rebuilds.
    m_mapCharIdScript.clear();
    unlockedSpellCount = 0;
    totalSpellCount = 0;
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    CreateGridLayout(catalogue ? &catalogue->GetCharacterCompleteMap() : nullptr);
}

void SpellPanel::updateDeckElement(int id) {
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    CharacterRecord entry = catalogue ? catalogue->GetcharcterDataObject(id) : nullptr;
    // Ids that have no tile here, such as cards that are not spells, are ignored. The refreshed
    // tile keeps its grid, and the counts stay as they are.
    auto found = m_mapCharIdScript.find(id);
    if (entry == nullptr || found == m_mapCharIdScript.end())
        return;
    if (SpellElement* tile = found->second.Get())
        tile->SetElementData(*entry);
}

void SpellPanel::ClearGrids() {
    for (engine::GridLayout* grid : {unlockedSpellParent.Get(), lockedSpellParent.Get()}) {
        if (grid == nullptr)
            continue;
        // Copied: destroying a child changes the list.
        const std::vector<engine::GameObject*> tiles = grid->Object().Children();
        // Destroyed at once because the rebuild that follows counts the grids' children, and old
        // tiles would add rows.
        for (engine::GameObject* tile : tiles)
            GetEngine().DestroyNow(*tile);
    }
}

void SpellPanel::updateCharState() {
    ClearGrids();
    createlayOutGrp();
}

void SpellPanel::openCharDetailOnDeeplink(int id) {
    if (engine::GridLayout* locked = lockedSpellParent.Get()) {
        for (engine::GameObject* child : locked->Object().Children()) {
            auto* tile = child->GetComponent<SpellElement>();
            if (tile == nullptr || tile->characterId != id)
                continue;
            tile->onCharacterClick();
            if (elementContainer)
                elementContainer->GetTransform().localPosition.y = tile->getPosY();
        }
    }
    if (engine::GameObject* object = GetEngine().Find("cardDeck" + std::to_string(id))) {
        if (auto* tile = object->GetComponent<SpellElement>())
            tile->onCharacterClick();
    }
}

}  // namespace mavrel

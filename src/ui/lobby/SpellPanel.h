#pragma once

#include "app/ControllerEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/CardLook.h"

#include <functional>
#include <map>

namespace mavrel::engine {
class GameObject;
class GridLayout;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class CharacterMap;
class MainApp;
class SpellElement;
struct ZolviGameCharacterDetailsStruct;

// The spell deck: every spell of the catalogue as a tile, unlocked ones
// above the divider and locked ones below, with the count of unlocked of
// all. It follows the catalogue from its first start until it is destroyed:
// an updated entry refreshes its tile, an unlock rebuilds both grids.
class SpellPanel : public engine::Component {
public:
    std::function<SpellElement&(engine::GameObject& grid)> spellTemplate;
    engine::Ref<engine::GameObject> elementContainer;
    engine::Ref<engine::GameObject> spellGridContainer;
    engine::Ref<engine::GridLayout> unlockedSpellParent;
    engine::Ref<engine::GridLayout> lockedSpellParent;
    engine::Ref<engine::GameObject> deviderSpell;
    engine::Ref<engine::Label> spellCount;
    int unlockedSpellCount = 0;
    int totalSpellCount = 0;
    std::map<int, engine::Ref<SpellElement>> m_mapCharIdScript;

    void CreateGridLayout(const CharacterMap* map);
    void InstantiateCardDeckElement(int id, const ZolviGameCharacterDetailsStruct& entry);
    void ResizeLayout();
    static int getRowCount(int count, const engine::GridLayout& grid);
    void createlayOutGrp();
    void createlayOut() { createlayOutGrp(); }
    void updatelayOut(int id) { updateDeckElement(id); }
    void updateDeckElement(int id);
    void updateCharState();
    void openCharDetailOnDeeplink(int id);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ClearGrids();

    CatalogueListener listener_;
    engine::Ref<MainApp> controller_;
    std::uint64_t unlockToken_ = 0;
};

}  // namespace mavrel

#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace mavrel::engine {
class GameObject;
class GridLayout;
}  // namespace mavrel::engine

namespace mavrel {

class CardElementScript;

// One section of the collection: a header over a grid of tiles for a hand's
// cards that are not the default. Tiles are reused by position; a section
// keeps every tile it ever made and hides the ones it does not need.
class CardCollectionElement : public engine::Component {
public:
    // Makes one tile under the grid (the tile template).
    std::function<CardElementScript&(engine::GameObject& grid)> cardTemplate;
    engine::Ref<engine::GridLayout> cardParentGrid;
    engine::Ref<engine::GameObject> header;
    std::map<int, engine::Ref<CardElementScript>> m_mapCharIdScript;

    void instantiateCardElement(const std::vector<int>& ids);
    void deactivateInfo();
    void setChangeDefalutCharAnimation(bool on);
    void updateCharElement(int id);
    void updatelayOut(int id) { updateCharElement(id); }
    // The shown tiles in grid order.
    std::vector<CardElementScript*> ShownTiles() const;

protected:
    void OnDestroy() override { m_mapCharIdScript.clear(); }
};

// The lower part of the deck screen: six sections, one per hand type in
// deck place order, side by side in rows across the deck.
class CardCollection : public engine::Component {
public:
    std::array<engine::Ref<CardCollectionElement>, 6> cardSet;
    float stackHeight = 0;

    // Nothing (0): every section, then restack; 1 to 6: that hand's section.
    void setData(int handType);
    void deactivateCardCollectionInfo();
    void setAnchor() {}

private:
    void Stack();
};

}  // namespace mavrel

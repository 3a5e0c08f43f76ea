#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/CardLook.h"
#include "ui/lobby/MainMenuPanels.h"

#include <array>
#include <string>
#include <vector>

namespace mavrel::engine {
class GameObject;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class CardCollection;
class CardElementScript;

// The deck screen: one default card per hand type, the "Amrit left" line of
// the deck budget and the collection of every other card. Built once at its
// first start; later it follows the catalogue's default-change and update
// events until it is destroyed. Main thread.
class CardDeckPanel : public engine::Component, public CharacterDetailOpener {
public:
    engine::Ref<engine::GameObject> cardGrid;
    // The six default tiles in deck place order.
    std::array<engine::Ref<CardElementScript>, 6> defaultTiles;
    engine::Ref<CardCollection> cardCollection;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Label> amritLeftText;

    // Shared by every deck screen; always recomputed from the six defaults.
    static inline int totalAmritConsumed = 0;

    static std::string getAmritText();
    static void setTotalAmritConsumedValue(int ignored);
    static int getTotalAmritConsumed() { return totalAmritConsumed; }

    void CreateDefaultGridLayout();
    void createlayOutGrp() { CreateDefaultGridLayout(); }
    void setData(CardElementScript* tile, const std::vector<int>& ids);
    void setCardCollection(int handType);
    void resetDefaultCards(int id);
    void updatelayOut(int id) { updateDeckElement(id); }
    void updateDeckElement(int id);
    void resetContainerPosition();
    void openCharDetailOnDeeplink(int charId) override;
    // The character ids of the deck's tiles in place order. Nothing is sent:
    // the deck travels with each join request.
    std::vector<int> sendDefaultCardSet() const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void setSize();
    // The place's default card, or its empty frame when its hand has none.
    void FillPlace(std::size_t place);

    CatalogueListener listener_;
    bool started_ = false;
};

}  // namespace mavrel

#pragma once

namespace mavrel::engine {
class GameObject;
}

namespace mavrel {

class GemsInAppScript;
class InAppItemBehaviour;
class InAppUIScript;
class SubScreenPopUps;

// Tile counts of the card shop's sections.
struct CardShopLayout {
    int characterTiles = 4;
    int chestTiles = 4;
    int promoTiles = 2;
    int coinTiles = 0;
    float characterHeight = 400;
    float promotionHeight = 300;
    float chestHeight = 350;
    float freeRowHeight = 200;
};

// The gems shop panel ("GemsInAppScript") under `parent`, its grid three
// columns wide.
GemsInAppScript& BuildGemsShop(engine::GameObject& parent);
// One product tile under `parent`.
InAppItemBehaviour& BuildProductTile(engine::GameObject& parent);
// The card shop panel ("InAppUIScript") under `parent`.
InAppUIScript& BuildCardShop(engine::GameObject& parent, const CardShopLayout& layout = {});
// The chest and character offer dialogs of the popup host.
void BuildOfferDialogs(SubScreenPopUps& host);

}  // namespace mavrel

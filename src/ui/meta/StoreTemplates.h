#pragma once

#include "engine/Ref.h"
#include "engine/Vector.h"

#include <functional>
#include <string>

namespace mavrel::engine {
class Button;
class GameObject;
class Image;
class Slider;
}  // namespace mavrel::engine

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
// The card shop's view: a band of the lobby panel clear of its bars, as tall
// as the deck's.
inline constexpr engine::Vector2 kCardShopView{1080, 1560};
// The card shop panel ("InAppUIScript") under `parent`: its view, the
// content ("ScrollPanel") that scrolls in it and the sections on that.
InAppUIScript& BuildCardShop(engine::GameObject& parent, const CardShopLayout& layout = {});
inline constexpr engine::Vector2 kDialogSize{960, 1100};
// The size of the XP bars of the offers and the chest reveal.
inline constexpr engine::Vector2 kXpBarSize{400, 40};
// An XP bar "XpSlider" under `parent`, its fill picture "XpFill" (put in
// `fill`) lying over it.
engine::Slider& XpSlider(engine::GameObject& parent, engine::Ref<engine::Image>& fill,
                         engine::Vector2 size = kXpBarSize);
// Makes `dialog` a panel of `size` with a dark face, so that it reads apart
// from the screen it lies over.
void DialogPanel(engine::GameObject& dialog, engine::Vector2 size = kDialogSize);
// A button "Close" under `parent` showing the close mark.
engine::Button& CloseButton(engine::GameObject& parent, std::function<void()> onClick);
// A button `name` under `parent` that shows what its children show (a price,
// a picture) rather than a caption of its own.
engine::GameObject& ContentButton(engine::GameObject& parent, const std::string& name,
                                  std::function<void()> onClick);
// The chest and character offer dialogs of the popup host.
void BuildOfferDialogs(SubScreenPopUps& host);

}  // namespace mavrel

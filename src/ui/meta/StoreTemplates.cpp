#include "ui/meta/StoreTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/CharacterOffers.h"
#include "ui/meta/ChestOffers.h"
#include "ui/meta/GemsInAppScript.h"
#include "ui/meta/InAppItemBehaviour.h"
#include "ui/meta/InAppUIScript.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/StoreShared.h"
#include "ui/meta/TreeBuilder.h"

#include <algorithm>
#include <string>

namespace mavrel {

namespace {

constexpr engine::Vector2 kTileXpBarSize{170, 30};
constexpr engine::Vector2 kChestTileSize{240, 300};
constexpr engine::Vector2 kCharacterTileSize{250, 390};
constexpr engine::Vector2 kProductTileSize{300, 360};

// A plain face: one white texel tinted, not a picture read from a name.
std::shared_ptr<engine::Sprite> PlainFace() {
    static const auto white = engine::Sprite::Solid(engine::Color::White(), "panel");
    return white;
}

using meta::ButtonOn;
using meta::Child;
using meta::ImageChild;
using meta::LabelChild;

// Puts `object` at `at` from its parent's centre (y up), `size` large.
engine::GameObject& Place(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    object.GetTransform().localPosition = {at.x, at.y, 0};
    object.GetTransform().rectSize = size;
    return object;
}

engine::Label& PlacedLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, int fontSize) {
    auto& label = LabelChild(parent, name);
    Place(label.Object(), at, size);
    label.fontSize = fontSize;
    return label;
}

// A small picture beside a number, saying what the number counts.
engine::Image& Icon(engine::GameObject& parent, const std::string& name, engine::StandIn standIn,
                    engine::Vector2 at, float side) {
    auto& icon = ImageChild(parent, name);
    icon.standIn = std::move(standIn);
    Place(icon.Object(), at, {side, side});
    return icon;
}

// The face of the free row's buttons, as the plain buttons'.
constexpr engine::Color kButtonFace{0.22f, 0.42f, 0.78f, 1};
constexpr engine::Vector2 kFreeButtonSize{340, 140};

engine::GameObject& Section(engine::GameObject& parent, const std::string& name, float height) {
    auto& section = Child(parent, name);
    section.GetTransform().rectSize = {1080, height};
    return section;
}

void BuildCharacterTile(InAppUIScript& shop, engine::GameObject& section, int n) {
    auto& object = Child(section, "Character" + std::to_string(n));
    object.GetTransform().rectSize = kCharacterTileSize;
    auto& tile = object.AddComponent<CharacterInappItem>();
    // Top to bottom: the name, the face, the gem price of the next card, and
    // the cards won towards the next level on the bar.
    tile.nameText = &PlacedLabel(object, "Name", {0, 165}, {240, 44}, 30);
    auto& face = ImageChild(object, "Face");
    Place(face.Object(), {0, 65}, {150, 150});
    tile.characterImage = &face;
    auto& gem =
        Icon(object, "PriceGem", engine::StandIn::Of(engine::StandIn::Kind::Gem), {-30, -45}, 36);
    tile.priceText = &PlacedLabel(object, "Price", {22, -45}, {70, 44}, 30);
    auto& cards = Icon(object, "CardsIcon", engine::StandIn::Of(engine::StandIn::Kind::Cards),
                       {-98, -115}, 48);
    tile.xpSlider = &XpSlider(object, tile.xpSliderFill, kTileXpBarSize);
    Place(tile.xpSlider->Object(), {30, -115}, kTileXpBarSize);
    // The count stands on its bar, after it so as to be drawn over it.
    tile.currentXpText = &PlacedLabel(object, "Xp", {30, -115}, {kTileXpBarSize.x, 36}, 26);
    tile.fullXpSliderSprite = store::Picture(store::kXpFullPicture);
    tile.notFullXpSliderSprite = store::Picture(store::kXpNotFullPicture);
    tile.disableObj = &Child(object, "Cover", false);
    tile.forGrayScaleObjList = {&face, tile.xpSliderFill};
    tile.grayScaleMaterial = store::GreyScaleMaterial(object.GetEngine());
    tile.offerParts = {&tile.nameText->Object(),  &gem.Object(),
                       &tile.priceText->Object(), &cards.Object(),
                       &tile.xpSlider->Object(),  &tile.currentXpText->Object()};
    ButtonOn(object, [&shop, &tile] { shop.OnCharacterClicked(tile); });
    shop.characterInappItemScript.push_back(&tile);
}

void BuildChestTile(InAppUIScript& shop, engine::GameObject& section, int n) {
    auto& object = Child(section, "Chest" + std::to_string(n));
    auto& tile = object.AddComponent<ChestInappItem>();
    // Top to bottom: the chest's name, its picture and its price.
    tile.nameText = &PlacedLabel(object, "Name", {0, 115}, {230, 44}, 30);
    tile.arenaNo = &LabelChild(object, "Arena");
    // A chest is bought with gems: its price follows the gem icon.
    auto& cost = Child(object, "Cost");
    Place(cost, {0, -105}, {200, 40});
    auto& gem = ImageChild(cost, "GemIcon");
    gem.sprite = store::Picture(store::kGemPicture);
    gem.standIn = engine::StandIn::Of(engine::StandIn::Kind::Gem);
    gem.Object().GetTransform().localPosition = {-30, 0, 0};
    gem.Object().GetTransform().rectSize = {32, 32};
    tile.priceText = &LabelChild(cost, "Price");
    tile.priceText->Object().GetTransform().localPosition = {22, 0, 0};
    tile.priceText->Object().GetTransform().rectSize = {80, 40};
    tile.characterImage = &ImageChild(object, "Picture");
    Place(tile.characterImage->Object(), {0, 5}, {150, 150});
    // A chest that costs nothing says so where the price would be.
    auto& free = Child(object, "Free", false);
    Place(free, {0, -105}, {200, 40});
    PlacedLabel(free, "Label", {0, 0}, {200, 40}, 30).text = "Free";
    tile.freeGo = &free;
    // Until the tile has an offer a veil lies over it.
    object.GetTransform().rectSize = kChestTileSize;
    auto& cover = Child(object, "Cover", false);
    cover.GetTransform().rectSize = kChestTileSize;
    auto& veil = cover.AddComponent<engine::Image>();
    veil.sprite = PlainFace();
    veil.color = {0.08f, 0.09f, 0.12f, 0.8f};
    tile.disableObj = &cover;
    ButtonOn(object, [&shop, &tile] { shop.OnChestClicked(tile); });
    shop.chestInappItemScript.push_back(&tile);
}

void BuildPromoTile(InAppUIScript& shop, engine::GameObject& section, int n) {
    auto& object = Child(section, "Promo" + std::to_string(n), false);
    auto& tile = object.AddComponent<PromotionItems>();
    tile.promoImg = &ImageChild(object, "Picture");
    // Until its picture has come, an offer's chest.
    tile.promoImg->standIn = engine::StandIn::Chest(8);
    tile.purchasedImg = &Child(object, "Bought", false);
    auto& base = Child(object, "CostBase", false);
    tile.promoCostBase = &base;
    tile.promoCost = &LabelChild(base, "Cost");
    ButtonOn(object, [&tile] { tile.onPromoButtonClick(); });
    shop.promoItem.push_back(&tile);
}

}  // namespace

engine::Slider& XpSlider(engine::GameObject& parent, engine::Ref<engine::Image>& fill,
                         engine::Vector2 size) {
    // The fill picture lies over the bar's track, cut to the XP reached.
    auto& object = Child(parent, "XpSlider");
    object.GetTransform().rectSize = size;
    auto& slider = object.AddComponent<engine::Slider>();
    auto& image = ImageChild(object, "XpFill");
    image.Object().GetTransform().rectSize = size;
    fill = &image;
    return slider;
}

void DialogPanel(engine::GameObject& dialog, engine::Vector2 size) {
    dialog.GetTransform().rectSize = size;
    auto& face = dialog.AddComponent<engine::Image>();
    face.sprite = PlainFace();
    face.color = {0.16f, 0.18f, 0.26f, 1};
}

engine::Button& CloseButton(engine::GameObject& parent, std::function<void()> onClick) {
    auto& object = Child(parent, "Close");
    meta::SetSprite(&ImageChild(object, "Mark"), store::Picture("close"));
    return ButtonOn(object, std::move(onClick));
}

engine::GameObject& ContentButton(engine::GameObject& parent, const std::string& name,
                                  std::function<void()> onClick) {
    auto& object = Child(parent, name);
    // Its face takes the button's state, so a locked button reads as one.
    auto& face = object.AddComponent<engine::Image>();
    ButtonOn(object, std::move(onClick)).targetGraphic = &face;
    return object;
}

InAppItemBehaviour& BuildProductTile(engine::GameObject& parent) {
    auto& object = Child(parent, "Product", false);
    object.GetTransform().rectSize = kProductTileSize;
    auto& tile = object.AddComponent<InAppItemBehaviour>();
    // Top to bottom: the pack's name, its picture, what it holds after the
    // icon of what it holds, and its price.
    tile.productName = &PlacedLabel(object, "Name", {0, 145}, {280, 44}, 30);
    tile.productImage = &ImageChild(object, "Picture");
    Place(tile.productImage->Object(), {0, 35}, {150, 150});
    tile.amountIcon = &Icon(object, "AmountIcon", engine::StandIn::Of(engine::StandIn::Kind::Gem),
                            {-45, -75}, 40);
    tile.description = &PlacedLabel(object, "Description", {25, -75}, {110, 48}, 34);
    tile.priceText = &PlacedLabel(object, "Price", {0, -135}, {280, 44}, 30);
    tile.blockerObj = &Child(object, "Blocker");
    ButtonOn(object, [&tile] { tile.OnBuyClicked(); });
    return tile;
}

GemsInAppScript& BuildGemsShop(engine::GameObject& parent) {
    auto& root = Child(parent, "GemsInAppScript");
    // As the card shop: the packs run down from the top of a view of their
    // own between the menu's bars, not a block floating in its middle.
    engine::ScrollView::AddVertical(root, kCardShopView);
    auto& shop = root.AddComponent<GemsInAppScript>();
    auto& content = Child(root, "ScrollPanel");
    shop.ScrollPanel = &content;
    auto& section = Child(content, "Gems");
    shop.gems = &section;
    auto& line = Child(section, "OfferLine", false);
    shop.GemsText = &LabelChild(line, "GemsText");
    shop.gemsOfferTime = &LabelChild(line, "GemsOfferTime");
    auto& grid = Child(section, "Grid").AddComponent<engine::GridLayout>();
    grid.columns = 3;
    grid.cellSize = {300, 360};
    grid.spacing = {20, 20};
    shop.parentGrid = &grid;
    shop.gemsItemTemplate = [](engine::GameObject& g) -> InAppItemBehaviour& {
        return BuildProductTile(g);
    };
    return shop;
}

InAppUIScript& BuildCardShop(engine::GameObject& parent, const CardShopLayout& layout) {
    auto& root = Child(parent, "InAppUIScript");
    // The sections scroll up and down in a view of the shop's own, between
    // the menu's bars, its top shown first; nothing of them is drawn past it.
    auto& view = engine::ScrollView::AddVertical(root, kCardShopView);
    auto& shop = root.AddComponent<InAppUIScript>();
    shop.scrollView = &view;
    auto& content = Child(root, "ScrollPanel");
    shop.ScrollPanel = &content;

    auto& characters = Section(content, "Character", layout.characterHeight);
    // The offers side by side, each in its own cell of the section.
    auto& characterGrid = characters.AddComponent<engine::GridLayout>();
    characterGrid.columns = std::max(1, layout.characterTiles);
    characterGrid.cellSize = {1040.0f / static_cast<float>(characterGrid.columns),
                              layout.characterHeight};
    shop.character = &characters;
    for (int n = 1; n <= layout.characterTiles; ++n)
        BuildCharacterTile(shop, characters, n);

    auto& promotion = Section(content, "Promotion", layout.promotionHeight);
    shop.promotion = &promotion;
    shop.promoName = &LabelChild(promotion, "PromoName");
    shop.offerText = &LabelChild(promotion, "OfferText");
    shop.timeText = &LabelChild(promotion, "TimeText");
    for (int n = 1; n <= layout.promoTiles; ++n)
        BuildPromoTile(shop, promotion, n);

    auto& chests = Section(content, "TreasureChest", layout.chestHeight);
    shop.thresureChest = &chests;
    for (int n = 1; n <= layout.chestTiles; ++n)
        BuildChestTile(shop, chests, n);

    // The free row: a video to watch, with the gems it gives under it, and
    // the offer wall's free gems; each button a picture over its words.
    auto& free = Section(content, "FreeChips", layout.freeRowHeight);
    shop.freeChips = &free;
    const auto freeButton = [&free](const std::string& name, engine::StandIn icon,
                                    const char* caption, float x) -> engine::Image& {
        auto& face = ImageChild(free, name);
        face.sprite = PlainFace();
        face.color = kButtonFace;
        Place(face.Object(), {x, 25}, kFreeButtonSize);
        Icon(face.Object(), "Icon", std::move(icon), {0, 20}, 76);
        PlacedLabel(face.Object(), "Caption", {0, -45}, {kFreeButtonSize.x - 10, 40}, 30).text =
            caption;
        return face;
    };
    auto& video = freeButton("VideoAdBtn", engine::StandIn::Of(engine::StandIn::Kind::Video),
                             "Watch a video", -200);
    ButtonOn(video.Object(), [&shop] { shop.OnVideoAdBtnClick(); });
    shop.videoAdBtn = &video;
    Icon(free, "VideoGemIcon", engine::StandIn::Of(engine::StandIn::Kind::Gem), {-232, -75}, 36);
    shop.videoGemsText = &PlacedLabel(free, "VideoGems", {-180, -75}, {60, 44}, 30);
    auto& tapjoy =
        freeButton("TapjoyBtn", engine::StandIn::Of(engine::StandIn::Kind::Gem), "Free gems", 200);
    ButtonOn(tapjoy.Object(), [&shop] { shop.OnTapJoyBtnClick(); });
    shop.tapjoyBtn = &tapjoy;

    for (int n = 1; n <= layout.coinTiles; ++n)
        shop.coinsInappItemScript.push_back(&BuildProductTile(content));
    return shop;
}

void BuildOfferDialogs(SubScreenPopUps& host) {
    auto& chestObject = Child(host.Object(), "InappChestInfoDialog", false);
    DialogPanel(chestObject);
    auto& chest = chestObject.AddComponent<InappChestInfoDialog>();
    chest.CoinCountText = &LabelChild(chestObject, "CoinCount");
    chest.xpCountText = &LabelChild(chestObject, "XpCount");
    chest.nameText = &LabelChild(chestObject, "Name");
    chest.chestBoxImg = &ImageChild(chestObject, "ChestBoxImg");
    auto& buy = ContentButton(chestObject, "Buy", [&chest] { chest.onBuyClicked(); });
    meta::SetSprite(&ImageChild(buy, "Gem"), store::Picture(store::kGemPicture));
    chest.buyButton = buy.GetComponent<engine::Button>();
    CloseButton(chestObject, [&chest] { chest.OnCrossButtonClicked(); });
    host.chestInfoScript = &chest;

    auto& characterObject = Child(host.Object(), "InappCharacterInfoDialog", false);
    DialogPanel(characterObject);
    auto& character = characterObject.AddComponent<InappCharacterInfoDialog>();
    character.numberOfXpRemaining = &LabelChild(characterObject, "CardsLeft");
    character.characterNameText = &LabelChild(characterObject, "Name");
    character.xpText = &LabelChild(characterObject, "Xp");
    character.xpRemaingToShowBottom = &LabelChild(characterObject, "CardsLeftBottom");
    character.CharacterImage = &ImageChild(characterObject, "Face");
    character.xpSlider = &XpSlider(characterObject, character.xpSliderFill);
    character.fullXpSliderSprite = store::Picture(store::kXpFullPicture);
    character.notFullXpSliderSprite = store::Picture(store::kXpNotFullPicture);
    // Each buy button says what it buys, then its price after the gem.
    const auto buyButton = [&characterObject](const std::string& name, const std::string& what,
                                              const std::string& price,
                                              std::function<void()> onClick) -> engine::Label& {
        auto& button = ContentButton(characterObject, name, std::move(onClick));
        button.GetTransform().rectSize = {320, 70};
        PlacedLabel(button, "What", {-85, 0}, {130, 44}, 30).text = what;
        Icon(button, "Gem", engine::StandIn::Of(engine::StandIn::Kind::Gem), {20, 0}, 36);
        return PlacedLabel(button, price, {90, 0}, {90, 44}, 30);
    };
    character.oneXpPriceText = &buyButton(
        "BuyOne", "Buy 1", "OnePrice", [&character] { character.onPurchaseOneXpClicked(false); });
    character.SingleXpBtn =
        character.oneXpPriceText->Object().Parent()->GetComponent<engine::Button>();
    character.multipleXpPriceText = &buyButton(
        "BuyAll", "Buy all", "AllPrice", [&character] { character.onPurchaseOneXpClicked(true); });
    character.AllXpBtn =
        character.multipleXpPriceText->Object().Parent()->GetComponent<engine::Button>();
    CloseButton(characterObject, [&character] { character.OnCrossButtonClicked(); });
    host.characterInfoScript = &character;
}

}  // namespace mavrel

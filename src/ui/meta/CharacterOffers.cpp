/*
 * Drives the character card offers: a shop tile that shows the next card's price, and a dialog
 * that buys one card or the whole rest. Setters store the offer in fields first and draw it only
 * once OnStart has run, so data may arrive before the widgets are ready. Tile and dialog can hold
 * the same price list, whose front is the next card's price and whose size is the number of cards
 * left. A purchase goes out through MainApp, and its answer returns as an event that shortens the
 * list, updates the store and hides the dialog. Both also follow the character catalogue for XP
 * changes.
 */
#include "ui/meta/CharacterOffers.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "core/characters/CharacterUIManager.h"
#include "core/format/NumberFormatter.h"
#include "core/utils/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "protocol/meta/InAppProductStruct.h"
#include "protocol/meta/PurchaseRecords.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/InAppUIScript.h"
#include "ui/meta/StoreShared.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace mavrel {

namespace {

// Text that does not parse as a whole number gives id 0 instead of stopping the caller.
int IdOf(const std::string& text) {
    return static_cast<int>(WholeNumber<std::int64_t>(text).value_or(0));
}

void ColourPrice(const engine::Ref<engine::Label>& label, std::int64_t price) {
    if (auto* l = label.Get())
        Util::modifyTextColor(*l, price);
}

// Follows the catalogue's changes of the character `id` names.
meta::Subscription FollowXp(std::function<int()> id, std::function<void(int, int)> apply) {
    // Without a catalogue the caller gets an empty subscription and simply receives no XP updates.
    auto* catalogue = CharacterUIManager::Find();
    if (catalogue == nullptr)
        return {};
    // The id comes from a callback, not a stored number, because a tile or dialog can be given
    // another character after it subscribed. The comparison therefore uses the id held when the
    // event fires, and changes to other characters are dropped.
    return meta::Subscription::On(
        *catalogue, catalogue->OnCharacterUpdated,
        [id = std::move(id), apply = std::move(apply)](CharacterUIManager* c,
                                                       const GenericEventArgs1<int>& changed) {
            if (c != nullptr && changed.data_ == id())
                apply(c->GetCharacterCurrentXP(changed.data_),
                      c->GetCharacterTargetXP(changed.data_));
        });
}

}  // namespace

void ShowXp(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Image>& fill,
            const std::shared_ptr<engine::Sprite>& full,
            const std::shared_ptr<engine::Sprite>& notFull, int current, int target) {
    // The cast comes before the division, so 3 of 10 gives 0.3 where integer division would give
    // 0.
    const float value = static_cast<float>(current) / static_cast<float>(target);
    // 0 of 0 is not a number. The bar then keeps what it last showed, since such a value can be
    // neither drawn nor compared with 1.
    if (std::isnan(value))
        return;
    if (auto* s = slider.Get())
        s->SetValue(value);
    // Reaching the target already counts as full: 10 of 10 gives 1 and takes the full picture, 9
    // of 10 gives 0.9 and takes the other.
    meta::SetSprite(fill, value >= 1 ? full : notFull);
    if (auto* f = fill.Get())
        f->SetFillAmount(value);
}

// CharacterInappItem

void CharacterInappItem::OnStart() {
    meta::Show(disableObj, false);
    // Each catalogue change overwrites both numbers before redrawing, so text and bar come from
    // the same pair.
    characterUpdated_ = FollowXp([this] { return charIdInt; },
                                 [this](int current, int target) {
                                     currentXp = current;
                                     totalXp = target;
                                     setXpText();
                                 });
    // A list set before the start is kept; the empty one only fills the gap.
    if (!xpPriceList)
        xpPriceList = std::make_shared<std::vector<std::int32_t>>();
    // This must be set before setValueToUI, which returns at once while it is false. From here on
    // the setters draw directly.
    isStartCalled = true;
    // The default picture is used only if setCharacterInfo has not already stored one.
    if (auto* shell = MainApplication::mApp; shell && !imageSprite)
        imageSprite = shell->defaultImageSprite();
    setValueToUI();
}

void CharacterInappItem::setPriceList(const std::vector<std::int32_t>& prices) {
    // The prices go into a new list instead of changing the old one, so a dialog still holding the
    // previous list is not affected. Call this before setCharacterInfo, which takes the price from
    // the front of the list.
    xpPriceList = std::make_shared<std::vector<std::int32_t>>(prices);
}

void CharacterInappItem::setCharacterInfo(const std::string&, const std::string& id,
                                          const std::string& name, int current, int total,
                                          std::int64_t price_,
                                          std::shared_ptr<engine::Sprite> sprite) {
    imageSprite = std::move(sprite);
    m_ID = id;
    charIdInt = IdOf(id);
    nameStr = name;
    // The list wins over the price passed in: with a list of 20 and 40 and price_ 60, the tile
    // shows 20. price_ counts only when the list is missing or empty.
    price = xpPriceList && !xpPriceList->empty() ? xpPriceList->front() : price_;
    setPriceText();
    totalXp = total;
    setXpText();
    currentXp = current;
    setXpText();
    // Set before the redraw, because setValueToUI uses it to choose between an offer and an empty
    // slot.
    initialized_ = true;
    setValueToUI();
}

// Redraws the whole tile from the stored fields. Before OnStart it does nothing, and OnStart then
// calls it to show whatever was stored until then.
void CharacterInappItem::setValueToUI() {
    if (!isStartCalled)
        return;
    meta::SetText(nameText, nameStr);
    meta::SetText(currentXpText, xpStr);
    // The tile is grey in two cases: it holds no offer yet, or its price list has run out.
    activateGraScale(!initialized_ || getRemainingXpCount() == 0);
    setPriceText();
    meta::SetSprite(characterImage, imageSprite);
    setXpText();
    for (auto& part : offerParts)
        meta::Show(part, initialized_);
    if (auto* face = characterImage.Get())
        face->standIn = initialized_ ? engine::StandIn{}
                                     : engine::StandIn::Of(engine::StandIn::Kind::EmptySlot);
}

void CharacterInappItem::setPriceText() {
    if (!isStartCalled)
        return;
    meta::SetText(priceText, NumberFormatter::FormatNumberWithoutCurrency(price));
    ColourPrice(priceText, price);
}

void CharacterInappItem::setXpText() {
    // The text is built even before the start, so that xpStr is current when setValueToUI first
    // draws it.
    xpStr = std::to_string(currentXp) + "/" + std::to_string(totalXp);
    if (!isStartCalled)
        return;
    meta::SetText(currentXpText, xpStr);
    ShowXp(xpSlider, xpSliderFill, fullXpSliderSprite, notFullXpSliderSprite, currentXp, totalXp);
}

void CharacterInappItem::activateGraScale(bool on) {
    // Passing false clears the material instead of restoring an earlier one, so these images
    // cannot keep a custom material of their own.
    for (auto& ref : forGrayScaleObjList)
        if (auto* image = ref.Get())
            image->material = on ? grayScaleMaterial : nullptr;
}

int CharacterInappItem::getRemainingXpCount() const {
    // One price stands for one card, so the list's size is the number of cards left to buy; no
    // list counts as none.
    return xpPriceList ? static_cast<int>(xpPriceList->size()) : 0;
}

void CharacterInappItem::setCurrentPrice(std::int64_t value) {
    price = value;
    setPriceText();
}

void CharacterInappItem::setAllXpGained() {
    // The list is emptied in place, so another holder of the same list sees it empty too.
    if (xpPriceList)
        xpPriceList->clear();
    activateGraScale(true);
}

// InappCharacterInfoDialog

std::int64_t InappCharacterInfoDialog::getPriceForAllxp(const XpPriceList& prices) {
    if (!prices)
        return 0;
    // The 64-bit start value makes the whole sum run in 64 bits, although single prices have 32.
    // Prices 20, 40 and 60 give 120.
    return std::accumulate(prices->begin(), prices->end(), std::int64_t{0});
}

void InappCharacterInfoDialog::OnEnable() {
    if (auto* app = MainApp::m_mainApp) {
        success_ = meta::Subscription::On(
            *app, app->OnHandlePurchaseCharacterSuccess,
            [this](const ConsumeCharacterProductStruct& r) { OnPurchaseCharacterSuccess(r); });
        error_ = meta::Subscription::On(
            *app, app->OnHandlePurchaseCharacterError,
            [this](const PurchaseCharacterErrorStruct& e) { OnPurchaseCharacterError(e); });
    }
    // Subscribing on enable pairs with the reset in OnDisable, so a hidden dialog does not react
    // to XP changes or purchase answers.
    characterUpdated_ = FollowXp([this] { return charIdInt; },
                                 [this](int current, int target) {
                                     currentXp = current;
                                     targetXp = target;
                                     setXpText();
                                 });
}

void InappCharacterInfoDialog::OnStart() {
    isStartCalled = true;
    setInfoToUI();
}

void InappCharacterInfoDialog::OnDisable() {
    success_.Reset();
    error_.Reset();
    characterUpdated_.Reset();
    // Touch is given back on the way out, whichever path closed the dialog.
    if (auto* shell = MainApplication::mApp)
        shell->enableTouchOnAllCanvas();
    // The host is closed only while it is still active, so a host that has already closed is not
    // sent a second cross click.
    if (auto* host = SubScreenPopUps::Instance(); host && host->Object().ActiveSelf())
        host->OnCrossClicked();
}

// Loads an offer and opens the dialog. The price list is shared, not copied, so cards bought here
// also vanish from the list of whoever passed it in.
void InappCharacterInfoDialog::setInfo(const std::string& name, const std::string& id, int current,
                                       int total, XpPriceList prices,
                                       std::shared_ptr<engine::Sprite> sprite) {
    xpPriceList = std::move(prices);
    charId = id;
    charIdInt = IdOf(id);
    charName = name;
    currentXp = current;
    targetXp = total;
    const int count = xpPriceList ? static_cast<int>(xpPriceList->size()) : 0;
    totalXpForUpgradtion = count;
    imageSprite = std::move(sprite);
    // A missing or empty list gives a price of 0; checking the count first keeps front() off an
    // empty list.
    oneXpPrice = count > 0 ? xpPriceList->front() : 0;
    multipleXpPrice = getPriceForAllxp(xpPriceList);
    xpRemainingToUpgrade = count;
    setXpLeftToUpgradeText();
    setInfoToUI();
    // A finished purchase of the whole rest leaves the buttons disabled, so each opening has to
    // switch them on again.
    enableAllBtn();
    // Activation comes after the fields are filled, so whatever runs on enabling already finds the
    // new character.
    Object().SetActive(true);
    if (auto* parent = Object().Parent())
        parent->SetActive(true);
}

void InappCharacterInfoDialog::setXpText() {
    if (!isStartCalled)
        return;
    meta::SetText(xpText, std::to_string(currentXp) + "/" + std::to_string(targetXp));
    ShowXp(xpSlider, xpSliderFill, fullXpSliderSprite, notFullXpSliderSprite, currentXp, targetXp);
}

// Has no start check, unlike the other text setters, so these two labels are written even before
// OnStart. With 3 cards left they read " Buy 3 cards" and "X3".
void InappCharacterInfoDialog::setXpLeftToUpgradeText() {
    meta::SetText(numberOfXpRemaining, " Buy " + std::to_string(xpRemainingToUpgrade) + " cards");
    meta::SetText(xpRemaingToShowBottom, "X" + std::to_string(xpRemainingToUpgrade));
}

void InappCharacterInfoDialog::setPriceTexts() {
    if (!isStartCalled)
        return;
    meta::SetText(multipleXpPriceText,
                  NumberFormatter::FormatNumberWithoutCurrency(multipleXpPrice));
    ColourPrice(multipleXpPriceText, multipleXpPrice);
    meta::SetText(oneXpPriceText, std::to_string(oneXpPrice));
    ColourPrice(oneXpPriceText, oneXpPrice);
}

void InappCharacterInfoDialog::setInfoToUI() {
    setXpLeftToUpgradeText();
    if (!isStartCalled)
        return;
    meta::SetText(characterNameText, charName);
    setXpText();
    setPriceTexts();
    meta::SetSprite(CharacterImage, imageSprite);
}

// Serves both buttons; the flag tells the server whether one card or the whole rest is bought. The
// single-card button's state can speak for both, because enableAllBtn and disableAllBtn switch
// them together.
void InappCharacterInfoDialog::onPurchaseOneXpClicked(bool isAllCards) {
    // One purchase at a time: both buttons wait for the server's answer.
    if (auto* one = SingleXpBtn.Get(); one && !one->Interactable())
        return;
    // Disabled before sending, so a second tap cannot send another purchase while the first is
    // pending. The buttons return with a single-card success, an error or the next setInfo.
    disableAllBtn();
    ConsumeCharacterProductStruct info;
    info.id_ = charId;
    info.isAllCards = isAllCards;
    if (auto* app = MainApp::m_mainApp)
        app->SendCharacterPurchase(info);
}

void InappCharacterInfoDialog::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void InappCharacterInfoDialog::enableAllBtn() {
    for (auto* button : {SingleXpBtn.Get(), AllXpBtn.Get()})
        if (button != nullptr) {
            // Enabling also makes the button objects visible, while disableAllBtn leaves them in
            // view and only blocks taps.
            button->Object().SetActive(true);
            button->SetInteractable(true);
        }
}

void InappCharacterInfoDialog::disableAllBtn() {
    for (auto* button : {SingleXpBtn.Get(), AllXpBtn.Get()})
        if (button != nullptr)
            button->SetInteractable(false);
}

void InappCharacterInfoDialog::Hide() {
    Object().SetActive(false);
    if (auto* parent = Object().Parent())
        parent->SetActive(false);
}

void InappCharacterInfoDialog::OnPurchaseCharacterSuccess(
    const ConsumeCharacterProductStruct& result) {
    // Hiding drops this dialog's subscriptions; what follows runs once.
    Hide();
    if (result.isAllCards) {
        allXPConsumed();
        return;
    }
    consumbeSingleXp();
    enableAllBtn();
}

void InappCharacterInfoDialog::consumbeSingleXp() {
    // The front price belongs to the card just bought. Removing it moves the next card's price to
    // the front: 20, 40, 60 becomes 40, 60, so one card now costs 40, the rest 100, and 2 are
    // left.
    if (xpPriceList && !xpPriceList->empty())
        xpPriceList->erase(xpPriceList->begin());
    // When the last card is gone there is no next price to read, so the purchase ends like one of
    // the whole rest.
    if (!xpPriceList || xpPriceList->empty()) {
        allXPConsumed();
        return;
    }
    const std::int64_t next = xpPriceList->front();
    InAppUIScript::updateCharacterPrice(charId, next, false);
    multipleXpPrice = getPriceForAllxp(xpPriceList);
    oneXpPrice = next;
    setPriceTexts();
    updateMainList(false);
    // Hiding has already dropped the catalogue subscription, so the dialog counts the new card
    // itself.
    currentXp += 1;
    setXpText();
    xpRemainingToUpgrade = static_cast<int>(xpPriceList->size());
    setXpLeftToUpgradeText();
}

void InappCharacterInfoDialog::allXPConsumed() {
    InAppUIScript::updateCharacterPrice(charId, 0, true);
    updateMainList(true);
    xpRemainingToUpgrade = 0;
    setXpLeftToUpgradeText();
    Hide();
}

void InappCharacterInfoDialog::updateMainList(bool isAll) {
    auto* catalogue = store::Catalogue();
    if (catalogue == nullptr)
        return;
    // The loop does not stop at the first match, so several entries with the same product id are
    // updated together.
    for (auto& entry : catalogue->inAppCharacterInfo)
        if (entry.getProductId() == charId)
            entry.consumeXp(isAll);
}

void InappCharacterInfoDialog::OnPurchaseCharacterError(const PurchaseCharacterErrorStruct& error) {
    // Too few gems leads to the gem offer and other errors show the server's message. Only in the
    // second case can the answer also ask for a fresh product list.
    if (auto* shell = Seam<Shell>::Instance()) {
        if (error.isBuyGems) {
            shell->showDialog("Buy Gems", "Buy gems to purchase cards", DialogType::GEMS_BUY);
        } else {
            shell->showDialog("ERROR", error.errorMsg, DialogType::GENERAL);
            if (error.isRefereshShop)
                if (auto* app = MainApp::m_mainApp)
                    app->GetInAppProductList();
        }
    }
    // Closing and re-enabling happen even without a shell to show the message, so a failed
    // purchase does not leave the buttons locked.
    Hide();
    enableAllBtn();
}

}  // namespace mavrel

/*
 * Fills the shop's chest tile and the chest offer dialog, and carries a purchase from the buy
 * button to its reply. Both classes store their values first and write them to the widgets only
 * once OnStart has set isStartCalled, so data may arrive before or after the start. The dialog
 * listens for purchase replies only between OnEnable and OnDisable. Both replies hide the dialog,
 * and its OnDisable then does the shared cleanup.
 */
#include "ui/meta/ChestOffers.h"

#include "app/MainApp.h"
#include "core/format/NumberFormatter.h"
#include "core/utils/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/StoreShared.h"

#include <cctype>

namespace mavrel {

// Gives the raw name back only while the app or its chest record is absent. With a record but no
// entry for the name the result is empty, which ShownName takes as the sign to fall back to the
// raw name.
std::string ChestDisplayName(const std::string& name) {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr || !app->ChestInfo())
        return name;
    const auto& map = app->ChestInfo()->chestMapData;
    auto it = map.find(name);
    return it != map.end() ? it->second : std::string();
}

// ChestInappItem

void ChestInappItem::OnStart() {
    isStartCalled = true;
    setValueToUI();
}

// The fields are filled before initialized_ is set, and setValueToUI comes last because it reads
// them all. Before the start that call returns at once, and OnStart repeats it.
void ChestInappItem::setChestInfo(const InAppChestInfo& info) {
    chestId = info.getProductId();
    setName(info.getProductName());
    price = info.getProductCostLong();
    minGoldRange = info.getminGoldRange();
    maxGoldRange = info.getmaxGoldRange();
    xpCount = info.getCardCount();
    initialized_ = true;
    setValueToUI();
}

void ChestInappItem::setName(const std::string& name) {
    nameStr = name;
    displayNameStr = ChestDisplayName(name);
}

void ChestInappItem::setValueToUI() {
    if (!isStartCalled)
        return;
    meta::SetText(nameText, initialized_ ? ShownName() : std::string());
    meta::SetText(arenaNo, arenaStr);
    // A free chest shows its mark instead of a gem price; a slot without an
    // offer shows neither.
    if (auto* label = priceText.Get(); label != nullptr && label->Object().Parent() != nullptr)
        label->Object().Parent()->SetActive(initialized_ && price > 0);
    // Zero and negative prices both count as free, but the mark needs initialized_ too, since an
    // unfilled tile also has price 0.
    if (price <= 0) {
        meta::Show(freeGo, initialized_);
    } else {
        meta::Show(freeGo, false);
        meta::SetText(priceText, NumberFormatter::FormatNumberWithoutCurrency(price));
    }
    if (auto* label = priceText.Get())
        Util::modifyTextColor(*label, price);
    // The type comes from the raw name, not the display name, so the wording in the chest map does
    // not affect the picture.
    const int chestType = Util::GetChestType(nameStr);
    meta::SetSprite(characterImage, store::ChestPicture(static_cast<EChestType>(chestType), ""));
    if (auto* image = characterImage.Get())
        image->standIn = initialized_ ? engine::StandIn::Chest(chestType)
                                      : engine::StandIn::Of(engine::StandIn::Kind::EmptySlot);
    meta::Show(disableObj, !initialized_);
}

// A display name without an underscore is returned untouched; one with an underscore is itself
// turned into words. An empty one gives way to nameStr, and if both are empty the result is empty.
std::string ChestInappItem::ShownName() const {
    const std::string& name = displayNameStr.empty() ? nameStr : displayNameStr;
    if (!displayNameStr.empty() && displayNameStr.find('_') == std::string::npos)
        return displayNameStr;
    // A name key the chest map does not turn into words is shown as words:
    // "golden_chest" as "Golden Chest".
    std::string shown;
    bool wordStart = true;
    for (const char c : name) {
        const bool gap = c == '_' || c == ' ';
        shown.push_back(gap         ? ' '
                        : wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                                    : c);
        // Every gap arms the capital for the next character, so "big__box" becomes "Big  Box" with
        // both spaces kept.
        wordStart = gap;
    }
    return shown;
}

// InappChestInfoDialog

void InappChestInfoDialog::OnEnable() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    success_ = meta::Subscription::On(
        *app, app->OnHandlePurchaseChestSuccess,
        [this](const ConsumeChestProductStruct&) { OnPurchaseChestSuccess(); });
    error_ = meta::Subscription::On(
        *app, app->OnHandlePurchaseChestError,
        [this](const std::string& text, bool buyGems) { OnPurchaseChestError(text, buyGems); });
}

void InappChestInfoDialog::OnStart() {
    isStartCalled = true;
    setInfoToUI();
}

// Runs however the dialog is closed. Enabling the button again lets the next offer be bought after
// onBuyClicked has locked it, and the host is closed only if it is still active.
void InappChestInfoDialog::OnDisable() {
    success_.Reset();
    error_.Reset();
    if (auto* button = buyButton.Get())
        button->SetInteractable(true);
    if (auto* host = SubScreenPopUps::Instance(); host && host->Object().ActiveSelf())
        host->OnCrossClicked();
}

void InappChestInfoDialog::setInfo(const std::string& name, std::int32_t minCoins,
                                   std::int32_t maxCoins, std::int32_t xp, const std::string& id) {
    nameStr = name;
    minCoinCount = minCoins;
    maxCointCount = maxCoins;
    xpCount = xp;
    ChestId = id;
    displayNameStr = ChestDisplayName(name);
    // On the first showing this may come before OnStart and write nothing; the stored values then
    // reach the labels from OnStart. The picture below does not wait for the start.
    setInfoToUI();
    Object().SetActive(true);
    if (auto* parent = Object().Parent())
        parent->SetActive(true);
    chestTypeToPurchase = static_cast<EChestType>(Util::GetChestType(name));
    meta::SetSprite(chestBoxImg, store::ChestPicture(chestTypeToPurchase, ""));
}

void InappChestInfoDialog::setInfoToUI() {
    if (!isStartCalled)
        return;
    meta::SetText(CoinCountText,
                  std::to_string(minCoinCount) + " - " + std::to_string(maxCointCount));
    meta::SetText(xpCountText, std::to_string(xpCount));
    meta::SetText(nameText, displayNameStr);
}

void InappChestInfoDialog::onBuyClicked() {
    meta::Analytic().LogTrasureChestBuy();
    // One purchase at a time: the button waits for the server's answer.
    if (auto* button = buyButton.Get()) {
        // A second tap while a purchase is pending ends here, so no second request is sent.
        if (!button->Interactable())
            return;
        button->SetInteractable(false);
    }
    // Only the chest's id is filled in for the request; the price and ranges shown stay on the
    // client.
    ConsumeChestProductStruct info;
    info.chestId = ChestId;
    if (auto* app = MainApp::m_mainApp)
        app->SendChestPurchase(info);
}

void InappChestInfoDialog::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void InappChestInfoDialog::OnPurchaseChestSuccess() {
    Object().SetActive(false);
    if (auto* parent = Object().Parent())
        parent->SetActive(false);
}

// The dialog is hidden before the shell is looked up, so a refusal closes it even when there is no
// shell to show the message.
void InappChestInfoDialog::OnPurchaseChestError(const std::string& text, bool buyGems) {
    Object().SetActive(false);
    auto* shell = Seam<Shell>::Instance();
    if (shell == nullptr)
        return;
    // Only missing gems lead to the gems shop; any other refusal shows the
    // server's own text.
    if (buyGems)
        shell->showDialog("Buy Gems", " Buy gems to purchase chest", DialogType::GEMS_BUY);
    else
        shell->showDialog("ERROR", text, DialogType::GENERAL);
}

}  // namespace mavrel

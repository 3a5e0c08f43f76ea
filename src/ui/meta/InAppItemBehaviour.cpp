/*
 * Holds one product's data and draws it, keeping the two apart because the data may come before
 * the tile has started. The setters store the values and ask for a redraw, which does nothing
 * until OnStart has run and draws them then. The product group decides the rest: "gems" shows the
 * price text as given and buys through the app store, while "coins" shows a formatted gem cost and
 * asks for confirmation first.
 */
#include "ui/meta/InAppItemBehaviour.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "core/format/NumberFormatter.h"
#include "core/media/ImageHelper.h"
#include "core/utils/Util.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/StoreShared.h"

namespace mavrel {

namespace {

// Without an app or a signed-in user the balance counts as 0, so the click can still be logged.
std::int64_t Gems() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    return user != nullptr ? user->Gems() : 0;
}

std::int64_t Coins() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    return user != nullptr ? user->Money() : 0;
}

}  // namespace

void InAppItemBehaviour::OnStart() {
    // Values set before the start must survive it, so the texts are cleared only on a tile that
    // has none.
    if (!IsInitialized) {
        priceStr.clear();
        descStr.clear();
    }
    started_ = true;
    setValueToUI();
}

bool InAppItemBehaviour::setValues(const SkuDetails& details, const InAppProductInfo& product) {
    // Tested here as well as in setInfo, so that a refused product does not replace the sku of the
    // one already shown.
    if (!WholeNumber<std::int64_t>(product.getProductValue()))
        return false;
    sku = details;
    return setInfo(details.Price, product);
}

bool InAppItemBehaviour::setInfo(const std::string& price, const InAppProductInfo& product) {
    const auto amount = WholeNumber<std::int64_t>(product.getProductValue());
    if (!amount)
        return false;
    chipsAmount = *amount;
    id_ = product.getProductId();
    priceStr = price;
    descStr = std::to_string(chipsAmount);
    productNameStr = product.getProductName();
    imageUrl = product.getProductImgUrl();
    groupStr = product.getProductGroup();
    IsInitialized = true;
    setValueToUI();
    return true;
}

void InAppItemBehaviour::setValueToUI() {
    if (!started_)
        return;
    if (auto* label = priceText.Get()) {
        // A store price is display text such as "$1.99" and would not survive number formatting; a
        // coin pack's price is a plain count of gems.
        if (groupStr == "gems") {
            label->text = priceStr;
        } else {
            label->text = NumberFormatter::FormatNumberWithoutCurrency(std::string_view(priceStr));
            if (!priceStr.empty())
                Util::modifyTextColor(*label, WholeNumber<std::int64_t>(priceStr).value_or(0));
        }
    }
    meta::SetText(description,
                  NumberFormatter::FormatNumberWithoutCurrency(std::string_view(descStr)));
    meta::SetText(productName, productNameStr);
    // Until its picture has come, a pack shows what it holds; the amount's
    // icon says it too.
    const auto holds = engine::StandIn::Of(groupStr == "gems" ? engine::StandIn::Kind::Gem
                                                              : engine::StandIn::Kind::Coin);
    if (auto* image = productImage.Get())
        image->standIn = holds;
    if (auto* icon = amountIcon.Get())
        icon->standIn = holds;
    if (!imageUrl.empty() && productImage.Get() != nullptr)
        StartRoutine(ImageHelper::downloadPicFromURL(imageUrl, productImage), "picture");
    // The blocker covers the tile for as long as no product has been accepted.
    meta::Show(blockerObj, !IsInitialized);
}

// A gem tile needs the sku that only setValues stores; one filled through setInfo alone does not
// react. The coin road passes id_ to the dialog, which tells it the pack to convert. Any other
// group is ignored.
void InAppItemBehaviour::OnBuyClicked() {
    if (!IsInitialized)
        return;
    if (groupStr == "gems") {
        if (sku)
            store::PurchaseProduct(sku->Sku);
        return;
    }
    if (groupStr != "coins")
        return;
    meta::Analytic().LogCoinsClicked(descStr, priceStr, Gems(), Coins());
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog(
            "Buy",
            " Do you want to convert " +
                NumberFormatter::FormatNumberWithoutCurrency(std::string_view(priceStr)) +
                " gems to " + NumberFormatter::FormatNumberWithoutCurrency(chipsAmount) + " coins?",
            DialogType::INAPP, "", "", id_, {});
}

}  // namespace mavrel

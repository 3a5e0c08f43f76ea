#include "protocol/meta/InAppProductStruct.h"

#include "protocol/ProtocolText.h"
#include "protocol/meta/ShellBadges.h"

namespace mavrel {

std::int64_t InAppProductInfo::getProductValueLong() const {
    return ProtocolText::LenientInt64(chipsValue_);
}

std::int64_t InAppProductInfo::getProductCostLong() const {
    return ProtocolText::LenientInt64(cost);
}

void InAppCharacterInfo::consumeXp(bool isAll) {
    if (isAll)
        xpCostInProgression.clear();
    else if (!xpCostInProgression.empty())
        xpCostInProgression.erase(xpCostInProgression.begin());
}

void InAppProductStruct::ClearAll() {
    videioAd = tapJoy = promo = false;
    videoGems.clear();
    offerName.clear();
    // Assigned as a whole string: GCC 12 warns wrongly on the literal form.
    offerTime = std::string(1, '0');
    inappCoinsProductInfo.clear();
    inappGemsProductInfo.clear();
    inAppCharacterInfo.clear();
    inAppChestInfo.clear();
    gemsStr.clear();
    chestStr.clear();
    charStr.clear();
    promoStr.clear();
}

void InAppProductStruct::setPurchaseStateTrue(const std::string& productId) {
    for (InAppPromoInfoStruct& p : promoInfo) {
        if (p.getProductId() == productId)
            p.setPurchaseState(true);
    }
}

void InAppProductStruct::setInAppString() const {
    ShellBadges::CheckMainMenu();
}

}  // namespace mavrel

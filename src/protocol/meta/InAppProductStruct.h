#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// One entry of the store's catalogue.
class InAppProductInfo {
public:
    void setProductId(std::string v) { productId_ = std::move(v); }
    const std::string& getProductId() const { return productId_; }
    void setProductName(std::string v) { productName_ = std::move(v); }
    const std::string& getProductName() const { return productName_; }
    void setProductImgUrl(std::string v) { productImgUrl_ = std::move(v); }
    const std::string& getProductImgUrl() const { return productImgUrl_; }
    void setProductValue(std::string v) { chipsValue_ = std::move(v); }
    const std::string& getProductValue() const { return chipsValue_; }
    const std::string& getChipValue() const { return chipsValue_; }
    // 0 when the text is not a whole number.
    std::int64_t getProductValueLong() const;
    void setProductCost(std::string v) { cost = std::move(v); }
    const std::string& getProductCost() const { return cost; }
    std::int64_t getProductCostLong() const;
    void setProductGroup(std::string v) { ProductGroup = std::move(v); }
    const std::string& getProductGroup() const { return ProductGroup; }

    std::string productId_;
    std::string productName_;
    std::string productImgUrl_;
    std::string chipsValue_;
    bool IsBestValue = false;
    bool IsPopular = false;
    std::string ProductGroup;
    std::string cost;
};

// An offer of cards of one character, one gems price per further card.
class InAppCharacterInfo : public InAppProductInfo {
public:
    void addXpAvailableProgression(std::int32_t price) { xpCostInProgression.push_back(price); }
    std::vector<std::int32_t>& getXpAvailableProgression() { return xpCostInProgression; }
    void setCardAvailableToBuyCount(std::int32_t n) { xpdAvailableToBuyCount = n; }
    std::int32_t getCardAvailableToBuyCount() const { return xpdAvailableToBuyCount; }
    void setXpIncrease(std::int32_t n) { xpIncreased = n; }
    std::int32_t getXpIncrease() const { return xpIncreased; }
    // After a purchase: every card (true) or the next one (false).
    void consumeXp(bool isAll);

    std::int32_t xpIncreased = 0;
    std::int32_t xpdAvailableToBuyCount = 0;
    std::vector<std::int32_t> xpCostInProgression;
};

class InAppChestInfo : public InAppProductInfo {
public:
    void setCardCount(std::int32_t n) { cardCount = n; }
    std::int32_t getCardCount() const { return cardCount; }
    void setminGoldRange(std::int32_t n) { minGoldRange = n; }
    std::int32_t getminGoldRange() const { return minGoldRange; }
    void setmaxGoldRange(std::int32_t n) { maxGoldRange = n; }
    std::int32_t getmaxGoldRange() const { return maxGoldRange; }

    std::int32_t cardCount = 0;
    std::int32_t minGoldRange = 0;
    std::int32_t maxGoldRange = 0;
};

class InAppPromoInfoStruct : public InAppProductInfo {
public:
    void setImgUrl(std::string v) { imgUrl = std::move(v); }
    void setActionUrl(std::string v) { actionUrl = std::move(v); }
    // Also the product id.
    void setSkuId(std::string v) {
        skuId = v;
        setProductId(std::move(v));
    }
    void setPurchaseState(bool bought) { purchaseState = bought; }

    std::string imgUrl;
    std::string actionUrl;
    std::string skuId;
    bool purchaseState = false;
};

// The store's catalogue, with the switches and texts of the video, offer
// wall and timed banner rows.
struct InAppProductStruct {
    // At logout; the promotions and the gems banner stay.
    void ClearAll();
    void setPurchaseStateTrue(const std::string& productId);
    // Asks the shell to re-check the main-menu badges against the id texts.
    void setInAppString() const;

    std::int32_t refrestTime = 0;
    std::vector<InAppProductInfo> inappCoinsProductInfo;
    std::vector<InAppProductInfo> inappGemsProductInfo;
    std::vector<InAppCharacterInfo> inAppCharacterInfo;
    std::vector<InAppChestInfo> inAppChestInfo;
    std::vector<InAppPromoInfoStruct> promoInfo;
    std::string videoGems;
    std::string offerName;
    std::string offerTime;
    std::string offerText;
    std::string gemsTime;
    std::string gemsText;
    bool videioAd = false;
    bool tapJoy = false;
    bool promo = false;
    // The ids of each kind, each followed by a comma; the last promotion's id.
    std::string gemsStr;
    std::string chestStr;
    std::string charStr;
    std::string promoStr;
};

}  // namespace mavrel

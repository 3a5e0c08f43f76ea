#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Purchase.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class InAppPromoInfoStruct;

// One promotion tile of the card shop: its picture (saved per tile
// position with the address it came from, so the same address is not
// fetched again), the store's price of its product once the store knows it,
// and a mark once bought. A tap performs its action link.
class PromotionItems : public engine::Component {
public:
    engine::Ref<engine::GameObject> purchasedImg;
    engine::Ref<engine::Image> promoImg;
    engine::Ref<engine::Label> promoCost;
    engine::Ref<engine::GameObject> promoCostBase;

    int index_ = 0;
    std::string actionUrl;
    std::string productId;
    bool purchaseState = false;

    void setIndex(int index) { index_ = index; }
    void setPromoImg(const InAppPromoInfoStruct& info);
    void setValues(const SkuDetails& sku);
    const std::string& getProductId() const { return productId; }
    void setPurchaseStateUI();
    void onPromoButtonClick();
    void loadandApplytexture(const std::string& address);

    // The two cache files of a tile position.
    std::filesystem::path PicturePath() const;
    std::filesystem::path AddressPath() const;

private:
    void Apply(const std::string& bytes);
};

// A box of three labels: the epic, rare and common cards of a prize.
class PrizeInfoScript : public engine::Component {
public:
    engine::Ref<engine::Label> epicCountText;
    engine::Ref<engine::Label> rareCountText;
    engine::Ref<engine::Label> commonCountText;
    int epicCount = 0;
    int rareCount = 0;
    int commonCount = 0;
    bool isStartCalled = false;

    void Initialize(int epicCountValue, int rareCountValue, int commonCountValue);

protected:
    void OnEnable() override { Refresh(); }
    void OnStart() override {
        isStartCalled = true;
        Refresh();
    }

private:
    void Refresh();
};

}  // namespace mavrel

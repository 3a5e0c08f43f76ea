#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Purchase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class InAppProductInfo;

// One product tile of the store: a gem pack, with the store's own price
// text, bought through the store; or a coin pack, with its gem cost,
// converted on the server after a confirmation dialog.
class InAppItemBehaviour : public engine::Component {
public:
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> productName;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Image> productImage;
    // The icon beside the amount: a gem or a coin, as the pack holds.
    engine::Ref<engine::Image> amountIcon;
    engine::Ref<engine::GameObject> blockerObj;

    std::optional<SkuDetails> sku;
    std::int64_t chipsAmount = 0;
    std::string id_;
    std::string priceStr;
    std::string descStr;
    std::string productNameStr;
    std::string imageUrl;
    std::string groupStr;
    bool IsInitialized = false;
    bool isStartCalled() const { return started_; }

    // False, and nothing set, for a product whose amount is no number.
    bool setValues(const SkuDetails& details, const InAppProductInfo& product);
    bool setInfo(const std::string& price, const InAppProductInfo& product);
    void setValueToUI();
    void OnBuyClicked();

protected:
    void OnStart() override;

private:
    bool started_ = false;
};

}  // namespace mavrel

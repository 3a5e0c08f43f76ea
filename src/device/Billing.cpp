#include "device/Billing.h"

#include "device/Clock.h"
#include "device/Config.h"
#include "device/DesktopStoreSignature.h"
#include "device/Installed.h"
#include "device/MainThreadQueue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace mavrel {

BillingService& BillingService::getInstance() {
    return Installed<BillingService, DesktopBilling>::Get();
}

void BillingService::Install(BillingService* service) {
    Installed<BillingService, DesktopBilling>::Install(service);
}

namespace {

BillingProductRecord TestProduct(const std::string& sku) {
    BillingProductRecord product;
    product.productId = sku;
    product.type = "inapp";
    product.price = std::string(DesktopBilling::kTestPrice);
    product.title = sku + " (desktop test store)";
    product.description = "Offered by the desktop test store; nothing is charged.";
    product.currencyCode = std::string(DesktopBilling::kTestCurrency);
    product.priceAmountMicros = 0;
    return product;
}

}  // namespace

template <class F>
void DesktopBilling::Answer(F call) {
    // The listeners are read when the answer runs: one that left meanwhile
    // hears nothing.
    MainThreadQueue::Instance().Post([this, life = std::weak_ptr<int>(life_), call] {
        if (life.expired())
            return;
        const auto listeners = listeners_;
        for (BillingListener* l : listeners) {
            if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
                call(*l);
        }
    });
}

void DesktopBilling::init(const std::string& publicKey) {
    supported_ = !publicKey.empty();
    key_ = publicKey;
    if (supported_)
        Answer([](BillingListener& l) { l.billingSupportedEvent(); });
    else
        Answer([](BillingListener& l) { l.billingNotSupportedEvent("no store public key"); });
}

void DesktopBilling::queryInventory(const std::vector<std::string>& skus) {
    if (!supported_) {
        Answer([](BillingListener& l) { l.queryInventoryFailedEvent("billing not set up"); });
        return;
    }
    std::vector<BillingPurchaseRecord> purchases;
    std::vector<BillingProductRecord> details;
    for (const auto& sku : skus) {
        auto product = products_.find(sku);
        if (product == products_.end() && offerEveryAsked_ && !sku.empty())
            product = products_.emplace(sku, TestProduct(sku)).first;
        if (product == products_.end())
            continue;
        if (std::none_of(details.begin(), details.end(),
                         [&](const auto& d) { return d.productId == sku; }))
            details.push_back(product->second);
        auto purchase = owned_.find(sku);
        if (purchase != owned_.end() &&
            std::none_of(purchases.begin(), purchases.end(),
                         [&](const auto& p) { return p.productId == sku; }))
            purchases.push_back(purchase->second);
    }
    Answer([purchases, details](BillingListener& l) {
        l.queryInventorySucceededEvent(purchases, details);
    });
}

BillingPurchaseRecord DesktopBilling::MakePurchase(const std::string& sku) {
    BillingPurchaseRecord p;
    p.packageName = Config::Current().packageName;
    p.orderId = "desktop." + std::to_string(++orders_);
    p.productId = sku;
    p.itemType = "inapp";
    p.purchaseTime = std::chrono::duration_cast<std::chrono::milliseconds>(
                         Clock::Get().WallNow().time_since_epoch())
                         .count();
    p.purchaseToken = "desktop-token-" + std::to_string(orders_);
    nlohmann::ordered_json data = {{"orderId", p.orderId},
                                   {"packageName", p.packageName},
                                   {"productId", p.productId},
                                   {"purchaseTime", p.purchaseTime},
                                   {"purchaseState", p.purchaseState},
                                   {"purchaseToken", p.purchaseToken}};
    p.originalJson = data.dump();
    p.signature = DesktopStoreSignature::Sign(key_, p.originalJson);
    return p;
}

void DesktopBilling::purchaseProduct(const std::string& sku) {
    if (!supported_ || products_.count(sku) == 0) {
        Answer([](BillingListener& l) { l.purchaseFailedEvent("item unavailable", 4); });
        return;
    }
    if (owned_.count(sku) != 0) {
        Answer([](BillingListener& l) {
            l.purchaseFailedEvent("item already owned", kItemAlreadyOwned);
        });
        return;
    }
    BillingPurchaseRecord p = MakePurchase(sku);
    owned_[sku] = p;
    Answer([p](BillingListener& l) { l.purchaseSucceededEvent(p); });
}

void DesktopBilling::consumeProduct(const std::string& sku) {
    auto it = owned_.find(sku);
    if (it == owned_.end()) {
        Answer([](BillingListener& l) { l.consumePurchaseFailedEvent("item not owned"); });
        return;
    }
    BillingPurchaseRecord p = it->second;
    owned_.erase(it);
    Answer([p](BillingListener& l) { l.consumePurchaseSucceededEvent(p); });
}

void DesktopBilling::registerListener(BillingListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DesktopBilling::unregisterListener(BillingListener* listener) {
    std::erase(listeners_, listener);
}

void DesktopBilling::AddProduct(BillingProductRecord product) {
    std::string id = product.productId;
    products_[id] = std::move(product);
}

void DesktopBilling::OfferEveryAskedProduct() {
    offerEveryAsked_ = true;
}

void DesktopBilling::AddOwned(BillingPurchaseRecord purchase) {
    std::string id = purchase.productId;
    owned_[id] = std::move(purchase);
}

}  // namespace mavrel

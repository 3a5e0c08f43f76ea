#pragma once

#include "device/Billing.h"

#include <cstdint>
#include <string>

namespace mavrel {

// One store purchase, as the store's billing reported it. The purchase data
// and its signature are kept exactly as delivered: the game server checks
// them.
struct Purchase {
    enum class AndoroidPurchaseState { Purchased = 0, Canceled = 1, Refunded = 2 };
    enum class IPhonePurchaseState {
        Purchasing = 0,
        Purchased = 1,
        Failed = 2,
        Restored = 3,
        Deferred = 4
    };

    Purchase() = default;
    explicit Purchase(const BillingPurchaseRecord& r)
        : PackageName(r.packageName),
          OrderId(r.orderId),
          Sku(r.productId),
          DeveloperPayload(r.developerPayload),
          Type(r.itemType),
          PurchaseTime(r.purchaseTime),
          AndroidCurrentPurchaseState(static_cast<AndoroidPurchaseState>(r.purchaseState)),
          PurchaseToken(r.purchaseToken),
          Signature(r.signature),
          OriginalJson(r.originalJson) {}

    std::string PackageName;
    std::string OrderId;
    std::string Sku;
    std::string DeveloperPayload;
    std::string Type;
    std::int64_t PurchaseTime = 0;
    AndoroidPurchaseState AndroidCurrentPurchaseState = AndoroidPurchaseState::Purchased;
    IPhonePurchaseState IPhoneCuurentPurchaseState = IPhonePurchaseState::Purchasing;
    std::string PurchaseToken;
    std::string Signature;
    std::string OriginalJson;
};

// One store product's details; the price is the store's own text, with its
// currency sign.
struct SkuDetails {
    SkuDetails() = default;
    explicit SkuDetails(const BillingProductRecord& r)
        : Sku(r.productId),
          Type(r.type),
          Price(r.price),
          Title(r.title),
          Description(r.description),
          CurrencyCode(r.currencyCode),
          PriceAmountMicros(r.priceAmountMicros) {}

    std::string ItemType;
    std::string Sku;
    std::string Type;
    std::string Price;
    std::string Title;
    std::string Description;
    std::string CurrencyCode;
    std::int64_t PriceAmountMicros = 0;
};

}  // namespace mavrel

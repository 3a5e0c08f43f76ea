#pragma once

#include "device/Billing.h"

#include <string>

namespace mavrel {

class PurchaseController;

// The platform adapter between the purchase controller and the store's
// billing; the base does nothing.
class GeneralEvents {
public:
    virtual ~GeneralEvents() = default;

    virtual void consumeProduct(const std::string& /*sku*/) {}
    virtual void registerEvents() {}
    virtual void unRegisterEvents() {}
    virtual void init(const std::string& /*publicKey*/) {}
};

// The adapter for the iPhone store: nothing makes it.
class IPhoneEventsSubscription final : public GeneralEvents {};

// The store adapter: forwards the controller's requests to the billing
// service and turns the store's answers into calls on the controller.
class AndroidEventsSubscription final : public GeneralEvents, public BillingListener {
public:
    explicit AndroidEventsSubscription(PurchaseController& controller)
        : purchaseController(controller) {}
    ~AndroidEventsSubscription() override { unRegisterEvents(); }

    void consumeProduct(const std::string& sku) override;
    void registerEvents() override;
    void unRegisterEvents() override;
    void init(const std::string& publicKey) override;
    void queryInventory();

    void billingSupportedEvent() override;
    void billingNotSupportedEvent(const std::string& error) override;
    void queryInventorySucceededEvent(const std::vector<BillingPurchaseRecord>& purchases,
                                      const std::vector<BillingProductRecord>& skus) override;
    void queryInventoryFailedEvent(const std::string& error) override;
    void purchaseSucceededEvent(const BillingPurchaseRecord& purchase) override;
    void purchaseFailedEvent(const std::string& error, int response) override;
    void consumePurchaseSucceededEvent(const BillingPurchaseRecord& purchase) override;
    void consumePurchaseFailedEvent(const std::string& /*error*/) override {}
    // Registered with nothing.
    void purchaseCompleteAwaitingVerificationEvent(const std::string& /*purchaseData*/,
                                                   const std::string& /*signature*/) {}

    PurchaseController& purchaseController;
    const int BILLING_RESPONSE_RESULT_ITEM_ALREADY_OWNED = BillingService::kItemAlreadyOwned;

private:
    bool registered_ = false;
};

}  // namespace mavrel

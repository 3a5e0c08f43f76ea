/*
 * Passes the purchase controller's requests to the billing service and the service's answers back
 * to the controller. Answers arrive through the listener that registerEvents adds, and billing
 * records are converted to the controller's own types on the way. A report that billing is
 * supported starts an inventory query by itself.
 */
#include "platform/GeneralEvents.h"

#include "platform/Inventory.h"
#include "platform/PurchaseController.h"

namespace mavrel {

void AndroidEventsSubscription::consumeProduct(const std::string& sku) {
    BillingService::getInstance().consumeProduct(sku);
}

// The flag makes repeated calls harmless: the listener is added once and removed once, and the
// destructor can call unRegisterEvents whether or not it was registered.
void AndroidEventsSubscription::registerEvents() {
    if (!registered_)
        BillingService::getInstance().registerListener(this);
    registered_ = true;
}

void AndroidEventsSubscription::unRegisterEvents() {
    if (registered_)
        BillingService::getInstance().unregisterListener(this);
    registered_ = false;
}

void AndroidEventsSubscription::init(const std::string& publicKey) {
    BillingService::getInstance().init(publicKey);
}

void AndroidEventsSubscription::queryInventory() {
    // The product list is read from the controller at each query, so a later change to SKU counts
    // from the next query on.
    BillingService::getInstance().queryInventory(purchaseController.SKU);
}

void AndroidEventsSubscription::billingSupportedEvent() {
    queryInventory();
    purchaseController.IsBillingSupported = true;
}

void AndroidEventsSubscription::billingNotSupportedEvent(const std::string&) {
    purchaseController.IsBillingSupported = false;
}

void AndroidEventsSubscription::queryInventorySucceededEvent(
    const std::vector<BillingPurchaseRecord>& purchases,
    const std::vector<BillingProductRecord>& skus) {
    std::vector<Purchase> owned(purchases.begin(), purchases.end());
    std::vector<SkuDetails> details(skus.begin(), skus.end());
    purchaseController.queryInventorySucceededEvent(Inventory(owned, details));
}

void AndroidEventsSubscription::queryInventoryFailedEvent(const std::string& error) {
    purchaseController.queryInventoryFailedEvent(error);
}

void AndroidEventsSubscription::purchaseSucceededEvent(const BillingPurchaseRecord& purchase) {
    purchaseController.purchaseSucceededEvent(Purchase(purchase));
}

void AndroidEventsSubscription::purchaseFailedEvent(const std::string& error, int response) {
    // Owned already: the next inventory brings the owned purchase's receipt.
    if (response == BILLING_RESPONSE_RESULT_ITEM_ALREADY_OWNED)
        queryInventory();
    purchaseController.purchaseFailedEvent(error, response);
}

void AndroidEventsSubscription::consumePurchaseSucceededEvent(
    const BillingPurchaseRecord& purchase) {
    purchaseController.consumePurchaseSucceededEvent(Purchase(purchase));
}

}  // namespace mavrel

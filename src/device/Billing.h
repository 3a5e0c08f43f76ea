#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// A purchase as the store's billing reports it. The purchase data
// (`originalJson`) and its signature travel unchanged to the game server.
struct BillingPurchaseRecord {
    std::string packageName;
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string itemType;
    std::int64_t purchaseTime = 0;
    // 0 purchased, 1 cancelled, 2 refunded.
    int purchaseState = 0;
    std::string purchaseToken;
    std::string signature;
    std::string originalJson;
};

// A store product's details.
struct BillingProductRecord {
    std::string productId;
    std::string type;
    std::string price;
    std::string title;
    std::string description;
    std::string currencyCode;
    std::int64_t priceAmountMicros = 0;
};

// The store's answers, one method per result event.
class BillingListener {
public:
    virtual ~BillingListener() = default;

    virtual void billingSupportedEvent() = 0;
    virtual void billingNotSupportedEvent(const std::string& error) = 0;
    virtual void queryInventorySucceededEvent(const std::vector<BillingPurchaseRecord>& purchases,
                                              const std::vector<BillingProductRecord>& skus) = 0;
    virtual void queryInventoryFailedEvent(const std::string& error) = 0;
    virtual void purchaseSucceededEvent(const BillingPurchaseRecord& purchase) = 0;
    virtual void purchaseFailedEvent(const std::string& error, int response) = 0;
    virtual void consumePurchaseSucceededEvent(const BillingPurchaseRecord& purchase) = 0;
    virtual void consumePurchaseFailedEvent(const std::string& error) = 0;
};

// The store's billing: four requests, answered later through the registered
// listeners. The desktop store is used unless another is installed; tests
// install a fake. Main thread.
class BillingService {
public:
    // The store's response code for a product that is owned already.
    static constexpr int kItemAlreadyOwned = 7;

    virtual ~BillingService() = default;

    virtual void init(const std::string& publicKey) = 0;
    virtual void queryInventory(const std::vector<std::string>& skus) = 0;
    virtual void purchaseProduct(const std::string& sku) = 0;
    virtual void consumeProduct(const std::string& sku) = 0;
    virtual void registerListener(BillingListener* listener) = 0;
    virtual void unregisterListener(BillingListener* listener) = 0;

    static BillingService& getInstance();
    // Install(nullptr) restores the desktop store; the installed object must
    // outlive its installation.
    static void Install(BillingService* service);
};

// A local test store: the products and owned purchases scripted into it.
// Buying a product it offers makes an owned purchase (a second one fails as
// already owned); consuming removes it. Its answers go through the main
// thread's queue, as a real store's arrive later; those still queued when the
// store goes are dropped. No key means no billing. Its purchases carry the
// desktop stand-in signature under the key it was set up with
// (DesktopStoreSignature), which only our test server accepts.
class DesktopBilling final : public BillingService {
public:
    void init(const std::string& publicKey) override;
    void queryInventory(const std::vector<std::string>& skus) override;
    void purchaseProduct(const std::string& sku) override;
    void consumeProduct(const std::string& sku) override;
    void registerListener(BillingListener* listener) override;
    void unregisterListener(BillingListener* listener) override;

    void AddProduct(BillingProductRecord product);
    void AddOwned(BillingPurchaseRecord purchase);
    // From now on every product the game asks about and nothing scripted
    // names is offered too, at the stand-in price kTestPrice: the program's
    // store on a desktop, where no real store says what the game sells.
    void OfferEveryAskedProduct();

    // The price text of an unscripted product: plainly no real price, and
    // what the desktop store charges.
    static constexpr std::string_view kTestPrice = "Free";
    // ISO 4217's code for testing.
    static constexpr std::string_view kTestCurrency = "XTS";

private:
    template <class F>
    void Answer(F call);
    BillingPurchaseRecord MakePurchase(const std::string& sku);

    // Queued answers hold it weakly: an answer that runs after the store
    // went does nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool supported_ = false;
    bool offerEveryAsked_ = false;
    std::string key_;
    std::vector<BillingListener*> listeners_;
    std::map<std::string, BillingProductRecord> products_;
    std::map<std::string, BillingPurchaseRecord> owned_;
    int orders_ = 0;
};

}  // namespace mavrel

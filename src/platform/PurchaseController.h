#pragma once

#include "app/PlatformServices.h"
#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "platform/GeneralEvents.h"
#include "platform/Inventory.h"
#include "protocol/meta/InAppProductStruct.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Connects the game's catalogue to the store's billing and the game server.
// It turns the catalogue into the store's product ids, sets billing up with
// the configured store public key, keeps the latest inventory for the store
// screens, sends the receipt of one owned purchase at a time to the server
// and has it consumed once the server accepted it (the controller calls
// consumeProduct); the consumption's answer sends the next owned receipt.
// A component of the billing object (tag "InAPPBilling"); while it lives it
// is the controller's Purchases and the shell's store. Main thread.
class PurchaseController : public engine::Component, public Purchases, public BillingStore {
public:
    static constexpr std::string_view kTag = "InAPPBilling";

    // Where a receipt goes: the controller's request to the game server
    // unless a test sets another.
    using ReceiptSender = std::function<void(
        const std::string& productId, const std::string& receipt, const std::string& signature)>;

    PurchaseController();
    ~PurchaseController() override;

    // Rebuilds the product ids from the catalogue, one product a frame, then
    // sets billing up.
    void MapAndInitializeStore(std::shared_ptr<const InAppProductStruct> catalogue);
    // The same with the controller's current catalogue (nothing without
    // one): the shell's call when a catalogue with gem packs arrives.
    void MapAndInitializeStore() override;
    void InitializeStore();
    // The store's purchase of that product; a failure of the store's call is
    // dropped.
    void PurchaseProduct(const std::string& skuName) override;
    // Only once an inventory arrived.
    void consumeProduct(const std::string& sku) override;
    void clearList();
    void unRegisterAllEvents() {}

    // The adapter's calls.
    void queryInventorySucceededEvent(Inventory inventory);
    void queryInventoryFailedEvent(const std::string& /*error*/) {}
    void purchaseSucceededEvent(const Purchase& purchase);
    void purchaseSucceededEventHelper(const std::string& sku, const std::string& originalJson,
                                      const std::string& signature);
    void purchaseFailedEvent(const std::string& /*error*/, int /*response*/) {}
    void consumePurchaseSucceededEvent(const Purchase& purchase);

    // Whether the product is one of the catalogue's store products.
    bool IsOffered(const std::string& sku) const;
    // The latest inventory; none until the first query succeeds.
    const std::optional<Inventory>& InAppInventory() const { return inventory_; }
    // Product id to the catalogue's amount text; the first amount stays.
    const std::map<std::string, std::string>& SKU_id_value_map() const { return skuValues_; }
    void SetReceiptSender(ReceiptSender sender) { sender_ = std::move(sender); }

    std::vector<std::string> SKU;
    bool IsBillingSupported = false;
    std::unique_ptr<AndroidEventsSubscription> generalEvents;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine OnProductsReceived(std::shared_ptr<const InAppProductStruct> catalogue);
    // The receipt of the first product id with an owned purchase.
    void SendFirstOwnedPurchase();

    std::optional<Inventory> inventory_;
    std::map<std::string, std::string> skuValues_;
    ReceiptSender sender_;
};

}  // namespace mavrel

#include "platform/PurchaseController.h"

#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "device/Config.h"
#include "device/Log.h"

#include <algorithm>
#include <exception>

namespace mavrel {

PurchaseController::PurchaseController()
    : sender_([](const std::string& productId, const std::string& receipt,
                 const std::string& signature) {
          if (MainApp::m_mainApp != nullptr)
              MainApp::m_mainApp->SendPaymentReceiptToServer(productId, receipt, signature);
      }) {}

PurchaseController::~PurchaseController() {
    if (Seam<Purchases>::Instance() == this)
        Seam<Purchases>::Register(nullptr);
}

void PurchaseController::OnCreate() {
    Seam<Purchases>::Register(this);
}

void PurchaseController::OnEnable() {
    generalEvents = std::make_unique<AndroidEventsSubscription>(*this);
    generalEvents->registerEvents();
}

void PurchaseController::OnDisable() {
    if (generalEvents)
        generalEvents->unRegisterEvents();
}

void PurchaseController::OnDestroy() {
    if (Seam<Purchases>::Instance() == this)
        Seam<Purchases>::Register(nullptr);
}

void PurchaseController::MapAndInitializeStore(
    std::shared_ptr<const InAppProductStruct> catalogue) {
    if (catalogue)
        StartRoutine(OnProductsReceived(std::move(catalogue)), "OnProductsReceived");
}

void PurchaseController::MapAndInitializeStore() {
    auto* app = MainApp::m_mainApp;
    if (app != nullptr && app->Products())
        MapAndInitializeStore(std::make_shared<const InAppProductStruct>(*app->Products()));
}

engine::Routine PurchaseController::OnProductsReceived(
    std::shared_ptr<const InAppProductStruct> catalogue) {
    clearList();
    for (const auto& gem : catalogue->inappGemsProductInfo) {
        SKU.push_back(gem.getProductId());
        skuValues_.try_emplace(gem.getProductId(), gem.getChipValue());
        co_await engine::EndOfFrame();
    }
    // A promotion carries no amount.
    for (const auto& promo : catalogue->promoInfo) {
        SKU.push_back(promo.getProductId());
        skuValues_.try_emplace(promo.getProductId(), "");
        co_await engine::EndOfFrame();
    }
    InitializeStore();
}

void PurchaseController::InitializeStore() {
    if (generalEvents)
        generalEvents->init(Config::Current().storePublicKey);
}

void PurchaseController::PurchaseProduct(const std::string& skuName) {
    try {
        BillingService::getInstance().purchaseProduct(skuName);
    } catch (const std::exception& e) {
        Log::Errorf("purchase of {} not started: {}", skuName, e.what());
    }
}

void PurchaseController::consumeProduct(const std::string& sku) {
    if (inventory_ && generalEvents)
        generalEvents->consumeProduct(sku);
}

void PurchaseController::clearList() {
    SKU.clear();
    skuValues_.clear();
}

void PurchaseController::SendFirstOwnedPurchase() {
    for (const auto& sku : SKU) {
        if (const Purchase* owned = inventory_->GetPurchase(sku)) {
            // A copy: sending may lead back here and change the inventory.
            const Purchase purchase = *owned;
            purchaseSucceededEvent(purchase);
            return;
        }
    }
}

void PurchaseController::queryInventorySucceededEvent(Inventory inventory) {
    inventory_ = std::move(inventory);
    SendFirstOwnedPurchase();
    if (auto* shell = Seam<Shell>::Instance())
        shell->FireInventoryReceived();
}

void PurchaseController::purchaseSucceededEvent(const Purchase& purchase) {
    purchaseSucceededEventHelper(purchase.Sku, purchase.OriginalJson, purchase.Signature);
}

void PurchaseController::purchaseSucceededEventHelper(const std::string& sku,
                                                      const std::string& originalJson,
                                                      const std::string& signature) {
    if (sender_)
        sender_(sku, originalJson, signature);
}

void PurchaseController::consumePurchaseSucceededEvent(const Purchase& purchase) {
    if (!inventory_)
        return;
    inventory_->ErasePurchase(purchase.Sku);
    SendFirstOwnedPurchase();
}

bool PurchaseController::IsOffered(const std::string& sku) const {
    return !sku.empty() && std::find(SKU.begin(), SKU.end(), sku) != SKU.end();
}

}  // namespace mavrel

#include "ui/meta/StoreShared.h"

#include "app/MainApp.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "platform/PurchaseController.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ChestOffers.h"

#include <utility>
#include <vector>

namespace mavrel::store {

InAppProductStruct* Catalogue() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr || !app->Products())
        return nullptr;
    // The screens keep the catalogue in step with the purchases they see
    // (prices bought, an offer timed out); the record itself is not const.
    return &const_cast<std::optional<InAppProductStruct>&>(app->Products()).value();
}

PurchaseController* Billing() {
    auto* object = engine::Engine::Current().FindWithTag(PurchaseController::kTag);
    return object != nullptr ? object->GetComponent<PurchaseController>() : nullptr;
}

const Inventory* StoreInventory() {
    auto* billing = Billing();
    if (billing == nullptr || !billing->InAppInventory())
        return nullptr;
    return &*billing->InAppInventory();
}

bool PurchaseProduct(const std::string& sku) {
    auto* billing = Billing();
    if (billing == nullptr || !billing->IsOffered(sku)) {
        Log::Error("store: a purchase of a product outside the current catalogue is refused");
        return false;
    }
    billing->PurchaseProduct(sku);
    return true;
}

bool RevealStoreChest(const OpenChestTaskData& result) {
    if (result.slotType != ESlotType::eSlotTypeInapp &&
        result.slotType != ESlotType::eSlotTypeOffer)
        return false;
    auto* host = SubScreenPopUps::Instance();
    if (host == nullptr)
        return false;
    std::vector<std::pair<std::string, std::string>> cards;
    for (const auto& card : result.charactor)
        cards.emplace_back(card.cardId, card.cardCount);
    EChestType type = result.chestBoxType;
    if (type == EChestType::eChestTypeNone) {
        auto* dialog = host->chestInfoScript.Get();
        type = dialog != nullptr ? dialog->chestTypeToPurchase : EChestType::eChestTypeNone;
    }
    host->OpenChest(result.coingained, result.gemsGained, cards, type, result.newCharId);
    return true;
}

}  // namespace mavrel::store

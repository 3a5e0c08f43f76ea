/*
 * Gives the store panels one way to reach the catalogue, the billing controller and its inventory,
 * and to start a purchase or show a bought chest. The lookups are made anew at each call and give
 * nullptr when something on the way is absent, so callers must test the result. The picture
 * functions instead fall back to a named sprite without a texture, and the grey-scale material is
 * made on demand and kept in the engine's resources.
 */
#include "ui/meta/StoreShared.h"

#include "app/MainApp.h"
#include "app/shell/MainApplication.h"
#include "core/utils/Util.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "platform/PurchaseController.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ChestOffers.h"

#include <array>
#include <utility>
#include <vector>

namespace mavrel::store {

// The pointer leads into the app's own record: changes through it are seen by every panel, and it
// is valid only while that record holds its value. Fetch it again instead of keeping it.
InAppProductStruct* Catalogue() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr || !app->Products())
        return nullptr;
    // The screens keep the catalogue in step with the purchases they see
    // (prices bought, an offer timed out); the record itself is not const.
    return &const_cast<std::optional<InAppProductStruct>&>(app->Products()).value();
}

PurchaseController* Billing() {
    // Found by tag, then by component; an object with the tag but without the controller also
    // gives nullptr.
    auto* object = engine::Engine::Current().FindWithTag(PurchaseController::kTag);
    return object != nullptr ? object->GetComponent<PurchaseController>() : nullptr;
}

const Inventory* StoreInventory() {
    auto* billing = Billing();
    if (billing == nullptr || !billing->InAppInventory())
        return nullptr;
    return &*billing->InAppInventory();
}

// True means that the request was handed to the controller, not that the purchase succeeded. A
// missing controller is refused and logged like an unknown product.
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
    // A result that names no chest type takes the one last set in the chest dialog for purchase;
    // without a dialog it stays eChestTypeNone.
    if (type == EChestType::eChestTypeNone) {
        auto* dialog = host->chestInfoScript.Get();
        type = dialog != nullptr ? dialog->chestTypeToPurchase : EChestType::eChestTypeNone;
    }
    host->OpenChest(result.coingained, result.gemsGained, cards, type, result.newCharId);
    return true;
}

std::shared_ptr<engine::Sprite> Picture(std::string_view name) {
    if (auto sprite = engine::Engine::Current().GetResources().GetSprite(name))
        return sprite;
    // The substitute is not added to the resources, so a later call still finds the real picture
    // once it is loaded.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::string(name);
    return sprite;
}

std::shared_ptr<engine::Sprite> ChestPicture(EChestType type, std::string_view state) {
    if (auto sprite = Util::getchestBoxImg(static_cast<int>(type), state))
        return sprite;
    // The same names as the chest pictures of the content bundles.
    static constexpr std::array<std::string_view, 9> kNames{
        "magicalbox", "woodenbox",       "crownbox",     "silverbox", "goldbox",
        "magicalbox", "supermagicalbox", "legendarybox", "offerbox"};
    // The type's number picks the name: 4 with the state "open" gives "chestbox/goldboxopen".
    // Numbers from 9 up take the first name, and so do negative ones, which turn into very large
    // values in the unsigned cast. The order of the names must therefore follow the enum.
    const auto index = static_cast<std::size_t>(type);
    const std::string_view name = index < kNames.size() ? kNames[index] : kNames[0];
    return Picture("chestbox/" + std::string(name) + std::string(state));
}

std::shared_ptr<engine::Material> GreyScaleMaterial(engine::Engine& engine) {
    auto& resources = engine.GetResources();
    if (auto material = resources.GetMaterial(MainApplication::kGreyScaleMaterial))
        return material;
    auto material = std::make_shared<engine::Material>();
    material->greyScale = true;
    // Registered under the shared name, so the next call finds it at the first lookup. Since the
    // screens share this material, a change to it shows wherever it is used.
    resources.AddMaterial(std::string(MainApplication::kGreyScaleMaterial), material);
    return resources.GetMaterial(MainApplication::kGreyScaleMaterial);
}

}  // namespace mavrel::store

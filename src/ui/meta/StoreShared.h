#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

class Inventory;
class PurchaseController;
struct InAppProductStruct;
struct OpenChestTaskData;

// What the store panels share: the controller's catalogue, the billing
// object's latest inventory, the store purchase, and the reveal of a chest
// bought in the store.
namespace store {

// The controller's current catalogue, or nullptr.
InAppProductStruct* Catalogue();
// The billing object's purchase controller, or nullptr.
PurchaseController* Billing();
// The latest inventory; nullptr before the first query succeeded.
const Inventory* StoreInventory();
// Starts the store's purchase of the product when it is one of the current
// catalogue's store products; false (and logged) otherwise.
bool PurchaseProduct(const std::string& sku);
// The reveal of a chest bought in the store or given by an offer; results
// of the chest row's own slots are not the store's. True when it opened.
bool RevealStoreChest(const OpenChestTaskData& result);

}  // namespace store
}  // namespace mavrel

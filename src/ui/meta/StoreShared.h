#pragma once

#include "records/EChestType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::engine {
class Engine;
struct Material;
struct Sprite;
}  // namespace mavrel::engine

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

// The pictures these screens show. A picture the client has no file for is
// a sprite with the picture's name and no texture, which the engine draws as
// its own placeholder; so every chest type and state, a coin, a gem and a
// full or filling XP bar look different even without the content bundles.
std::shared_ptr<engine::Sprite> Picture(std::string_view name);
// A chest's closed ("") or open ("open") picture ("chestbox/goldbox").
std::shared_ptr<engine::Sprite> ChestPicture(EChestType type, std::string_view state);
// The grey-scale material the screens put on what cannot be bought; made
// once (drawn in greys by the engine) when nothing provided it.
std::shared_ptr<engine::Material> GreyScaleMaterial(engine::Engine& engine);

inline constexpr std::string_view kCoinPicture = "coin";
inline constexpr std::string_view kGemPicture = "gem";
inline constexpr std::string_view kXpFullPicture = "xpbar_full";
inline constexpr std::string_view kXpNotFullPicture = "xpbar_notfull";

}  // namespace store
}  // namespace mavrel

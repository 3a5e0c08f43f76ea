/*
 * Fills the gems panel by joining two sources that arrive separately: the server's catalogue,
 * which gives the packs and the offer time, and the app store inventory, which gives the matching
 * details. A catalogue or inventory event, like the first start, goes through Initialize, whose
 * routine waits until gem packs exist and then rebuilds the offer line and the tiles. The tiles
 * are created from the template on each rebuild, and the heights of the scroll content and the
 * section are worked out last from the tiles that remain. The offer's time lives in the shared
 * catalogue, so the countdown writes its end back there for the next rebuild to read.
 */
#include "ui/meta/GemsInAppScript.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "device/Log.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "platform/Inventory.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/meta/CountdownLabels.h"
#include "ui/meta/InAppItemBehaviour.h"
#include "ui/meta/StoreShared.h"

namespace mavrel {

void GemsInAppScript::OnCreate() {
    instance_ = this;
    m_timerObj = &Object().AddComponent<DisplayDayTime>();
    m_timerObj->SetEnabled(false);
}

// The handlers capture this and are dropped in OnDisable, so a disabled panel does not rebuild
// itself. Enabling alone builds nothing; OnStart or one of the events does.
void GemsInAppScript::OnEnable() {
    instance_ = this;
    if (auto* app = MainApp::m_mainApp) {
        chestOpened_ =
            meta::Subscription::On(*app, app->OnOpenChestSuccess,
                                   [this](const OpenChestTaskData& r) { openChestInfo(r); });
        catalogue_ =
            meta::Subscription::On(*app, app->OnProductsReceived, [this] { Initialize(); });
    }
    if (auto* shell = MainApplication::mApp)
        inventory_ = meta::Subscription::On(*shell, shell->OnQueryInvertorySucceded,
                                            [this](MainApplication*) { Initialize(); });
}

void GemsInAppScript::OnStart() {
    isStartCalled = true;
    Initialize();
}

void GemsInAppScript::OnDisable() {
    chestOpened_.Reset();
    catalogue_.Reset();
    inventory_.Reset();
}

void GemsInAppScript::OnDestroy() {
    // Another panel may have become the instance since; only the current one clears the pointer.
    if (instance_ == this)
        instance_ = nullptr;
}

void GemsInAppScript::Initialize() {
    // Restarting under the same name keeps a single wait alive, however many events come in.
    StopRoutine("InappProductsReceiced");
    StartRoutine(InappProductsReceiced(), "InappProductsReceiced");
}

engine::Routine GemsInAppScript::InappProductsReceiced() {
    while (true) {
        auto* catalogue = store::Catalogue();
        // An empty gem list counts as not arrived yet, so the wait goes on, looking once a second.
        if (catalogue != nullptr && !catalogue->inappGemsProductInfo.empty())
            break;
        co_await engine::WaitSeconds(1);
    }
    InitializeStore();
}

void GemsInAppScript::InitializeStore() {
    setGemsInfo();
    if (auto* section = gems.Get())
        section->GetTransform().localPosition = {0, -50, 0};
}

// Tiles marked for destruction can still be among the children right after setGemsInfo clears the
// grid. Counting them would make ResizeLayout allow for both the old and the new rows.
std::vector<InAppItemBehaviour*> GemsInAppScript::Tiles() const {
    std::vector<InAppItemBehaviour*> tiles;
    if (auto* grid = parentGrid.Get())
        for (auto* child : grid->Object().Children())
            if (!child->IsDestroyPending())
                if (auto* tile = child->GetComponent<InAppItemBehaviour>())
                    tiles.push_back(tile);
    return tiles;
}

void GemsInAppScript::setGemsInfo() {
    auto* catalogue = store::Catalogue();
    if (catalogue == nullptr)
        return;
    // The offer line; a time that is no number shows no offer and the
    // tiles are built all the same.
    const auto offer = WholeNumber<std::int64_t>(catalogue->gemsTime);
    // The parent of the label is switched, so whatever else sits under it shows and hides with the
    // text.
    auto* line = GemsText.Get() ? GemsText->Object().Parent() : nullptr;
    if (offer && *offer > 0) {
        meta::SetText(GemsText, catalogue->gemsText + " : ");
        m_timerObj->timerLabel = gemsOfferTime;
        m_timerObj->StartTimer(static_cast<double>(*offer), [this] { TimeUP(); });
        if (line != nullptr)
            line->SetActive(true);
    } else {
        if (!catalogue->gemsTime.empty() && !offer)
            Log::Errorf("gems shop: the offer time {} is no number; no offer shown",
                        catalogue->gemsTime);
        if (line != nullptr)
            line->SetActive(false);
    }
    auto* grid = parentGrid.Get();
    // With no packs the tiles already in the grid stay and the layout is left alone.
    if (catalogue->inappGemsProductInfo.empty() || grid == nullptr)
        return;
    for (auto* child : grid->Object().Children())
        GetEngine().Destroy(*child);
    // Without an inventory the grid stays empty until the inventory event starts another build.
    if (const Inventory* inventory = store::StoreInventory(); inventory && gemsItemTemplate) {
        for (const InAppProductInfo& pack : catalogue->inappGemsProductInfo) {
            // The catalogue sets the order of the tiles; a pack whose id matches no store entry
            // gets none.
            for (const auto& [id, details] : inventory->_skuMap) {
                if (pack.getProductId() != details.Sku)
                    continue;
                // Tested before the tile is made, because setValues would refuse the pack and
                // leave a blank tile in the grid.
                if (!WholeNumber<std::int64_t>(pack.getProductValue())) {
                    Log::Errorf("gems shop: pack {} has no amount; it is left out",
                                pack.getProductId());
                    continue;
                }
                auto& tile = gemsItemTemplate(grid->Object());
                tile.setValues(details, pack);
                tile.GetTransform().localScale = engine::Vector3::One();
                tile.Object().SetActive(true);
            }
        }
    }
    ResizeLayout();
}

// Rounds up: 7 tiles in 3 columns give 2 full rows and 1 more, 3 in all, while 6 tiles give 2. A
// column count of zero or less is taken as 1, which avoids dividing by zero.
int GemsInAppScript::getRowCount(int elementCount, const engine::GridLayout& grid) {
    if (elementCount <= 0)
        return 0;
    const int columns = grid.columns > 0 ? grid.columns : 1;
    return elementCount / columns + (elementCount % columns != 0 ? 1 : 0);
}

void GemsInAppScript::ResizeLayout() {
    auto* grid = parentGrid.Get();
    if (grid == nullptr)
        return;
    const int rows = getRowCount(static_cast<int>(Tiles().size()), *grid);
    const float height = static_cast<float>(rows) * (grid->spacing.y + grid->cellSize.y) + 200.0f;
    if (auto* content = ScrollPanel.Get())
        content->GetTransform().rectSize.y = height;
    if (auto* section = gems.Get())
        section->GetTransform().rectSize.y = height;
}

void GemsInAppScript::openChestInfo(const OpenChestTaskData& result) {
    store::RevealStoreChest(result);
}

void GemsInAppScript::setTimesUp() {
    // The cast drops the fraction, so 0.4 seconds left is stored as "0", which setGemsInfo reads
    // as no offer.
    if (auto* catalogue = store::Catalogue())
        catalogue->gemsTime = std::to_string(static_cast<long long>(m_timerObj->getTime()));
}

void GemsInAppScript::purchaseProduct(const std::string& sku) {
    store::PurchaseProduct(sku);
}

}  // namespace mavrel

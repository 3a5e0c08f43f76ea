#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/meta/MetaWidgets.h"

#include <functional>

namespace mavrel::engine {
class GridLayout;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class DisplayDayTime;
class InAppItemBehaviour;
struct OpenChestTaskData;

// The gems shop, the leftmost lobby panel: one tile per gem pack that is in
// the game server's catalogue and known to the app store, with the store's
// price text, and an optional timed offer line. A tap starts the store
// purchase; the receipt road is the purchase controller's. It also reveals
// chests bought in the store. Main thread only.
class GemsInAppScript : public engine::Component {
public:
    static GemsInAppScript* Instance() { return instance_; }

    engine::Ref<engine::GameObject> ScrollPanel;
    engine::Ref<engine::GridLayout> parentGrid;
    engine::Ref<engine::GameObject> gems;
    engine::Ref<engine::Label> GemsText;
    engine::Ref<engine::Label> gemsOfferTime;
    // Makes one tile under the grid (the tile template).
    std::function<InAppItemBehaviour&(engine::GameObject& grid)> gemsItemTemplate;
    bool isStartCalled = false;
    DisplayDayTime* m_timerObj = nullptr;

    void Initialize();
    void InitializeStore();
    void setGemsInfo();
    void ResizeLayout();
    static int getRowCount(int elementCount, const engine::GridLayout& grid);
    void openChestInfo(const OpenChestTaskData& result);
    void TimeUP() { setTimesUp(); }
    void setTimesUp();
    void purchaseProduct(const std::string& sku);
    // The tiles in grid order.
    std::vector<InAppItemBehaviour*> Tiles() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine InappProductsReceiced();

    static inline GemsInAppScript* instance_ = nullptr;
    meta::Subscription chestOpened_;
    meta::Subscription catalogue_;
    meta::Subscription inventory_;
};

}  // namespace mavrel

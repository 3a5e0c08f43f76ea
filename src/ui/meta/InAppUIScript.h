#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/MainMenuPanels.h"
#include "ui/meta/MetaWidgets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
class Label;
class ScrollView;
}  // namespace mavrel::engine

namespace mavrel {

class CharacterInappItem;
class ChestInappItem;
class DisplayDayTime;
class InAppItemBehaviour;
class PromotionItems;
struct OpenChestTaskData;

// The card shop, the second lobby panel: one scroll content built from the
// game server's catalogue with, top to bottom, the character offers, the
// timed promotion block, the treasure chests and the free row (video and
// offer-wall buttons). The content scrolls up and down in the shop's own
// view. It is also the entry of every store purchase, opens the offer
// dialogs through the popup host, reveals chests bought in the store and
// marks promotions bought. Main thread only.
class InAppUIScript : public engine::Component, public ShopSectionScroller {
public:
    static InAppUIScript* Instance() { return instance_; }
    static constexpr float kGap = 30;
    // How long a scroll to a section takes, in seconds.
    static constexpr double kScrollTime = 0.3;
    static constexpr const char* kUnavailable = "This feature is not available for this version";

    engine::Ref<engine::GameObject> ScrollPanel;
    // The view the content scrolls in.
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> promotion;
    engine::Ref<engine::GameObject> thresureChest;
    engine::Ref<engine::GameObject> freeChips;
    std::vector<engine::Ref<CharacterInappItem>> characterInappItemScript;
    std::vector<engine::Ref<ChestInappItem>> chestInappItemScript;
    std::vector<engine::Ref<InAppItemBehaviour>> coinsInappItemScript;
    std::vector<engine::Ref<PromotionItems>> promoItem;
    engine::Ref<engine::Label> videoGemsText;
    engine::Ref<engine::Label> promoName;
    engine::Ref<engine::Label> offerText;
    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::Image> tapjoyBtn;
    engine::Ref<engine::Image> videoAdBtn;

    float contentHeight = 0;
    bool isStartCalled = false;
    bool isInitialized = false;
    std::vector<engine::Image*> subImgs;
    DisplayDayTime* m_timerObj = nullptr;

    // The store purchase of one product of the current catalogue; it does
    // not need the panel.
    static void purchaseProduct(const std::string& skuStr);
    // Every character tile of that id shows its next price, or all bought.
    static void updateCharacterPrice(const std::string& charId, std::int64_t newPrice,
                                     bool isAllXpConsumed);

    void Initialize();
    void InitializeStore();
    // Scrolls the content so that its local height `y` (from its top) is at
    // the view's top, as far as the content reaches.
    void SetPanelPos(float y) override;
    void setScrollTween(float y);
    // How far down the content is scrolled: its local height at the view's top.
    float ScrolledDown() const;
    void OnCharacterClicked(CharacterInappItem& tile);
    void OnChestClicked(ChestInappItem& tile);
    void OnVideoAdBtnClick();
    void OnTapJoyBtnClick();
    static void setShader(engine::Image& image, bool isActive);
    void openChestInfo(const OpenChestTaskData& result);
    void buyOfferInfo(const std::string& productId);
    void TimeUP() { setTimesUp(); }
    void setTimesUp();
    void setCoinInfo();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine InappProductsReceiced();
    engine::Routine ScrollLater(float y);
    engine::Routine ScrollTo(float y);
    void setCharacterInfo();
    void setPromotion();
    void setChestInfo();
    void setVideoAndTapjoy();
    void resetAnchorAfterTimesUp();
    static float Height(const engine::Ref<engine::GameObject>& section);
    // The content's new height, with each shown section at its anchored top.
    void ArrangeContent();
    float ScrollRoom() const;

    // Where the sections placed by the build begin, down from the content's
    // top; the others follow the characters.
    float chestTop_ = 0;
    float freeTop_ = 0;
    static inline InAppUIScript* instance_ = nullptr;
    meta::Subscription chestOpened_;
    meta::Subscription offerBought_;
    meta::Subscription catalogue_;
    meta::Subscription inventory_;
};

}  // namespace mavrel

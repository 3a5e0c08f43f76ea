/*
 * Builds the card shop as a column of sections: characters, a timed promotion, chests and free
 * rewards. Unlike a panel that creates its tiles, it fills fixed slots from the shared catalogue,
 * once those tiles have started. Each section's setter adds its height to contentHeight as it
 * goes, and ArrangeContent then turns the recorded tops into positions, so the setters must run in
 * screen order and from a height of zero. A new catalogue resets that state and builds again, and
 * the end of the promotion takes its share of the height back out. The rest handles scrolling to a
 * section and taps on the tiles.
 */
#include "ui/meta/InAppUIScript.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "core/characters/CharacterUIManager.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/Inventory.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/CharacterOffers.h"
#include "ui/meta/ChestOffers.h"
#include "ui/meta/CountdownLabels.h"
#include "ui/meta/InAppItemBehaviour.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/StoreShared.h"

#include <algorithm>

namespace mavrel {

void InAppUIScript::purchaseProduct(const std::string& skuStr) {
    store::PurchaseProduct(skuStr);
}

// Works on the current instance, so it does nothing while no shop exists. When all XP is consumed
// newPrice is ignored and the tile is marked as finished instead.
void InAppUIScript::updateCharacterPrice(const std::string& charId, std::int64_t newPrice,
                                         bool isAllXpConsumed) {
    auto* shop = instance_;
    if (shop == nullptr)
        return;
    for (auto& ref : shop->characterInappItemScript) {
        auto* tile = ref.Get();
        if (tile == nullptr || tile->getCharacterId() != charId)
            continue;
        if (isAllXpConsumed)
            tile->setAllXpGained();
        else
            tile->setCurrentPrice(newPrice);
    }
}

void InAppUIScript::OnCreate() {
    instance_ = this;
    m_timerObj = &Object().AddComponent<DisplayDayTime>();
    m_timerObj->SetEnabled(false);
}

void InAppUIScript::OnEnable() {
    instance_ = this;
    if (auto* app = MainApp::m_mainApp) {
        chestOpened_ =
            meta::Subscription::On(*app, app->OnOpenChestSuccess,
                                   [this](const OpenChestTaskData& r) { openChestInfo(r); });
        offerBought_ = meta::Subscription::On(*app, app->OnOfferBuyReceive,
                                              [this](const std::string& id) { buyOfferInfo(id); });
        // The flag and the height are reset together: the flag lets Initialize run again, and the
        // setters only add to contentHeight. Without the reset a column of 1500 would grow to 3000
        // on the second build.
        catalogue_ = meta::Subscription::On(*app, app->OnProductsReceived, [this] {
            isInitialized = false;
            contentHeight = 0;
            Initialize();
        });
    }
    if (auto* shell = MainApplication::mApp)
        inventory_ = meta::Subscription::On(*shell, shell->OnQueryInvertorySucceded,
                                            [this](MainApplication*) { Initialize(); });
    // On the first enable this returns at once, since isStartCalled is still false, and OnStart
    // makes the real call. On later enables it builds a shop that is not built yet.
    Initialize();
}

void InAppUIScript::OnStart() {
    isStartCalled = true;
    Initialize();
}

void InAppUIScript::OnDisable() {
    chestOpened_.Reset();
    offerBought_.Reset();
    catalogue_.Reset();
    inventory_.Reset();
}

void InAppUIScript::OnDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

// Once built, the shop stays as it is until a new catalogue clears isInitialized; a second pass
// over the setters would add every height again.
void InAppUIScript::Initialize() {
    if (!isStartCalled || isInitialized)
        return;
    StopRoutine("InappProductsReceiced");
    StartRoutine(InappProductsReceiced(), "InappProductsReceiced");
}

// Waits a frame at a time until the chest and character tiles have started, so that they are
// filled after their own start has run. Empty slots are not waited for.
engine::Routine InAppUIScript::InappProductsReceiced() {
    auto allStarted = [](const auto& tiles) {
        for (const auto& ref : tiles)
            if (auto* tile = ref.Get(); tile && !tile->isStartCalled)
                return false;
        return true;
    };
    while (!allStarted(chestInappItemScript))
        co_await engine::EndOfFrame();
    while (!allStarted(characterInappItemScript))
        co_await engine::EndOfFrame();
    // Built for the catalogue there is; without one the next catalogue
    // builds it.
    if (store::Catalogue() == nullptr)
        co_return;
    InitializeStore();
    isInitialized = true;
}

float InAppUIScript::Height(const engine::Ref<engine::GameObject>& section) {
    auto* s = section.Get();
    return s != nullptr ? s->GetTransform().rectSize.y : 0.0f;
}

void InAppUIScript::ArrangeContent() {
    auto* content = ScrollPanel.Get();
    if (content == nullptr)
        return;
    // The content must have its full height before the sections are placed, as their positions are
    // counted from its centre.
    content->GetTransform().rectSize.y = contentHeight;
    if (auto* view = scrollView.Get())
        view->SetContentSize({view->viewportSize.x, contentHeight});
    // The screens place a child by its centre, from the centre of its
    // parent: each section's top, counted down from the content's top,
    // becomes that.
    const auto place = [this](const engine::Ref<engine::GameObject>& section, float top) {
        // With a content height of 1000, a section 200 high whose top is at 300 gets 500 - 300 -
        // 100 = 100, so its centre lies 100 above the middle.
        if (auto* s = section.Get())
            s->GetTransform().localPosition = {0, contentHeight / 2 - top - Height(section) / 2, 0};
    };
    place(character, 0);
    // The promotion directly follows the characters, so its top needs no field. The tops of the
    // two sections below depend on whether it is shown and are recorded during the build.
    place(promotion, Height(character) + kGap);
    place(thresureChest, chestTop_);
    place(freeChips, freeTop_);
}

// The order is the order on screen: each setter takes contentHeight as it finds it for its own top
// and then adds to it. Arranging comes last, when the total is known.
void InAppUIScript::InitializeStore() {
    setCharacterInfo();
    setPromotion();
    setChestInfo();
    setVideoAndTapjoy();
    ArrangeContent();
}

namespace {

// The character's face; without one from the content, the face the engine
// draws for that character.
std::shared_ptr<engine::Sprite> FaceOf(const CharacterUIManager* characters, int id) {
    auto face = characters != nullptr ? characters->GetCharacterImage(id) : nullptr;
    return face ? face : store::Picture("character/" + std::to_string(id));
}

}  // namespace

// Entries and slots are paired by position, and an empty slot still uses up its entry. Entries
// beyond the last slot are not shown, and slots beyond the last entry are left untouched.
void InAppUIScript::setCharacterInfo() {
    auto* catalogue = store::Catalogue();
    auto* characters = CharacterUIManager::Find();
    if (catalogue != nullptr) {
        std::size_t i = 0;
        for (auto& entry : catalogue->inAppCharacterInfo) {
            if (i >= characterInappItemScript.size())
                break;
            auto* tile = characterInappItemScript[i].Get();
            ++i;
            if (tile == nullptr)
                continue;
            // An id that is no number becomes 0 for the XP and face lookups; the tile itself keeps
            // the id text.
            const int id =
                static_cast<int>(WholeNumber<std::int64_t>(entry.getProductId()).value_or(0));
            tile->setPriceList(entry.getXpAvailableProgression());
            tile->setCharacterInfo(entry.getProductImgUrl(), entry.getProductId(),
                                   entry.getProductName(),
                                   characters ? characters->GetCharacterCurrentXP(id) : 0,
                                   characters ? characters->GetCharacterTargetXP(id) : 0,
                                   entry.getProductValueLong(), FaceOf(characters, id));
        }
    }
    // The section's height counts even without a catalogue, since the section keeps its place.
    contentHeight += Height(character) + kGap;
}

void InAppUIScript::setPromotion() {
    auto* catalogue = store::Catalogue();
    if (catalogue == nullptr)
        return;
    // An offer time that is no number shows no promotion; the rest of the
    // shop is built all the same.
    const auto time = catalogue->offerTime.empty()
                          ? std::optional<std::int64_t>(0)
                          : WholeNumber<std::int64_t>(catalogue->offerTime);
    if (!time)
        Log::Errorf("card shop: the offer time {} is no number; no promotion shown",
                    catalogue->offerTime);
    const std::int64_t t = time.value_or(0);
    // A hidden promotion adds nothing to contentHeight, so the chests move up into its place.
    if (t <= 0 || !catalogue->promo) {
        meta::Show(promotion, false);
        return;
    }
    meta::SetText(promoName, catalogue->offerName);
    meta::SetText(offerText, catalogue->offerText + " : ");
    m_timerObj->timerLabel = timeText;
    m_timerObj->StartTimer(static_cast<double>(t), [this] { TimeUP(); });
    meta::Show(promotion, true);
    contentHeight += Height(promotion) + kGap;
    const Inventory* inventory = store::StoreInventory();
    std::size_t k = 0;
    for (const auto& entry : catalogue->promoInfo) {
        if (k >= promoItem.size())
            break;
        auto* tile = promoItem[k].Get();
        // Raised before setIndex, so tiles are numbered from 1: the first slot gets index 1, the
        // second 2.
        ++k;
        if (tile == nullptr)
            continue;
        tile->Object().SetActive(true);
        tile->setIndex(static_cast<int>(k));
        tile->setPromoImg(entry);
        // The picture comes from the catalogue; the store's details are added only for an entry
        // whose id equals a Sku in the inventory.
        if (inventory != nullptr)
            for (const auto& [sku, details] : inventory->_skuMap)
                if (details.Sku == entry.getProductId())
                    tile->setValues(details);
    }
}

void InAppUIScript::setChestInfo() {
    if (auto* catalogue = store::Catalogue()) {
        std::size_t i = 0;
        for (const auto& entry : catalogue->inAppChestInfo) {
            if (i >= chestInappItemScript.size())
                break;
            if (auto* tile = chestInappItemScript[i].Get())
                tile->setChestInfo(entry);
            ++i;
        }
    }
    // The top is taken before the section's own height is added; the other way round the chests
    // would sit a full section too low.
    chestTop_ = contentHeight;
    contentHeight += Height(thresureChest) + kGap;
}

// One source is enough to show the row, and the button of the other is then greyed. With neither,
// the row is hidden, takes no height and leaves freeTop_ as it was.
void InAppUIScript::setVideoAndTapjoy() {
    auto* catalogue = store::Catalogue();
    if (catalogue == nullptr || (!catalogue->tapJoy && !catalogue->videioAd)) {
        meta::Show(freeChips, false);
        return;
    }
    meta::Show(freeChips, true);
    meta::SetText(videoGemsText, catalogue->videoGems);
    if (auto* tapjoy = tapjoyBtn.Get())
        setShader(*tapjoy, catalogue->tapJoy);
    // Cleared first, so that no image pointers from an earlier build remain if the video button is
    // gone.
    subImgs.clear();
    if (auto* video = videoAdBtn.Get())
        subImgs = video->Object().GetComponentsInChildren<engine::Image>(true);
    for (auto* image : subImgs)
        setShader(*image, catalogue->videioAd);
    freeTop_ = contentHeight;
    contentHeight += Height(freeChips) + kGap;
}

void InAppUIScript::setShader(engine::Image& image, bool isActive) {
    image.material = isActive ? nullptr : store::GreyScaleMaterial(image.GetEngine());
}

// The timer's end is written to the catalogue before setPromotion reads it again. At 0
// setPromotion hides the section and returns without adding height, which leaves
// resetAnchorAfterTimesUp to remove what the build had added.
void InAppUIScript::setTimesUp() {
    auto* catalogue = store::Catalogue();
    if (catalogue == nullptr)
        return;
    catalogue->offerTime = std::to_string(static_cast<long long>(m_timerObj->getTime()));
    setPromotion();
    resetAnchorAfterTimesUp();
}

// Height reads the section's size, not whether it is active, so it still gives the right value
// after the promotion is hidden. With a promotion of 400 and a gap of, say, 20, a chest top of 920
// becomes 500. It must run once per promotion shown, because each call subtracts again.
void InAppUIScript::resetAnchorAfterTimesUp() {
    const float shift = Height(promotion) + kGap;
    contentHeight -= shift;
    chestTop_ -= shift;
    // freeTop_ was set by this build only if the row is shown.
    if (auto* row = freeChips.Get(); row && row->ActiveSelf())
        freeTop_ -= shift;
    ArrangeContent();
}

// The price is the pack's own cost from the catalogue, so coin tiles need no app store inventory
// and are filled through setInfo, without a sku.
void InAppUIScript::setCoinInfo() {
    auto* catalogue = store::Catalogue();
    if (catalogue == nullptr)
        return;
    std::size_t i = 0;
    for (const auto& pack : catalogue->inappCoinsProductInfo) {
        if (i >= coinsInappItemScript.size())
            break;
        if (auto* tile = coinsInappItemScript[i].Get())
            tile->setInfo(pack.getProductCost(), pack);
        ++i;
    }
}

// The distance the view can travel: content of 2000 in a viewport of 1200 leaves 800. Content
// shorter than the viewport gives 0, not a negative distance.
float InAppUIScript::ScrollRoom() const {
    auto* view = scrollView.Get();
    return view != nullptr ? std::max(0.0f, view->ContentSize().y - view->viewportSize.y) : 0.0f;
}

// The normalized position is 1 at the top and 0 at the bottom, so 0.75 with a room of 800 means
// 200 scrolled down.
float InAppUIScript::ScrolledDown() const {
    auto* view = scrollView.Get();
    return view != nullptr ? (1 - view->NormalizedPosition().y) * ScrollRoom() : 0.0f;
}

// y is the distance down from the top of the content. Zero jumps to the top at once; other values
// wait first and then slide. Both routines are stopped beforehand, so an earlier request cannot
// move the view afterwards.
void InAppUIScript::SetPanelPos(float y) {
    StopRoutine("ScrollLater");
    StopRoutine("ScrollTo");
    if (y != 0) {
        StartRoutine(ScrollLater(y), "ScrollLater");
        return;
    }
    if (auto* view = scrollView.Get()) {
        view->StopMovement();
        view->SetVerticalPosition(1);
    }
}

engine::Routine InAppUIScript::ScrollLater(float y) {
    co_await engine::WaitSeconds(kScrollTime);
    setScrollTween(y);
}

void InAppUIScript::setScrollTween(float y) {
    StopRoutine("ScrollTo");
    StartRoutine(ScrollTo(y), "ScrollTo");
}

engine::Routine InAppUIScript::ScrollTo(float y) {
    // The wheel or a drag may move the view meanwhile: the slide goes on
    // from wherever the view stands each frame.
    const float target = std::clamp(y, 0.0f, ScrollRoom());
    double left = kScrollTime;
    while (auto* view = scrollView.Get()) {
        const float room = ScrollRoom();
        const float down = ScrolledDown();
        const double step = GetEngine().Time().DeltaTime();
        // The share is this frame's part of the time left, which gives an even speed. With 0.3 s
        // left and steps of 0.1 s the shares are 1/3, 1/2 and 1, so a way of 300 is covered in
        // steps of 100. The last share is exactly 1, which lands on the target and ends the loop.
        const float share = left <= step ? 1.0f : static_cast<float>(step / left);
        left -= step;
        const float next = down + (target - down) * share;
        // Any momentum left in the view would otherwise go on moving it against the slide.
        view->StopMovement();
        // With no room to scroll the division would be by zero, so the view is held at the top.
        view->SetVerticalPosition(room > 0 ? 1 - next / room : 1);
        if (share >= 1.0f)
            break;
        co_await engine::EndOfFrame();
    }
}

// The dialog opens only while the character has XP left to buy. A finished character and an empty
// tile each get a notice of their own.
void InAppUIScript::OnCharacterClicked(CharacterInappItem& tile) {
    if (tile.isInitialized() && tile.getRemainingXpCount() > 0) {
        if (auto* host = SubScreenPopUps::Instance())
            host->openInappCharacterInfoDialog(tile);
        return;
    }
    NotifyGeneral(tile.isInitialized() ? "All Purchases done for " + tile.getName()
                                       : std::string("No Character Available"));
}

void InAppUIScript::OnChestClicked(ChestInappItem& tile) {
    // Logged before the check, so taps on veiled tiles are counted too.
    meta::Analytic().LogTreasureChestClicked(tile.getName(), tile.getCurrentPrice());
    // A veiled tile holds no offer: it says so instead of answering nothing.
    if (!tile.isInitialized()) {
        meta::Toast("No chest on offer here today");
        return;
    }
    if (auto* host = SubScreenPopUps::Instance())
        host->openInappChestInfoDialog(tile);
}

void InAppUIScript::OnVideoAdBtnClick() {
    auto* catalogue = store::Catalogue();
    // A tap is logged only if the catalogue offers videos, while the toast answers every tap.
    if (catalogue != nullptr && catalogue->videioAd)
        meta::Analytic().LogWatchVideoClicked();
    // No video provider exists here: a waiting overlay would never end.
    meta::Toast(kUnavailable);
}

void InAppUIScript::OnTapJoyBtnClick() {
    auto* catalogue = store::Catalogue();
    if (catalogue != nullptr && catalogue->tapJoy)
        meta::Analytic().LogWatchTapjoy();
    // No offer-wall provider exists here either.
    meta::Toast(kUnavailable);
}

void InAppUIScript::openChestInfo(const OpenChestTaskData& result) {
    store::RevealStoreChest(result);
}

// A tile without a product has an empty id and is skipped, or an empty productId would mark it as
// bought. All tiles carrying the id are updated.
void InAppUIScript::buyOfferInfo(const std::string& productId) {
    for (auto& ref : promoItem)
        if (auto* tile = ref.Get();
            tile && !tile->getProductId().empty() && tile->getProductId() == productId)
            tile->setPurchaseStateUI();
}

}  // namespace mavrel

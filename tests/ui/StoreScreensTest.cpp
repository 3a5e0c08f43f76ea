/*
 * Tests the gem shop, the card shop and their dialogs without a server, from the catalogue down to
 * the painted frame. Catalogue() queues the product list as a message for the controller, Store()
 * answers as the device's store with prices, and a shop shows a product when both sides know it.
 * Server results are raised directly on the controller's events. What a tap caused is read from
 * the recorded billing, shell and analytics calls, while DrawnScreen tells where things are
 * painted and which texts a player can read.
 */
#include "DrawnScreen.h"
#include "MetaKit.h"

#include "app/CallbackMessages.h"
#include "device/DataFolder.h"
#include "device/FakeBilling.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "engine/draw/SdlEventRouter.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/PurchaseController.h"
#include "protocol/meta/InAppProductStruct.h"
#include "protocol/meta/PurchaseRecords.h"
#include "ui/meta/CharacterOffers.h"
#include "ui/meta/ChestOffers.h"
#include "ui/meta/GemsInAppScript.h"
#include "ui/meta/InAppItemBehaviour.h"
#include "ui/meta/InAppUIScript.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/StoreTemplates.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mavrel {
namespace {

using metatest::MetaKit;
using C = CallbackMessages;

// The amount is text, as in the catalogue, so a test can also pass one that is no number.
InAppProductInfo Pack(const std::string& id, const std::string& amount,
                      const std::string& group = "gems") {
    InAppProductInfo p;
    p.setProductId(id);
    p.setProductName("Pack " + id);
    p.setProductValue(amount);
    p.setProductGroup(group);
    return p;
}

// The cost is text too: "0" and "x" are used for offers that show as free. The gold range is what
// the dialog later shows as "200 - 400".
InAppChestInfo ChestOffer(const std::string& name, const std::string& cost) {
    InAppChestInfo c;
    c.setProductId("c-" + name);
    c.setProductName(name);
    c.setProductCost(cost);
    c.setCardCount(12);
    c.setminGoldRange(200);
    c.setmaxGoldRange(400);
    return c;
}

// One price for each card still on sale, the next one first: {10, 20, 30} means that the next card
// costs 10 and all three cost 60.
InAppCharacterInfo CharacterOffer(const std::string& id, std::vector<std::int32_t> prices) {
    InAppCharacterInfo c;
    c.setProductId(id);
    c.setProductName("Archer");
    c.xpCostInProgression = std::move(prices);
    return c;
}

// The product id is repeated in the picture's address and in the action's open_sku, so a promotion
// can be told apart by any of them. The picture's address points back to this machine.
InAppPromoInfoStruct Promo(const std::string& sku, bool bought = false) {
    InAppPromoInfoStruct p;
    p.setSkuId(sku);
    p.setImgUrl("http://127.0.0.1:1/" + sku + ".png");
    p.setActionUrl("https://example.invalid/mavrel?open_sku=" + sku);
    p.setPurchaseState(bought);
    return p;
}

// The numbers a frame writes inside `scope` with nothing beside them to say
// what they count: no word, no picture beside on their line, no bar under
// them. A picture is a painted shape about as tall as the text; a panel's
// face is no picture.
std::vector<std::string> BareNumbers(const engine::RecordingPainter& painter,
                                     const engine::Rect& scope) {
    using K = engine::RecordingPainter::Kind;
    // "5/10" and "1,000" count as numbers; "$0.99" and "X3" do not, because the extra character
    // already says what they are. The cast is needed since isdigit is undefined for negative char
    // values.
    const auto number = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.' ||
                   c == '/' || c == ' ';
        });
    };
    // A text has to lie wholly inside the scope; one that crosses its edge is passed over.
    const auto within = [&scope](const engine::Rect& r) {
        return r.x >= scope.x && r.y >= scope.y && r.x + r.width <= scope.x + scope.width &&
               r.y + r.height <= scope.y + scope.height;
    };
    std::vector<std::string> bare;
    // Each number found is compared with all the calls of the frame, in whatever order they were
    // painted.
    for (const auto& text : painter.Calls()) {
        const engine::Rect t = text.rect;
        if (text.kind != K::Text || !number(text.text) || !within(t))
            continue;
        bool labelled = false;
        for (const auto& other : painter.Calls()) {
            // Cut to its clip, so that a word or picture hidden by scrolling cannot serve as a
            // label.
            const engine::Rect o = engine::Intersect(other.rect, other.clip);
            // Sharing some height is enough; shapes that merely touch along an edge are not on the
            // same line.
            const bool onLine = o.y < t.y + t.height && t.y < o.y + o.height;
            if (&other == &text || other.kind == K::Clear || !onLine)
                continue;
            // The empty space between the two, on whichever side it lies, and negative when they
            // overlap. For a number at 100 to 140 and a picture at 60 to 90 the two terms are -80
            // and 10, so the gap is 10.
            const float gap = std::max(o.x - (t.x + t.width), t.x - (o.x + o.width));
            if (other.kind == K::Text) {
                // A word counts when it is no further off than the number is tall. Another number
                // explains nothing, however close it stands.
                labelled |= !number(other.text) && gap <= t.height;
                continue;
            }
            // Anything over twice the text's height is taken for a panel's face, and a shape left
            // with no area by its clip is not visible at all.
            if (o.height > 2 * t.height || o.width <= 0 || o.height <= 0)
                continue;
            const float middle = t.x + t.width / 2;
            // Either a picture close beside the number, or a bar that runs beneath its middle.
            labelled |= gap <= t.height || (o.x <= middle && middle <= o.x + o.width);
        }
        if (!labelled)
            bare.push_back(text.text);
    }
    return bare;
}

// The store screens with the billing object (its store faked) and the
// controller's catalogue.
class StoreScreensTest : public ::testing::Test {
protected:
    // The purchase component is put on an object with the tag under which it is looked up, and
    // gets one step to start before a test uses it.
    StoreScreensTest() {
        auto& object = k.Make("InAPPBilling");
        object.SetTag(std::string(PurchaseController::kTag));
        billingObject = &object.AddComponent<PurchaseController>();
        k.Step();
    }

    // Stands in for the server's product list. The billing object is given the ids of the gem
    // packs and promotions first, so they are already in place when the controller handles the
    // message in the step below.
    void Catalogue(const InAppProductStruct& catalogue) {
        std::vector<std::string> skus;
        for (const auto& p : catalogue.inappGemsProductInfo)
            skus.push_back(p.getProductId());
        for (const auto& p : catalogue.promoInfo)
            skus.push_back(p.getProductId());
        billingObject->SKU = skus;
        k.app->Enqueue(C::MSG_INAPP_PRODUCT_LIST, std::optional<InAppProductStruct>(catalogue));
        k.Step();
    }
    // The store knows these products, with these prices.
    void Store(const std::vector<std::pair<std::string, std::string>>& products) {
        // A product left out of this list has no price, and a gem pack without one gets no tile.
        std::vector<BillingProductRecord> records;
        for (const auto& [sku, price] : products) {
            BillingProductRecord r;
            r.productId = sku;
            r.price = price;
            records.push_back(r);
        }
        billing.Listener().queryInventorySucceededEvent({}, records);
    }
    // Joins id and price, such as "A=$0.99", so that one comparison checks which tiles exist,
    // their order and their prices.
    static std::vector<std::string> Tiles(const GemsInAppScript& shop) {
        std::vector<std::string> tiles;
        for (auto* tile : shop.Tiles())
            tiles.push_back(tile->id_ + "=" + tile->priceText->text);
        return tiles;
    }

    // Declared before the kit so that the fake store exists when the kit is built and is destroyed
    // after it.
    FakeBilling billing;
    MetaKit k;
    // Points into the game object made by the constructor, which owns the component.
    PurchaseController* billingObject = nullptr;
};

TEST_F(StoreScreensTest, TheGemsShopShowsThePacksTheStoreKnowsInCatalogueOrder) {
    InAppProductStruct catalogue;
    // Four packs, of which two survive: B is unknown to the store below, and D has an amount that
    // cannot be read as a number.
    catalogue.inappGemsProductInfo = {Pack("A", "100"), Pack("B", "200"), Pack("C", "550"),
                                      Pack("D", "lots")};
    // In seconds: 86400 make the day and 3600 are left. A moment after the start the remainder is
    // just under an hour, hence "1d 0h 59m" and not "1d 1h 0m".
    catalogue.gemsTime = "90000";
    catalogue.gemsText = "More gems";
    Catalogue(catalogue);
    // Answered in another order than the catalogue's, which must not change the order of the
    // tiles.
    Store({{"C", "$4.99"}, {"A", "$0.99"}, {"D", "$9.99"}});
    auto& shop = BuildGemsShop(*k.lobby);
    k.StepFor(100);
    // D's amount is no number: it is left out and the rest still shows.
    EXPECT_EQ(Tiles(shop), (std::vector<std::string>{"A=$0.99", "C=$4.99"}));
    EXPECT_TRUE(shop.GemsText->Object().Parent()->ActiveSelf());
    EXPECT_EQ(shop.GemsText->text, "More gems : ");
    EXPECT_EQ(shop.gemsOfferTime->text, "1d 0h 59m");
    // Two tiles fit in one row, so the height is 1 * 380 + 200 = 580.
    EXPECT_EQ(shop.ScrollPanel->GetTransform().rectSize.y, 1 * (20 + 360) + 200);
    // Each pack's amount stands after the gem's picture.
    testkit::DrawnScreen screen{k.engine};
    const auto drawn = screen.Where(shop.Object());
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(screen.TextsIn(shop.Tiles()[0]->Object()),
              (std::vector<std::string>{"Pack A", "100", "$0.99"}));
    EXPECT_EQ(BareNumbers(screen.Draw(), *drawn), std::vector<std::string>{});
    EXPECT_EQ(shop.Tiles()[0]->amountIcon->standIn.kind, engine::StandIn::Kind::Gem);

    shop.Tiles()[1]->OnBuyClicked();
    // The second tile is pack C, so the purchase must go by the tile's own product and not by its
    // place in the catalogue, where B is second.
    EXPECT_EQ(billing.calls.back(), "purchase:C");
}

TEST_F(StoreScreensTest, TheOfferLineHidesForNoTimeAndTheGridCountsRows) {
    // No time left, no time given and a time that is no number must all hide the line while the
    // packs stay on sale.
    for (const char* time : {"0", "", "soon"}) {
        InAppProductStruct catalogue;
        std::vector<std::pair<std::string, std::string>> store;
        for (int i = 1; i <= 7; ++i) {
            catalogue.inappGemsProductInfo.push_back(Pack("g" + std::to_string(i), "10"));
            store.emplace_back("g" + std::to_string(i), "$1");
        }
        catalogue.gemsTime = time;
        Catalogue(catalogue);
        Store(store);
        auto& shop = BuildGemsShop(*k.lobby);
        k.StepFor(100);
        EXPECT_FALSE(shop.GemsText->Object().Parent()->ActiveSelf()) << time;
        EXPECT_EQ(shop.Tiles().size(), 7u) << time;
        // Seven tiles at three to a row need three rows, the last with a single tile: 3 * 380 +
        // 200 = 1340.
        EXPECT_EQ(shop.ScrollPanel->GetTransform().rectSize.y, 3 * (20 + 360) + 200) << time;
        // The next round builds a new shop, so this one is removed first and does not linger under
        // the lobby.
        k.engine.DestroyNow(shop.Object());
    }
}

TEST_F(StoreScreensTest, WithoutAnInventoryOrAGemListTheGridStaysEmpty) {
    InAppProductStruct catalogue;
    Catalogue(catalogue);
    auto& shop = BuildGemsShop(*k.lobby);
    // Long enough for a shop that retries to have had several chances, in steps of 100.
    k.StepFor(3000, 100);
    EXPECT_TRUE(shop.Tiles().empty());
    catalogue.inappGemsProductInfo = {Pack("A", "100")};
    Catalogue(catalogue);
    k.StepFor(1100, 100);
    // The pack is in the catalogue by now, but the store has never answered with its products, so
    // there is no price to show.
    EXPECT_TRUE(shop.Tiles().empty());
    // A tile without store details buys nothing.
    auto& loose = BuildProductTile(*k.lobby);
    loose.Object().SetActive(true);
    k.Step();
    loose.OnBuyClicked();
    // rfind with position 0 tests for a prefix. Other billing calls may have been recorded; the
    // last one just must not be a purchase.
    EXPECT_TRUE(billing.calls.empty() || billing.calls.back().rfind("purchase:", 0) != 0);
}

TEST_F(StoreScreensTest, AStorePurchaseIsOnlyForAProductOfTheCurrentCatalogue) {
    InAppProductStruct catalogue;
    catalogue.inappGemsProductInfo = {Pack("A", "100")};
    Catalogue(catalogue);
    // An id the catalogue does not hold and an empty one must both stop before they reach the
    // store.
    InAppUIScript::purchaseProduct("elsewhere");
    InAppUIScript::purchaseProduct("");
    EXPECT_TRUE(billing.calls.empty() || billing.calls.back().rfind("purchase:", 0) != 0);
    InAppUIScript::purchaseProduct("A");
    // Shows that the two refusals came from the ids and not from a store that was not ready.
    EXPECT_EQ(billing.calls.back(), "purchase:A");
}

TEST_F(StoreScreensTest, ACoinPackAsksBeforeConvertingGems) {
    InAppProductStruct catalogue;
    Catalogue(catalogue);
    auto& tile = BuildProductTile(*k.lobby);
    tile.Object().SetActive(true);
    k.Step();
    // The first argument is the price in gems, the pack's value the coins to be had for it. The
    // dialog writes that value with a thousands separator.
    ASSERT_TRUE(tile.setInfo("10", Pack("coins_1", "1000", "coins")));
    EXPECT_EQ(tile.priceText->text, "10");
    EXPECT_FALSE(tile.blockerObj->ActiveSelf());
    tile.OnBuyClicked();
    ASSERT_FALSE(k.shell.calls.empty());
    // The tap leads to a question in the shell; the conversion waits for the player's answer.
    EXPECT_EQ(k.shell.calls.back(), "dialog:Buy| Do you want to convert 10 gems to 1,000 coins?|6");
}

// Adds the card shop and a DrawnScreen to measure it with. Positions are taken from what is
// painted, so a wrong layout shows up even where the stored transforms look right.
class CardShopTest : public StoreScreensTest {
protected:
    // Sends the catalogue before building, so the shop finds its offers there, and then steps on
    // until the tiles are filled. Calling it again points shop at the new screen; the earlier one
    // has to be destroyed by the test.
    void Build(const InAppProductStruct& catalogue, CardShopLayout layout = {}) {
        Catalogue(catalogue);
        shop = &BuildCardShop(*k.lobby, layout);
        // As in the lobby, the popups lie over the panels.
        k.host->Object().SetAsLastSibling();
        k.StepFor(100);
    }
    // Where a section begins, down from the top of the content, as drawn
    // (the painter is the design's size).
    float TopOf(const engine::Ref<engine::GameObject>& section) {
        // Both rectangles come from the same painted screen, so their difference stays the same
        // however far the shop is scrolled. A section that is not drawn fails the test and yields
        // -1, which no real position equals.
        const auto content = screen.Where(*shop->ScrollPanel);
        const auto drawn = screen.Where(*section);
        EXPECT_TRUE(content && drawn) << section->Name() << " is not drawn";
        return content && drawn ? drawn->y - content->y : -1.0f;
    }
    float ChestTop() { return TopOf(shop->thresureChest); }
    // How far the content is scrolled, as drawn: how far its top lies above
    // the view's.
    float Scrolled() {
        // The other way round than in TopOf: with the view's top at 100 and the content's at -20,
        // the shop is scrolled by 120. The value is -1 when either is not drawn.
        const auto view = screen.Where(shop->Object());
        const auto content = screen.Where(*shop->ScrollPanel);
        return view && content ? view->y - content->y : -1.0f;
    }

    // Null until Build is called.
    InAppUIScript* shop = nullptr;
    testkit::DrawnScreen screen{k.engine};
};

TEST_F(CardShopTest, ACharacterOfferSellsOneCardOrAllAndTurnsGreyWhenAllAreBought) {
    k.Catalogue({{7, "Archer", 2, 5, 10}});
    InAppProductStruct catalogue;
    // Three cards at 10, 20 and 30: one costs 10 now, all together 60, and the dialog offers 3.
    catalogue.inAppCharacterInfo = {CharacterOffer("7", {10, 20, 30})};
    Build(catalogue);
    auto& tile = *shop->characterInappItemScript[0].Get();
    // Hands out the object with the tile's picture, the part that must turn grey when nothing is
    // left to buy.
    const auto face = [](CharacterInappItem& t) -> engine::GameObject& {
        return t.characterImage->Object();
    };
    EXPECT_EQ(tile.priceText->text, "10");
    EXPECT_EQ(tile.currentXpText->text, "5/10");
    EXPECT_FALSE(screen.InGreys(face(tile)));
    // Untouched tiles show no offer.
    EXPECT_TRUE(screen.InGreys(face(*shop->characterInappItemScript[1].Get())));

    ASSERT_TRUE(screen.Tap(tile.Object()));
    k.Step();
    auto& dialog = *k.host->characterInfoScript.Get();
    ASSERT_TRUE(dialog.Object().ActiveInHierarchy());
    EXPECT_EQ(screen.TextsIn(*dialog.SingleXpBtn->Object().FindChild("OnePrice")),
              (std::vector<std::string>{"10"}));
    EXPECT_EQ(screen.TextsIn(dialog.SingleXpBtn->Object()),
              (std::vector<std::string>{"Buy 1", "10"}));
    EXPECT_EQ(screen.TextsIn(dialog.AllXpBtn->Object()),
              (std::vector<std::string>{"Buy all", "60"}));
    EXPECT_EQ(dialog.numberOfXpRemaining->text, " Buy 3 cards");
    EXPECT_EQ(dialog.xpRemaingToShowBottom->text, "X3");

    ConsumeCharacterProductStruct one;
    one.id_ = "7";
    // The event names the character but no price, so the shop itself must drop the front price
    // from its list.
    k.app->OnHandlePurchaseCharacterSuccess.Raise(one);
    EXPECT_FALSE(dialog.Object().ActiveInHierarchy());
    EXPECT_EQ(screen.TextsIn(tile.priceText->Object()), (std::vector<std::string>{"20"}));
    // The controller's catalogue has to shrink as well, or a shop built later would offer the
    // bought card again.
    EXPECT_EQ(k.app->Products()->inAppCharacterInfo[0].xpCostInProgression,
              (std::vector<std::int32_t>{20, 30}));

    // The last two, one at a time: the last one empties the offer as
    // buying all would.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(screen.Tap(tile.Object()));
        k.Step();
        k.app->OnHandlePurchaseCharacterSuccess.Raise(one);
    }
    EXPECT_TRUE(screen.InGreys(face(tile)));
    EXPECT_TRUE(k.app->Products()->inAppCharacterInfo[0].xpCostInProgression.empty());
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
    ASSERT_TRUE(screen.Tap(tile.Object()));
    k.Step();
    // A sold-out tile still takes the tap, but answers with a notice where it would otherwise open
    // the dialog.
    EXPECT_EQ(k.shell.calls.back(), "notify:All Purchases done for Archer");
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
}

TEST_F(CardShopTest, BothBuyButtonsWaitForTheResultAndErrorsFollowTheServersFlag) {
    InAppProductStruct catalogue;
    catalogue.inAppCharacterInfo = {CharacterOffer("7", {10, 20})};
    Build(catalogue);
    auto& tile = shop->characterInappItemScript[0]->Object();
    ASSERT_TRUE(screen.Tap(tile));
    k.Step();
    auto& dialog = *k.host->characterInfoScript.Get();
    // The opacity of the first thing painted in the button's area, or -1 when nothing is painted
    // there.
    const auto faceAlpha = [&](engine::Button& button) {
        const auto calls = screen.CallsIn(button.Object());
        return calls.empty() ? -1.0f : calls.front().color.a;
    };
    // Measured before the purchase, as the reference for both the locked and the reopened look.
    const float unlocked = faceAlpha(*dialog.AllXpBtn);
    ASSERT_TRUE(screen.Tap(dialog.AllXpBtn->Object()));
    // Both wait for the answer, and look it; a second tap sends nothing.
    EXPECT_LT(faceAlpha(*dialog.SingleXpBtn), unlocked);
    EXPECT_LT(faceAlpha(*dialog.AllXpBtn), unlocked);
    const auto callsBefore = k.shell.calls.size();
    // The tap itself still lands on the button, hence the expected true; what must not happen is a
    // further call to the shell.
    EXPECT_TRUE(screen.Tap(dialog.SingleXpBtn->Object()));
    EXPECT_EQ(k.shell.calls.size(), callsBefore);
    // Offline the controller answers with its error on the next frame.
    k.Step();
    EXPECT_EQ(k.shell.calls.back(), "dialog:ERROR|No Network Connection|0");
    // Two taps, one error: a second request would have brought a second dialog.
    ASSERT_EQ(std::count(k.shell.calls.begin(), k.shell.calls.end(),
                         "dialog:ERROR|No Network Connection|0"),
              1);
    // Opened again, both take a tap.
    ASSERT_TRUE(screen.Tap(tile));
    k.Step();
    // The lock must not outlast the answer, or the dialog would be of no use when opened again.
    EXPECT_EQ(faceAlpha(*dialog.AllXpBtn), unlocked);
    EXPECT_EQ(faceAlpha(*dialog.SingleXpBtn), unlocked);
    PurchaseCharacterErrorStruct noGems;
    // It is this flag in the server's error that turns the message into an offer to buy gems.
    noGems.isBuyGems = true;
    k.app->OnHandlePurchaseCharacterError.Raise(noGems);
    EXPECT_EQ(k.shell.calls.back(), "dialog:Buy Gems|Buy gems to purchase cards|5");
}

TEST_F(CardShopTest, ChestOffersShowTheirChestAndAPurchaseFailureFollowsTheServersFlag) {
    InAppProductStruct catalogue;
    // Three odd cases beside each other: a known chest with a price, an unknown chest name with
    // cost 0, and a known chest whose cost is no number.
    catalogue.inAppChestInfo = {ChestOffer("super_magical_chest", "120"),
                                ChestOffer("odd_chest", "0"), ChestOffer("golden_chest", "x")};
    Build(catalogue);
    auto tile = [&](int i) -> ChestInappItem& { return *shop->chestInappItemScript[i].Get(); };
    EXPECT_EQ(MetaKit::Picture(tile(0).characterImage.Get()), "supermagicalbox");
    // A name that matches no known chest falls back to the silver box.
    EXPECT_EQ(MetaKit::Picture(tile(1).characterImage.Get()), "silverbox");
    EXPECT_EQ(tile(0).priceText->text, "120");
    EXPECT_FALSE(tile(0).freeGo->ActiveSelf());
    EXPECT_TRUE(tile(1).freeGo->ActiveSelf());
    // A cost that cannot be read is treated like 0, so the tile is marked free.
    EXPECT_TRUE(tile(2).freeGo->ActiveSelf());
    // There are more tiles than offers; the ones beyond the list stay without data.
    EXPECT_FALSE(tile(3).isInitialized());

    ASSERT_TRUE(screen.Tap(tile(0).Object()));
    k.Step();
    auto& dialog = *k.host->chestInfoScript.Get();
    EXPECT_EQ(dialog.CoinCountText->text, "200 - 400");
    // The dialog remembers the kind of chest on sale, which the last check of this test depends
    // on.
    EXPECT_EQ(dialog.chestTypeToPurchase, EChestType::eChestTypeSuperMagical);
    auto& buy = dialog.buyButton->Object();
    // The button's own face: the call that fills its whole rectangle (what
    // lies under the dialog may paint inside it first).
    const auto faceAlpha = [&] {
        // Width and height are compared to within one pixel, as drawn sizes need not be exact. If
        // no call fits, -1 is returned.
        const auto at = screen.Where(buy);
        for (const auto& call : screen.CallsIn(buy))
            if (at && std::abs(call.rect.width - at->width) < 1 &&
                std::abs(call.rect.height - at->height) < 1)
                return call.color.a;
        return -1.0f;
    };
    const float unlocked = faceAlpha();
    // One purchase at a time: the button is locked, and looks it, until the
    // answer; a second tap buys nothing more.
    ASSERT_TRUE(screen.Tap(buy));
    EXPECT_LT(faceAlpha(), unlocked);
    EXPECT_TRUE(screen.Tap(buy));
    // The purchase is counted through its analytics event: the second tap on the locked button
    // must not add another.
    EXPECT_EQ(
        std::count(k.analytics.events.begin(), k.analytics.events.end(), "treasure_chest_buy"), 1);
    k.Step();
    EXPECT_EQ(k.shell.calls.back(), "dialog:ERROR|No Network Connection|0");

    ASSERT_TRUE(screen.Tap(tile(0).Object()));
    k.Step();
    EXPECT_EQ(faceAlpha(), unlocked);
    // The second argument is the server's flag. Since it is true, the player is sent to the gem
    // shop's question instead of a plain error.
    k.app->OnHandlePurchaseChestError.Raise("short", true);
    EXPECT_EQ(k.shell.calls.back(), "dialog:Buy Gems| Buy gems to purchase chest|5");

    // The bought chest arrives as an open result naming no chest type.
    OpenChestTaskData bought;
    // The slot type says that the chest comes from the shop, but the result does not say which
    // chest it was.
    bought.slotType = ESlotType::eSlotTypeInapp;
    bought.coingained = "220";
    bought.charactor = {{"7", "4"}};
    k.app->OnOpenChestSuccess.Raise(bought);
    k.Step();
    auto* reveal = k.host->openChestSuccessInfo.Get();
    EXPECT_TRUE(reveal->Object().ActiveInHierarchy());
    // The picture can only come from the purchase made above, where the super magical chest was
    // chosen.
    EXPECT_EQ(MetaKit::Picture(reveal->closedChestImage.Get()), "supermagicalbox");
}

// The shop as a player reads it: every number beside what it counts, no
// offer of zeros where the server offers nothing, a picture on every offer
// and words on the free row's buttons.
TEST_F(CardShopTest, EveryNumberSaysWhatItCountsAndASlotWithoutAnOfferIsEmpty) {
    k.Catalogue({{7, "Archer", 2, 5, 10}});
    CardShopLayout layout;
    layout.characterHeight = 400;
    InAppProductStruct catalogue;
    catalogue.inAppCharacterInfo = {CharacterOffer("7", {10, 20})};
    catalogue.inAppChestInfo = {ChestOffer("golden_chest", "120")};
    catalogue.promo = true;
    catalogue.offerTime = "3600";
    catalogue.offerName = "Weekend";
    catalogue.offerText = "Big offer";
    catalogue.promoInfo = {Promo("p1"), Promo("p2")};
    catalogue.videioAd = true;
    catalogue.tapJoy = true;
    catalogue.videoGems = "5";
    // The store answers before the shop is built, so the promotions have their prices from the
    // start.
    Store({{"p1", "$1.99"}, {"p2", "$2.99"}});
    Build(catalogue, layout);
    const auto view = screen.Where(shop->Object());
    ASSERT_TRUE(view.has_value());
    const auto& frame = screen.Draw();
    // Covers everything visible in the shop's view at once, so a number added to any section
    // without a label would fail here.
    EXPECT_EQ(BareNumbers(frame, *view), std::vector<std::string>{});
    for (const auto& call : frame.Calls()) {
        if (call.kind != engine::RecordingPainter::Kind::Text)
            continue;
        // Unused slots must write nothing at all, rather than a price of 0 or a count of 0/0.
        EXPECT_TRUE(call.text != "0" && call.text != "0/0") << "a zero drawn: " << call.text;
    }

    // The offer: its name, its price after a gem, its cards on its bar.
    auto& offer = *shop->characterInappItemScript[0].Get();
    EXPECT_EQ(screen.TextsIn(offer.Object()), (std::vector<std::string>{"Archer", "10", "5/10"}));
    // The slots beyond the offers write nothing and draw no bar.
    for (std::size_t i = 1; i < shop->characterInappItemScript.size(); ++i) {
        auto& slot = *shop->characterInappItemScript[i].Get();
        EXPECT_EQ(screen.TextsIn(slot.Object()), std::vector<std::string>{}) << i;
        EXPECT_FALSE(slot.xpSlider->Object().ActiveInHierarchy()) << i;
        // The picture is a deliberate empty slot, which a player can tell from an offer whose
        // picture is lacking.
        EXPECT_EQ(slot.characterImage->standIn.kind, engine::StandIn::Kind::EmptySlot) << i;
    }
    // The chest offer: its name in words and its price after a gem; the
    // slots without one write nothing and show no chest.
    EXPECT_EQ(screen.TextsIn(shop->chestInappItemScript[0]->Object()),
              (std::vector<std::string>{"Golden Chest", "120"}));
    EXPECT_EQ(shop->chestInappItemScript[0]->characterImage->standIn, engine::StandIn::Chest(4))
        << "the golden chest's own picture";
    for (std::size_t i = 1; i < shop->chestInappItemScript.size(); ++i) {
        auto& slot = *shop->chestInappItemScript[i].Get();
        EXPECT_EQ(screen.TextsIn(slot.Object()), std::vector<std::string>{}) << i;
        EXPECT_EQ(slot.characterImage->standIn.kind, engine::StandIn::Kind::EmptySlot) << i;
    }
    // Each promotion: a picture (an offer's chest until its own comes) over
    // the store's price.
    for (auto& ref : shop->promoItem) {
        EXPECT_EQ(ref->promoImg->standIn.kind, engine::StandIn::Kind::Chest);
        EXPECT_FALSE(screen.InGreys(ref->promoImg->Object())) << "a grey square";
    }
    EXPECT_EQ(screen.TextsIn(shop->promoItem[1]->Object()), (std::vector<std::string>{"$2.99"}));
    // The free row's buttons: a picture over words, each.
    EXPECT_EQ(screen.TextsIn(shop->videoAdBtn->Object()),
              (std::vector<std::string>{"Watch a video"}));
    EXPECT_EQ(screen.TextsIn(shop->tapjoyBtn->Object()), (std::vector<std::string>{"Free gems"}));
    for (auto* button : {shop->videoAdBtn.Get(), shop->tapjoyBtn.Get()}) {
        auto* icon = button->Object().FindChild("Icon")->GetComponent<engine::Image>();
        EXPECT_NE(icon->standIn.kind, engine::StandIn::Kind::ByName);
        EXPECT_FALSE(screen.InGreys(icon->Object())) << "its picture is painted";
    }
}

TEST_F(CardShopTest, ThePromotionBlockComesAndGoesWithItsTime) {
    CardShopLayout layout;
    // Room for two tiles while the catalogue names three promotions, so the third has no tile.
    layout.promoTiles = 2;
    InAppProductStruct catalogue;
    catalogue.promo = true;
    // Two seconds, short enough for the test to see the offer run out.
    catalogue.offerTime = "2";
    catalogue.offerName = "Weekend";
    catalogue.offerText = "Big offer";
    catalogue.promoInfo = {Promo("p1", true), Promo("p2"), Promo("p3")};
    catalogue.videioAd = false;
    catalogue.tapJoy = true;
    Store({{"p2", "$1.99"}});
    Build(catalogue, layout);
    EXPECT_TRUE(shop->promotion->ActiveSelf());
    EXPECT_EQ(shop->offerText->text, "Big offer : ");
    // Positions count from 1, which is also the number used in the names of saved pictures.
    EXPECT_EQ(shop->promoItem[0]->index_, 1);
    EXPECT_EQ(shop->promoItem[1]->index_, 2);
    EXPECT_EQ(shop->promoItem[1]->promoCost->text, "$1.99");
    EXPECT_TRUE(shop->promoItem[0]->purchasedImg->ActiveSelf());
    // Sections are stacked with 30 between them, so the promotion block takes up its own height
    // plus one such gap.
    const float promotionShift = layout.promotionHeight + 30;
    EXPECT_EQ(TopOf(shop->promotion), layout.characterHeight + 30);
    // The chests come after the characters and the promotions; when the block goes, they must move
    // up by exactly promotionShift.
    EXPECT_EQ(ChestTop(), layout.characterHeight + 30 + promotionShift);
    const float fullHeight = shop->contentHeight;

    // This promotion is already bought. The click is still reported to analytics, but the player
    // gets a toast and no purchase begins.
    shop->promoItem[0]->onPromoButtonClick();
    EXPECT_EQ(k.shell.calls.back(), "toast:Offer is already consumed ");
    EXPECT_EQ(k.analytics.events.back(), "offer_clicked");
    // The server's offer push marks the tile whose product it names.
    k.app->OnOfferBuyReceive.Raise("p2");
    EXPECT_TRUE(shop->promoItem[1]->purchasedImg->ActiveSelf());

    // The free row: the video button grey, the offer wall in colour; both
    // answer with a toast, having no provider.
    EXPECT_TRUE(shop->freeChips->ActiveSelf());
    // A material on the button is what paints it grey; without one it keeps its colours.
    EXPECT_NE(shop->videoAdBtn->material, nullptr);
    EXPECT_EQ(shop->tapjoyBtn->material, nullptr);
    shop->OnTapJoyBtnClick();
    EXPECT_EQ(k.shell.calls.back(), std::string("toast:") + InAppUIScript::kUnavailable);

    const float freeTop = TopOf(shop->freeChips);
    EXPECT_EQ(freeTop, ChestTop() + layout.chestHeight + 30);
    // In steps of 100 to just past the two seconds of the offer.
    k.StepFor(2100, 100);
    EXPECT_FALSE(shop->promotion->ActiveSelf());
    // The content must become shorter by the same amount, or empty space would be left to scroll
    // into at the bottom.
    EXPECT_EQ(shop->contentHeight, fullHeight - promotionShift);
    EXPECT_EQ(screen.Where(*shop->ScrollPanel)->height, fullHeight - promotionShift);
    EXPECT_EQ(ChestTop(), layout.characterHeight + 30);
    EXPECT_EQ(TopOf(shop->freeChips), freeTop - promotionShift);
}

TEST_F(CardShopTest, NoPromotionsOrNoTimeLeaveTheBlockOutAndTheShopWhole) {
    for (const char* time : {"0", "", "later"}) {
        InAppProductStruct catalogue;
        // The first round switches promotions off altogether; in the other two they are on, but
        // the time is empty or unreadable.
        catalogue.promo = std::string(time) != "0";
        catalogue.offerTime = time;
        catalogue.promoInfo = {Promo("p1")};
        catalogue.inAppChestInfo = {ChestOffer("golden_chest", "50")};
        Build(catalogue);
        EXPECT_FALSE(shop->promotion->ActiveSelf()) << time;
        // The default height of the characters and one gap: the chests follow directly, as if
        // there were no promotions at all.
        EXPECT_EQ(ChestTop(), 400 + 30) << time;
        EXPECT_FALSE(shop->freeChips->ActiveSelf()) << time;
        EXPECT_EQ(shop->chestInappItemScript[0]->priceText->text, "50") << time;
        // Build makes a new shop in the next round, so the old one must not stay on the screen and
        // be drawn with it.
        k.engine.DestroyNow(shop->Object());
    }
}

TEST_F(CardShopTest, SetPanelPosScrollsLaterOrJumpsToTheTop) {
    // Characters taller than the view leave it 550 of room.
    CardShopLayout tall;
    tall.characterHeight = 1700;
    Build(InAppProductStruct{}, tall);
    // The room is how far the content can move: its height less the height of the view. The clamp
    // at the end of this test is measured against it.
    ASSERT_EQ(shop->contentHeight - kCardShopView.y, 550);
    EXPECT_EQ(Scrolled(), 0) << "the top is shown first";
    shop->SetPanelPos(475);
    k.StepFor(200);
    // The move is not immediate: 200 after the call nothing has happened yet, and 700 later the
    // position is reached.
    EXPECT_EQ(Scrolled(), 0);
    k.StepFor(700);
    EXPECT_NEAR(Scrolled(), 475, 0.5);
    EXPECT_NEAR(shop->ScrolledDown(), 475, 0.5);
    // Position 0 takes effect at once, so it is checked without a step.
    shop->SetPanelPos(0);
    EXPECT_EQ(Scrolled(), 0);
    // No further than the content reaches.
    shop->SetPanelPos(2000);
    k.StepFor(900);
    EXPECT_NEAR(Scrolled(), 550, 0.5);
}

// Sections taller than the view, seen through the window's events: the wheel
// over the shop, where it is drawn, brings the free row up from below the
// view into it, a drag that begins on a button scrolls rather than taps it, and
// nothing of the shop is ever drawn past its view.
TEST_F(CardShopTest, TheWheelAndADragOverTheShopBringTheFreeRowIntoItsView) {
    // The tall characters push the later sections below the view, so that there is something to
    // scroll to.
    CardShopLayout tall;
    tall.characterHeight = 1700;
    InAppProductStruct catalogue;
    catalogue.videioAd = true;
    catalogue.videoGems = "5";
    catalogue.inAppCharacterInfo = {CharacterOffer("7", {10})};
    Build(catalogue, tall);
    engine::Renderer renderer{k.engine};
    engine::RecordingPainter painter{1080, 1920};
    // The router gets its answers from the renderer: which object lies under a point, and how far
    // a view can scroll. Input is thus judged by what was last painted.
    engine::SdlEventRouter router{k.engine, [&](engine::Vector2 p) { return renderer.HitTest(p); }};
    router.scrollRoom = [&](const engine::GameObject& v) { return renderer.ScrollRoomOf(v); };
    // Window and design have the same size here, so the coordinates of events and of drawn
    // rectangles can be compared without scaling.
    router.SetSizes({1080, 1920}, {1080, 1920});
    // Paints a new frame before it measures, because a rectangle from before a scroll would be out
    // of date. An object that is not drawn gives an empty rectangle.
    const auto drawnAt = [&](const engine::GameObject& object) {
        renderer.Draw(painter);
        return renderer.ScreenRectOf(object).value_or(engine::Rect{});
    };
    const engine::Rect view = drawnAt(shop->Object());
    ASSERT_EQ(view.height, kCardShopView.y);
    // Half a pixel of tolerance allows for rounding at the edges of the view.
    const auto inView = [&](const engine::Rect& r) {
        return r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f;
    };
    // Counts what is painted outside the view among the calls that touch the content's rectangle.
    // The clip is applied first, so content that runs on below the view but is cut off there does
    // not count.
    const auto drawnPastTheView = [&] {
        renderer.Draw(painter);
        const auto content = renderer.ScreenRectOf(*shop->ScrollPanel);
        int past = 0;
        for (const auto& call : painter.Calls()) {
            const engine::Rect shown = engine::Intersect(call.rect, call.clip);
            if (call.kind == engine::RecordingPainter::Kind::Clear || !content ||
                shown.width <= 0 || shown.height <= 0 ||
                engine::Intersect(shown, *content).height <= 0)
                continue;
            past += inView(shown) ? 0 : 1;
        }
        return past;
    };
    auto& videoGems = shop->videoGemsText->Object();
    EXPECT_FALSE(inView(drawnAt(videoGems))) << "below the view at first";
    EXPECT_EQ(drawnPastTheView(), 0);

    // Sends one wheel event at the given point. A negative value scrolls towards the end of the
    // content, a positive one back to the top.
    const auto wheel = [&](engine::Vector2 at, float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.mouseX = static_cast<int>(at.x);
        e.wheel.mouseY = static_cast<int>(at.y);
        e.wheel.preciseY = notches;
        router.Handle(e);
    };
    // Turned towards the player, over a tile of the shop: a notch moves the
    // content 120 pixels, until its bottom is shown.
    const float room = shop->contentHeight - kCardShopView.y;
    const engine::Vector2 over = drawnAt(shop->characterInappItemScript[0]->Object()).Centre();
    wheel(over, -1);
    EXPECT_NEAR(Scrolled(), 120, 0.5);
    EXPECT_FALSE(inView(drawnAt(videoGems)));
    // Seven more notches make eight, which ask for 8 * 120 = 960; the content stops at its room.
    for (int notch = 1; notch < 8; ++notch)
        wheel(over, -1);
    EXPECT_NEAR(Scrolled(), room, 0.5) << "at the bottom";
    EXPECT_TRUE(inView(drawnAt(*shop->freeChips)));
    EXPECT_EQ(drawnPastTheView(), 0);
    EXPECT_EQ(screen.TextsIn(videoGems), (std::vector<std::string>{"5"}));

    // A drag down from the video button shows what is above, and taps
    // nothing.
    const engine::Vector2 from = drawnAt(shop->videoAdBtn->Object()).Centre();
    const auto button = [](Uint32 type, engine::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        return e;
    };
    // One event is used for both moves: x stays where the press began, and just y is changed in
    // the loop.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<int>(from.x);
    const auto calls = k.shell.calls.size();
    router.Handle(button(SDL_MOUSEBUTTONDOWN, from));
    // Two moves of 100 each instead of one jump, so the drag passes through a point in between.
    for (float dy : {100.0f, 200.0f}) {
        motion.motion.y = static_cast<int>(from.y + dy);
        router.Handle(motion);
    }
    router.Handle(button(SDL_MOUSEBUTTONUP, {from.x, from.y + 200}));
    // The content follows the pointer: 200 pixels down take it back by 200 from the bottom.
    EXPECT_NEAR(Scrolled(), room - 200, 0.5);
    EXPECT_EQ(k.shell.calls.size(), calls) << "no toast of the video button";
    EXPECT_EQ(drawnPastTheView(), 0);

    // Back up with the wheel: the top again, the free row out of the view.
    for (int notch = 0; notch < 8; ++notch)
        wheel(over, 1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(inView(drawnAt(videoGems)));
}

TEST_F(StoreScreensTest, APromotionPictureSavedForItsPositionAndAddressIsReused) {
    engine::Texture picture(2, 2);
    const auto png = picture.EncodePng();
    const std::string address = "http://127.0.0.1:1/p2.png";
    // A saved picture is a pair of files named after the promotion's position: the image itself
    // and a text file with the address it came from.
    files::WriteAllAtomic(DataFolder::Path() / "promo2.png",
                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    files::WriteAllAtomic(DataFolder::Path() / "promo2.txt", address);
    auto& tile = k.Make("Promo").AddComponent<PromotionItems>();
    auto& image = k.Make("Picture", &tile.Object()).AddComponent<engine::Image>();
    tile.promoImg = &image;
    // Has to match the 2 in the file names; the position decides which saved pair is looked at.
    tile.setIndex(2);
    InAppPromoInfoStruct info = Promo("p2");
    info.setImgUrl(address);
    tile.setPromoImg(info);
    // Checked without a step: a saved picture whose address matches is shown within the call, with
    // no fetch to wait for.
    ASSERT_NE(image.sprite, nullptr);
    // The width of the tiny texture saved above, which shows that the image came from that file.
    EXPECT_EQ(image.sprite->rect.width, 2);

    // A local file is never fetched for a promotion.
    image.sprite.reset();
    info.setImgUrl("file:///etc/passwd");
    tile.setPromoImg(info);
    EXPECT_EQ(image.sprite, nullptr);
    // The refused address must not replace the saved one either, or the stored picture would no
    // longer be found under its own.
    EXPECT_EQ(files::ReadAll(DataFolder::Path() / "promo2.txt"), address);
}

// Needs neither a store nor a catalogue, so it uses a plain engine kit and connects the three
// labels by hand.
TEST(PrizeInfoTest, NegativeCountsShowAsZero) {
    engine::EngineTestKit kit;
    auto& object = kit.Make("Prize");
    auto& prize = object.AddComponent<PrizeInfoScript>();
    prize.epicCountText = &kit.Make("Epic", &object).AddComponent<engine::Label>();
    prize.rareCountText = &kit.Make("Rare", &object).AddComponent<engine::Label>();
    prize.commonCountText = &kit.Make("Common", &object).AddComponent<engine::Label>();
    kit.Step();
    // Only the first count is negative: it is raised to 0, while 2 and 5 pass through unchanged.
    prize.Initialize(-1, 2, 5);
    EXPECT_EQ(prize.epicCountText->text, "0 epic");
    EXPECT_EQ(prize.rareCountText->text, "2 rare");
    EXPECT_EQ(prize.commonCountText->text, "5 common");
}

}  // namespace
}  // namespace mavrel

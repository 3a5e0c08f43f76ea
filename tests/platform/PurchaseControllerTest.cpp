/*
 * Follows purchases from the product catalogue to the consumed item. The fixture tests run the
 * controller against a fake store with a receipt sender that only records, so they show the order
 * of queries, receipts and consumptions. The last two tests leave the default sender in place and
 * run the receipt through a logged-in harness to a test server. The fake store does not confirm a
 * consumption by itself: each test raises the store's events through the billing listener, and the
 * controller's next step depends on them.
 */
#include "device/Config.h"
#include "device/FakeBilling.h"
#include "devserver/StanzaKit.h"
#include "platform/PurchaseController.h"
#include "platform/StoreHarness.h"
#include "xmpp/Base64.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace mavrel {
namespace {

InAppProductInfo Gem(const std::string& id, const std::string& amount) {
    InAppProductInfo info;
    info.setProductId(id);
    info.setProductValue(amount);
    return info;
}

InAppPromoInfoStruct Promo(const std::string& id) {
    InAppPromoInfoStruct info;
    info.setSkuId(id);
    return info;
}

// All fields derive from the product id, so a test can rebuild the expected receipt: "g1" gives
// order "order-g1", signature "sig-g1" and a JSON text naming g1.
BillingPurchaseRecord Owned(const std::string& sku) {
    BillingPurchaseRecord r;
    r.productId = sku;
    r.orderId = "order-" + sku;
    r.signature = "sig-" + sku;
    r.originalJson = R"({"productId":")" + sku + R"(","purchaseToken":"t"})";
    return r;
}

// The controller on an object of the billing kind, with the store faked and
// the receipts it sends recorded as "sku|purchase data|signature".
class PurchaseControllerTest : public ::testing::Test {
protected:
    PurchaseControllerTest() {
        Config config;
        // Set before the controller exists; the start of billing is later expected to carry this
        // key.
        config.storePublicKey = "STOREKEY";
        Config::SetCurrent(config);
        auto& object = engine.CreateObject("InAPPBilling");
        object.SetTag(std::string(PurchaseController::kTag));
        controller = &object.AddComponent<PurchaseController>();
        // Replaces the road to the server, so these tests need no login and no connection.
        controller->SetReceiptSender(
            [this](const std::string& sku, const std::string& receipt, const std::string& sig) {
                receipts.push_back(sku + "|" + receipt + "|" + sig);
            });
        engine.Step(0);
    }
    ~PurchaseControllerTest() override { Config::SetCurrent(Config()); }

    // Runs the catalogue's product routine to its end.
    void Catalogue(std::vector<std::string> gems, std::vector<std::string> promos = {}) {
        auto catalogue = std::make_shared<InAppProductStruct>();
        for (const auto& g : gems)
            catalogue->inappGemsProductInfo.push_back(Gem(g, "10"));
        for (const auto& p : promos)
            catalogue->promoInfo.push_back(Promo(p));
        controller->MapAndInitializeStore(catalogue);
        // One product is listed per frame and billing starts after the last, so twelve frames are
        // enough for catalogues of up to twelve products.
        for (int i = 0; i < 12; ++i)
            engine.Step(1.0 / 30);
    }

    std::string Receipt(const std::string& sku) {
        const auto r = Owned(sku);
        return sku + "|" + r.originalJson + "|" + r.signature;
    }

    StoreShell shell;
    ScopedSeam<Shell> shellSeam{shell};
    FakeBilling billing;
    engine::Engine engine;
    PurchaseController* controller = nullptr;
    std::vector<std::string> receipts;
};

TEST_F(PurchaseControllerTest, TheCatalogueBecomesProductIdsOneAFrameThenBillingStarts) {
    auto catalogue = std::make_shared<InAppProductStruct>();
    // The repeated g1 is deliberate: the product list keeps both entries, while the value map
    // keeps the first amount, 100, and not 999.
    catalogue->inappGemsProductInfo = {Gem("g1", "100"), Gem("g2", "250"), Gem("g1", "999")};
    catalogue->promoInfo = {Promo("p1"), Promo("p2")};
    controller->MapAndInitializeStore(catalogue);
    // (products listed, billing started) after each frame.
    std::vector<std::pair<std::size_t, bool>> frames;
    for (int frame = 0; frame < 8; ++frame) {
        // The state is taken before the frame is stepped, so the first pair shows that the call
        // itself already lists one product. Five entries need four more frames, and the frame
        // after those starts billing, giving {5, true} in the sixth pair.
        frames.emplace_back(controller->SKU.size(), !billing.calls.empty());
        engine.Step(1.0 / 30);
    }
    const std::vector<std::pair<std::size_t, bool>> expected = {{1, false}, {2, false}, {3, false},
                                                                {4, false}, {5, false}, {5, true},
                                                                {5, true},  {5, true}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(controller->SKU, (std::vector<std::string>{"g1", "g2", "g1", "p1", "p2"}));
    EXPECT_EQ(
        controller->SKU_id_value_map(),
        (std::map<std::string, std::string>{{"g1", "100"}, {"g2", "250"}, {"p1", ""}, {"p2", ""}}));
    // Comparing the whole list shows that billing is started once, although more frames follow.
    EXPECT_EQ(billing.calls, std::vector<std::string>{"init:STOREKEY"});
    EXPECT_TRUE(controller->IsOffered("p2"));
    EXPECT_FALSE(controller->IsOffered("g3"));
}

TEST_F(PurchaseControllerTest, OwnedPurchasesAreSentAndConsumedOneAtATimeInProductOrder) {
    Catalogue({"g1", "g2", "g3", "g4"});
    // Drops the "init" line, so the next comparison holds only what the store's event causes.
    billing.calls.clear();
    billing.Listener().billingSupportedEvent();
    EXPECT_TRUE(controller->IsBillingSupported);
    EXPECT_EQ(billing.calls, std::vector<std::string>{"query:g1,g2,g3,g4"});

    // The store reports g4 before g2, but the controller goes by its own product list, so g2 is
    // sent first. The receipt for g4 waits until g2 has been consumed.
    billing.Listener().queryInventorySucceededEvent({Owned("g4"), Owned("g2")}, {});
    EXPECT_EQ(receipts, std::vector<std::string>{Receipt("g2")});
    EXPECT_EQ(shell.calls, std::vector<std::string>{"inventory"});

    // The server accepted g2: the controller consumes it.
    controller->consumeProduct("g2");
    EXPECT_EQ(billing.calls.back(), "consume:g2");
    // The store's confirmation, not the request to consume, is what releases the next receipt.
    billing.Listener().consumePurchaseSucceededEvent(Owned("g2"));
    EXPECT_EQ(receipts, (std::vector<std::string>{Receipt("g2"), Receipt("g4")}));

    controller->consumeProduct("g4");
    billing.Listener().consumePurchaseSucceededEvent(Owned("g4"));
    EXPECT_EQ(receipts.size(), 2u);
    // Each confirmed consumption removes its purchase from the inventory, so nothing is left to
    // send.
    EXPECT_TRUE(controller->InAppInventory()->_purchaseMap.empty());
}

TEST_F(PurchaseControllerTest, APurchaseBeforeAnyInventoryIsSentButNotConsumed) {
    Catalogue({"g1"});
    billing.calls.clear();
    // No inventory has arrived yet. The receipt goes out from the purchase event alone, but
    // consuming needs an inventory that holds the product, so the later request does not reach the
    // store.
    billing.Listener().purchaseSucceededEvent(Owned("g1"));
    EXPECT_EQ(receipts, std::vector<std::string>{Receipt("g1")});
    controller->consumeProduct("g1");
    EXPECT_TRUE(billing.calls.empty());
}

TEST_F(PurchaseControllerTest, AnOwnedProductAsksForTheInventoryAgainOtherFailuresChangeNothing) {
    Catalogue({"g1"}, {"p1"});
    billing.calls.clear();
    // Failure 7 means that the store holds a purchase the controller has not dealt with, so it
    // asks for the inventory again. The query names gems and promos alike.
    billing.Listener().purchaseFailedEvent("already owned", 7);
    EXPECT_EQ(billing.calls, std::vector<std::string>{"query:g1,p1"});
    billing.Listener().purchaseFailedEvent("cancelled", 1);
    billing.Listener().queryInventoryFailedEvent("offline");
    billing.Listener().consumePurchaseFailedEvent("busy");
    // Still the one query from above: the three other failures neither ask the store again nor
    // send a receipt.
    EXPECT_EQ(billing.calls.size(), 1u);
    EXPECT_TRUE(receipts.empty());

    billing.Listener().billingNotSupportedEvent("no store");
    EXPECT_FALSE(controller->IsBillingSupported);

    billing.failPurchase = true;
    controller->PurchaseProduct("g1");
    // The purchase is the latest call, so no new inventory query has followed its failure at this
    // point.
    EXPECT_EQ(billing.calls.back(), "purchase:g1");
}

TEST_F(PurchaseControllerTest, TheControllerReachesItAsItsPurchasesWhileItLives) {
    EXPECT_EQ(Seam<Purchases>::Instance(), controller);
    // Destroying the object has to empty the seam too, or callers would be left with a pointer to
    // a dead controller.
    engine.DestroyNow(controller->Object());
    EXPECT_EQ(Seam<Purchases>::Instance(), nullptr);
}

// The receipt road through the real controller to the test server.
TEST(PurchaseReceiptTest, AnOwnedPurchasesReceiptReachesTheServer) {
    FakeBilling billing;
    StoreServer peer;
    StoreHarness h(peer.port);
    // The receipt travels over the logged-in connection, so the login has to be complete before
    // the inventory arrives.
    ASSERT_TRUE(h.LogIn());
    auto& object = h.engine->CreateObject("InAPPBilling");
    auto& controller = object.AddComponent<PurchaseController>();
    h.engine->Step(0);
    // Lists the product directly instead of running the catalogue; the controller sends receipts
    // for owned products that are on this list.
    controller.SKU = {"gems_100"};
    billing.Listener().queryInventorySucceededEvent({Owned("gems_100")}, {});

    const std::string ns = "zolvi:iq:payment";
    std::shared_ptr<const XmlElement> query;
    ASSERT_TRUE(peer.server.WaitUntil([&] {
        for (const auto& s : peer.server.Stanzas()) {
            const XmlElement* q = s->FirstElement();
            if (q != nullptr && q->Name().Namespace() == ns) {
                // Shares ownership of the whole stanza while pointing at its child, so the child
                // stays valid after the loop's list of stanzas is gone.
                query = std::shared_ptr<const XmlElement>(s, q);
                return true;
            }
        }
        return false;
    }));
    auto text = [&](const char* name) { return query->TextNamed(QName(ns, name)); };
    EXPECT_EQ(text("deviceid"), "device-abc");
    EXPECT_EQ(text("platform"), "mavrelandroid");
    // The purchase data travels in Base64 under "token", while the signature is sent as it came
    // from the store.
    EXPECT_EQ(text("token"), Base64::encodeToString(Owned("gems_100").originalJson, false));
    EXPECT_EQ(text("inappversion"), "v3");
    EXPECT_EQ(text("signature"), "sig-gems_100");
}

// The whole road: the controller consumes a purchase the server accepted or
// already holds ("409"), and the store's answer sends the next receipt; a
// receipt the server refuses otherwise stays owned.
TEST(PurchaseReceiptTest, AcceptedAndAlreadyHeldReceiptsAreConsumedInOrder) {
    FakeBilling billing;
    StoreServer peer;
    // Answers, in turn: already held, accepted, refused.
    std::atomic<int> answered{0};
    peer.server.SetResponder("zolvi:iq:payment", [&](const XmlElement& iq) {
        const std::string from = ZolviGameJabber::GAME_SERVER().Domain();
        // The count before the increase selects the answer: 0 for g1 gives an error with code 409,
        // 1 for g2 a result, and 2 for g3 an error with code 400.
        const int turn = answered++;
        if (turn == 1)
            return stanza_kit::Reply(iq, "result", from, "zolvi:iq:payment", true);
        auto reply = stanza_kit::Reply(iq, "error", from, "zolvi:iq:payment", false);
        auto error = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
        error->AddAttr(XmppConstants::QN_CODE, turn == 0 ? "409" : "400");
        error->SetBodyText(turn == 0 ? "held" : "bad receipt");
        reply->AddElement(std::move(error));
        return reply;
    });
    // Made after the responder is in place, so no receipt can meet the server's ordinary answer.
    StoreHarness h(peer.port);
    ASSERT_TRUE(h.LogIn());
    auto& controller = h.engine->CreateObject("InAPPBilling").AddComponent<PurchaseController>();
    h.engine->Step(0);
    controller.SKU = {"g1", "g2", "g3"};
    // The inventory comes in reverse, yet the receipts follow the product list. This fixes which
    // product gets which answer.
    billing.Listener().queryInventorySucceededEvent({Owned("g3"), Owned("g2"), Owned("g1")}, {});

    auto consumed = [&](const std::string& sku) {
        return h.StepUntil([&] {
            return std::find(billing.calls.begin(), billing.calls.end(), "consume:" + sku) !=
                   billing.calls.end();
        });
    };
    ASSERT_TRUE(consumed("g1"));
    // Plays the store's part: without this confirmation the controller would not send the receipt
    // for g2.
    billing.Listener().consumePurchaseSucceededEvent(Owned("g1"));
    ASSERT_TRUE(consumed("g2"));
    billing.Listener().consumePurchaseSucceededEvent(Owned("g2"));
    // This says only that the server has answered the third receipt, not that the client has read
    // the answer. The frames after it give the refusal time to arrive, so that the count of zero
    // means something.
    ASSERT_TRUE(h.StepUntil([&] { return answered == 3; }));
    for (int i = 0; i < 20; ++i)
        h.engine->Step(1.0 / 30);
    EXPECT_EQ(std::count(billing.calls.begin(), billing.calls.end(), "consume:g3"), 0);
}

}  // namespace
}  // namespace mavrel

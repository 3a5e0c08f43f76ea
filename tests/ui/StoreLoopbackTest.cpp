// The chest road, a card bought with gems and a store purchase, against the
// test server on loopback through the real controller.
#include "DrawnScreen.h"
#include "MetaKit.h"

#include "device/DesktopStoreSignature.h"
#include "device/FakeBilling.h"
#include "device/FakeDeviceIdentity.h"
#include "devserver/BattleFamily.h"
#include "devserver/DevServer.h"
#include "devserver/LoginFamily.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "devserver/TableFamily.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PurchaseController.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "protocol/meta/InAppProductStruct.h"
#include "testkit/TestStoreKey.h"
#include "ui/meta/CharacterOffers.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestElements.h"
#include "ui/meta/ChestTemplates.h"
#include "ui/meta/GemsInAppScript.h"
#include "ui/meta/InAppItemBehaviour.h"
#include "ui/meta/InAppUIScript.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/StoreTemplates.h"
#include "ui/meta/WinningChestInfoDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mavrel {
namespace {

// The test server with every family a login and the store need.
struct Peer {
    // The login, table and battle families attach themselves through the member initialisers,
    // before this body runs. The other two need the game's domain and are installed here, ahead of
    // Start, so the server has them all when it begins to listen.
    Peer() {
        const std::string game = ZolviGameJabber::GAME_SERVER().Domain();
        MetaFamilyOptions meta;
        // The purchase test signs its receipt with this same key; with two different keys the
        // server could not match the signature.
        meta.storeKey = testkit::kTestStoreKey;
        MetaFamily::Install(server, game, meta);
        SocialFamily::Install(server, game);
        port = server.Start();
    }

    // Must stay the first member: the families below hold on to it, battle also needs tables, and
    // members are built in the order of declaration and destroyed in reverse.
    DevServer server;
    TableFamily tables{server};
    LoginFamily login{server};
    BattleFamily battle{server, tables};
    std::uint16_t port = 0;
};

class StoreLoopbackTest : public ::testing::Test {
protected:
    // Logs in as a guest and waits for the chest info and the product list, which the tests
    // dereference straight away. A failed ASSERT here makes the test framework skip the test body.
    void SetUp() override {
        k.engine.GetResources().AddText("characterList", "");
        k.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        ASSERT_TRUE(k.StepUntilHandled("MSG_LOGGEDIN"));
        ASSERT_TRUE(k.StepUntilHandled("MSG_CHEST_INFO_SUCCESS"));
        ASSERT_TRUE(k.StepUntilHandled("MSG_INAPP_PRODUCT_LIST"));
    }

    // Searches the stanzas the server has recorded since the start, login included. It compares
    // the namespace of the first child element alone, so "zolvi:iq:payment" is found only when it
    // stands directly inside the stanza.
    bool Sent(const std::string& ns) const {
        for (const auto& s : peer.server.Stanzas())
            if (const XmlElement* q = s->FirstElement(); q && q->Name().Namespace() == ns)
                return true;
        return false;
    }

    // The order matters: the kit connects to the peer's port in its initialiser, so the peer has
    // to be running by then, and the two device fakes exist before the kit and outlive it.
    FakeDeviceIdentity device;
    FakeBilling billing;
    Peer peer;
    metatest::MetaKit k{peer.port};
};

TEST_F(StoreLoopbackTest, AChestIsOpenedWithGemsThenAnotherUnlocks) {
    auto& row = BuildChestBoxes(*k.lobby, 4);
    // The home panel's part: every open result goes to the row.
    k.app->OnOpenChestSuccess.Add(
        [&row](const OpenChestTaskData& r) { row.OpenChestReceievedPanel(r); });
    row.Fill(*k.app->ChestInfo());
    auto& slot1 = *row.winChests[0].Get();
    auto& slot2 = *row.winChests[1].Get();
    // The second slot arrives already unlocking while the first is locked, which decides what each
    // offers when tapped.
    ASSERT_TRUE(k.StepUntil([&] { return slot2.chestState == EChestState::eChestStateUnlocking; }));
    EXPECT_EQ(slot1.chestState, EChestState::eChestStateLocked);

    // The unlocking silver chest, opened now with gems.
    k.host->Object().SetAsLastSibling();
    testkit::DrawnScreen screen(k.engine);
    ASSERT_TRUE(screen.Tap(slot2.Object()));
    // The same dialog object serves both chests, so this reference is still good after
    // DisablePopUps.
    auto& dialog = *k.host->WinningChestDialog();
    ASSERT_TRUE(dialog.Object().FindChild("OpenNow")->ActiveSelf());
    ASSERT_TRUE(screen.Tap(*dialog.Object().FindChild("OpenNow/OpenNowButton")));
    ASSERT_TRUE(k.StepUntilHandled("MSG_OPEN_CHEST_SUCCESS"));
    k.Step();
    EXPECT_EQ(slot2.chestState, EChestState::eChestStateEmpty);
    auto* reveal = k.host->openChestSuccessInfo.Get();
    ASSERT_TRUE(reveal->Object().ActiveInHierarchy());
    EXPECT_EQ(reveal->cardNameText->text, "trophies");
    EXPECT_EQ(reveal->valueIncremented->text, "+ 250");
    EXPECT_EQ(reveal->numberOfCardsText->text, "3");
    EXPECT_EQ(k.app->GetCurrentUser()->Gems(), 140);
    k.host->DisablePopUps();

    // Nothing unlocks now: the locked golden chest offers its unlock.
    ASSERT_TRUE(screen.Tap(slot1.Object()));
    ASSERT_TRUE(dialog.Object().FindChild("StartUnlock")->ActiveSelf());
    ASSERT_TRUE(screen.Tap(*dialog.Object().FindChild("StartUnlock/UnlockButton")));
    // The tap alone changes nothing: the slot waits for the server's answer before it counts as
    // unlocking.
    EXPECT_EQ(slot1.chestState, EChestState::eChestStateLocked);
    ASSERT_TRUE(k.StepUntilHandled("MSG_START_UNLOCK_SUCCESS"));
    k.Step();
    EXPECT_EQ(slot1.chestState, EChestState::eChestStateUnlocking);
    // The countdown is already running, so the last digits are left out of the comparison; a
    // moment lost on the way to the server and back does not matter.
    EXPECT_EQ(slot1.timeRemainingText->text.substr(0, 4), "7H 5");
}

TEST_F(StoreLoopbackTest, AnOpenedCrownChestStartsItsCrownsAgainAndARefillKeepsItEmpty) {
    auto& row = BuildChestBoxes(*k.lobby, 4);
    row.Fill(*k.app->ChestInfo());
    k.Step();
    auto& crown = *row.crownChest.Get();
    ASSERT_EQ(crown.m_wonChest, 4);

    // The result is made by hand and given to the row directly, so no server reply takes part in
    // the reset.
    OpenChestTaskData result;
    result.slotType = ESlotType::eSlotTypeCrown;
    result.newDurationTime = 0;
    row.OpenChestReceievedPanel(result);
    k.Step();
    // The row has to clear the controller's own record, not just its display, because the next
    // Fill reads that record.
    EXPECT_EQ(k.app->ChestInfo()->m_crownChestData.current, "0");
    // The home panel fills the row again from the controller's record after
    // every chest reply; the opened chest must not come back with its crowns.
    row.Fill(*k.app->ChestInfo());
    k.Step();
    EXPECT_EQ(crown.m_wonChest, 0);
    EXPECT_EQ(crown.m_CrownWonText->text, "0 / 10");
}

TEST_F(StoreLoopbackTest, ACardIsBoughtWithGems) {
    auto& shop = BuildCardShop(*k.lobby);
    auto& tile = *shop.characterInappItemScript[0].Get();
    // The tile gets its offer some frames after it is built, so its price and card count mean
    // nothing until then.
    ASSERT_TRUE(k.StepUntil([&] { return tile.isInitialized(); }));
    const auto firstPrice = tile.price;
    const int cards = tile.getRemainingXpCount();
    // With a single card the offer would run out, and there would be no next price to compare at
    // the end.
    ASSERT_GE(cards, 2);
    shop.OnCharacterClicked(tile);
    k.Step();
    auto& dialog = *k.host->characterInfoScript.Get();
    const std::int64_t gemsBefore = k.app->GetCurrentUser()->Gems();
    dialog.SingleXpBtn->onClick.Raise();
    ASSERT_TRUE(k.StepUntilHandled("MSG_PURCHASE_CHARACTER_SUCCESS"));
    k.Step();
    EXPECT_TRUE(Sent("prux:iq:purchasecharacter"));
    // The reply's balance, or the wallet push that follows it.
    EXPECT_NE(k.app->GetCurrentUser()->Gems(), gemsBefore);
    EXPECT_EQ(tile.getRemainingXpCount(), cards - 1);
    EXPECT_NE(tile.price, firstPrice);
    // The price list has one entry per card still on sale, so it shrinks together with the tile's
    // count.
    EXPECT_EQ(k.app->Products()->inAppCharacterInfo[0].xpCostInProgression.size(),
              static_cast<std::size_t>(cards - 1));
}

TEST_F(StoreLoopbackTest, AStorePurchaseWhoseReceiptTheServerAcceptsIsConsumed) {
    auto& billingObject = k.Make("InAPPBilling");
    billingObject.SetTag(std::string(PurchaseController::kTag));
    auto& store = billingObject.AddComponent<PurchaseController>();
    // The store gets a copy of the catalogue, and the wait below ends once it offers "g1".
    store.MapAndInitializeStore(std::make_shared<InAppProductStruct>(*k.app->Products()));
    ASSERT_TRUE(k.StepUntil([&] { return store.IsOffered("g1"); }));
    BillingProductRecord g1;
    g1.productId = "g1";
    g1.price = "$0.99";
    // Plays the part of the device's store answering with its products. As g1 is the one product
    // it knows, the shop is expected to show exactly one tile.
    billing.Listener().queryInventorySucceededEvent({}, {g1});

    auto& shop = BuildGemsShop(*k.lobby);
    ASSERT_TRUE(k.StepUntil([&] { return shop.Tiles().size() == 1; }));
    auto* tile = shop.Tiles()[0];
    // The price is the store's own text, not a value from the server's catalogue.
    EXPECT_EQ(tile->priceText->text, "$0.99");
    tile->OnBuyClicked();
    ASSERT_EQ(billing.calls.back(), "purchase:g1");

    const std::int64_t gemsBefore = k.app->GetCurrentUser()->Gems();
    BillingPurchaseRecord bought;
    bought.productId = "g1";
    bought.orderId = "order-g1";
    bought.originalJson = R"({"productId":"g1","purchaseToken":"accepted"})";
    // The signature covers this exact text, so any change to originalJson has to be made before
    // this line.
    bought.signature = DesktopStoreSignature::Sign(testkit::kTestStoreKey, bought.originalJson);
    billing.Listener().purchaseSucceededEvent(bought);
    ASSERT_TRUE(k.StepUntilHandled("MSG_PAYMENT_SUCCESS"));
    EXPECT_TRUE(Sent("zolvi:iq:payment"));
    // Counted rather than merely found: a purchase consumed twice would fail here.
    EXPECT_EQ(std::count(billing.calls.begin(), billing.calls.end(), "consume:g1"), 1);
    // The server's wallet push after the receipt reaches the player.
    ASSERT_TRUE(k.StepUntil([&] { return k.app->GetCurrentUser()->Gems() != gemsBefore; }));
}

}  // namespace
}  // namespace mavrel

/*
 * Follows the shop from request to reported event: the catalogue, purchases, upgrades, video
 * rewards, receipts and offers. StoreTest and OfferTest work with the server's sample answers and
 * pushes and attach their listeners in SetUp, before anything is sent. ScriptedStoreTest writes
 * its own answers with Reply to reach broken, refused and late ones. Where the server answers by
 * itself, a test waits on a recorder's count before it reads an entry; after Reply or Push it
 * reads at once. The sample balances are fixed texts and do not add up from one answer to the
 * next.
 */
#include "device/DesktopStoreSignature.h"
#include "device/MainThreadQueue.h"
#include "protocol/MetaTestKit.h"
#include "protocol/meta/ConvertGemsToCoinsNotifierTask.h"
#include "protocol/meta/GetInAppProductListTask.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/PaymentReceiptTask.h"
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"
#include "protocol/meta/PurchaseCharacterNotifierTask.h"
#include "protocol/meta/PurchaseChestNotifierTask.h"
#include "protocol/meta/ShellBadges.h"
#include "protocol/meta/UpdateCardListener.h"
#include "protocol/meta/UpdateCardTask.h"
#include "protocol/meta/VideoAdSeenNotifierTask.h"
#include "protocol/meta/VideoAdsNotifierTask.h"
#include "xmpp/Base64.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class StoreTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Attached before any purchase, since the wallet push follows the answer without being
        // asked for.
        Listen<PlayerUpdateMoneyListenerTask>(
            [&](auto& t) { wallets.Attach(t.OnPlayerUpdateMoneyReceived); });
    }
    Recorder<GenericEventArgs1<PlayerInfoData>> wallets;
};

TEST_F(StoreTest, SampleCatalogueIsGroupedWithItsIdTexts) {
    Recorder<GenericEventArgs1<std::optional<InAppProductStruct>>> got;
    Send<GetInAppProductListTask>([&](auto& t) {
        got.Attach(t.OnGetInAppProductList);
        t.getProductList(kMetaServer, "mavrelandroid");
    });
    ASSERT_TRUE(WaitUntil([&] { return got.Count() == 1; }));
    const auto list = got.At(0).data_;
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->videoGems, "5");
    EXPECT_TRUE(list->videioAd);
    EXPECT_FALSE(list->tapJoy);
    EXPECT_EQ(list->offerTime, "3600");
    EXPECT_EQ(list->gemsText, "More gems");
    // Each id is followed by a comma, the last one included, so "g1,g2," stands for two products.
    // promoStr is different: it holds only p2, the promotion that is not yet purchased, and no
    // comma.
    EXPECT_EQ(list->gemsStr, "g1,g2,");
    EXPECT_EQ(list->chestStr, "c1,");
    EXPECT_EQ(list->charStr, "103,");
    EXPECT_EQ(list->promoStr, "p2");
    ASSERT_EQ(list->inappCoinsProductInfo.size(), 1u);
    const InAppProductInfo& coins = list->inappCoinsProductInfo[0];
    EXPECT_EQ(coins.getProductName(), "Bag of coins");
    EXPECT_EQ(coins.getProductValueLong(), 1000);
    EXPECT_EQ(coins.getProductCostLong(), 10);
    EXPECT_EQ(coins.getProductGroup(), "coins");
    EXPECT_EQ(list->inappGemsProductInfo.size(), 2u);
    ASSERT_EQ(list->inAppChestInfo.size(), 1u);
    EXPECT_EQ(list->inAppChestInfo[0].getCardCount(), 12);
    EXPECT_EQ(list->inAppChestInfo[0].getminGoldRange(), 200);
    // An upper bound that is not a number reads as 0 and does not cost the whole catalogue.
    EXPECT_EQ(list->inAppChestInfo[0].getmaxGoldRange(), 0);  // "x"
    ASSERT_EQ(list->inAppCharacterInfo.size(), 1u);
    // A copy, because consumeXp below changes the object while list is const.
    InAppCharacterInfo cards = list->inAppCharacterInfo[0];
    EXPECT_EQ(cards.getXpAvailableProgression(), (std::vector<std::int32_t>{10, 20, 0, 30}));
    EXPECT_EQ(cards.getCardAvailableToBuyCount(), 4);
    ASSERT_EQ(list->promoInfo.size(), 2u);
    EXPECT_TRUE(list->promoInfo[0].purchaseState);
    EXPECT_FALSE(list->promoInfo[1].purchaseState);
    EXPECT_EQ(list->promoInfo[1].getProductId(), "p2");
    EXPECT_EQ(list->promoInfo[1].actionUrl, "a/p2");

    // false uses up only the first step, so {10, 20, 0, 30} becomes {20, 0, 30}. true, further
    // down, uses up all that are left.
    cards.consumeXp(false);
    EXPECT_EQ(cards.getXpAvailableProgression(), (std::vector<std::int32_t>{20, 0, 30}));
    cards.consumeXp(true);
    EXPECT_TRUE(cards.getXpAvailableProgression().empty());
    // Consuming from an empty list must do nothing. The count to buy is still 4 afterwards, so it
    // does not follow from the steps that remain.
    cards.consumeXp(false);
    EXPECT_EQ(cards.getCardAvailableToBuyCount(), 4);

    InAppProductStruct kept = *list;
    kept.setPurchaseStateTrue("p2");
    EXPECT_TRUE(kept.promoInfo[1].purchaseState);
    // Clears the product lists and their id texts and puts the offer time back to "0", not to an
    // empty text.
    kept.ClearAll();
    EXPECT_EQ(kept.offerTime, "0");
    EXPECT_TRUE(kept.inappGemsProductInfo.empty());
    EXPECT_EQ(kept.gemsStr, "");
    EXPECT_EQ(kept.promoInfo.size(), 2u);  // promotions and the gems banner stay
    EXPECT_EQ(kept.gemsText, "More gems");
}

TEST_F(StoreTest, ChestPurchaseReportsThePurchaseThenItsContentsThenTheWallet) {
    std::vector<std::string> order;
    // Guards order, since the handlers may run on another thread than the test body.
    std::mutex lock;
    Recorder<GenericEventArgs1<ConsumeChestProductStruct>> bought;
    Recorder<GenericEventArgs1<OpenChestTaskData>> contents;
    Send<PurchaseChestNotifierTask>([&](auto& t) {
        bought.Attach(t.OnPurchaseChestSuccess);
        contents.Attach(t.OnOpenChestSuccess);
        t.OnPurchaseChestSuccess.Add([&](Task*, const auto&) {
            std::lock_guard g(lock);
            order.push_back("bought");
        });
        t.OnOpenChestSuccess.Add([&](Task*, const auto&) {
            std::lock_guard g(lock);
            order.push_back("contents");
        });
        // Only the chest id is filled in. The slot "3" and the balance 380 checked below therefore
        // come from the answer.
        t.sendPruchaseChest(kMetaServer, {"c1", "", std::nullopt});
    });
    // The wallet push is expected last, so once it is in, both earlier events should have been
    // recorded and order can be compared.
    ASSERT_TRUE(WaitUntil([&] { return wallets.Count() == 1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"bought", "contents"}));
    const ConsumeChestProductStruct& b = bought.At(0).data_;
    EXPECT_EQ(b.chestId, "c1");
    EXPECT_EQ(b.slotId, "3");
    EXPECT_EQ(b.gemsLong, 380);
    const OpenChestTaskData& c = contents.At(0).data_;
    EXPECT_EQ(c.slotType, ESlotType::eSlotTypeInapp);
    // The contents of a bought chest are marked as an in-app slot with number 0, although the
    // purchase itself reports slot "3".
    EXPECT_EQ(c.slotId, 0);
    EXPECT_EQ(c.usergems, 380);
    EXPECT_EQ(c.coingained, "220");
    EXPECT_EQ(c.newCharId, 103);
    EXPECT_EQ(c.tableId.Str(), kGameDomain);
    // 490 comes from the sample push and is unrelated to the 380 in the purchase answer.
    EXPECT_EQ(wallets.At(0).data_.gems, "490");
}

TEST_F(StoreTest, CardAndCoinPurchasesCarryTheNewBalances) {
    Recorder<GenericEventArgs1<ConsumeCharacterProductStruct>> cards;
    Send<PurchaseCharacterNotifierTask>([&](auto& t) {
        cards.Attach(t.OnPurchaseCharacterSuccess);
        t.sendPruchaseCharacter(kMetaServer, {"103", false, std::nullopt, 0});
    });
    Recorder<GenericEventArgs1<PurchaseCoinFromGemsStruct>> coins;
    Send<ConvertGemsToCoinsNotifierTask>([&](auto& t) {
        coins.Attach(t.OnPurchaseCoinSuccess);
        t.sendPruchaseCoin(kMetaServer, {"coins_1", "", std::nullopt, std::nullopt, false});
    });
    // The wait covers the coins and both wallet pushes but not the card event, so its count is
    // asserted before At(0) is read.
    ASSERT_TRUE(WaitUntil([&] { return coins.Count() == 1 && wallets.Count() == 2; }));
    ASSERT_EQ(cards.Count(), 1u);
    EXPECT_EQ(cards.At(0).data_.id_, "103");
    EXPECT_FALSE(cards.At(0).data_.isAllCards);
    EXPECT_EQ(cards.At(0).data_.gemsLong, 480);
    EXPECT_EQ(cards.At(0).data_.current_Xp, 14);
    EXPECT_EQ(coins.At(0).data_.gemsLong, 490);
    EXPECT_EQ(coins.At(0).data_.coinLong, 6000);
}

TEST_F(StoreTest, SampleUpgradeDescribesTheCardAtItsNewLevel) {
    Recorder<GenericEventArgs1<UpgradeCardInfoStruct>> ok;
    Send<UpdateCardTask>([&](auto& t) {
        ok.Attach(t.OnUpgradeCardSuccess);
        t.sendUpgradeCharacter(kMetaServer, "7");
    });
    ASSERT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
    const UpgradeCardInfoStruct& u = ok.At(0).data_;
    EXPECT_EQ(u.m_charID, 7);
    // m_gems is optional. Comparing it with 350 also fails when no balance was sent, so no
    // separate has_value check is needed.
    EXPECT_EQ(u.m_gems, 350);
    EXPECT_EQ(u.m_name, "Archer");
    EXPECT_EQ(u.m_type, "character");
    EXPECT_EQ(u.m_level, 3);
    EXPECT_EQ(u.m_currentXP, 2);
    EXPECT_EQ(u.m_targetXP, 20);
    EXPECT_EQ(u.m_upgradevalue, "400");
    EXPECT_EQ(u.m_health, 440);
    EXPECT_EQ(u.m_incHealth, 40);
    EXPECT_EQ(u.m_attack, 66);
    EXPECT_EQ(u.m_incattack, 6);
    EXPECT_EQ(u.m_speed, 12);
    EXPECT_EQ(u.m_incSpeed, 0);
    EXPECT_EQ(u.spell_factor, 3);
    EXPECT_EQ(u.spell_incFactor, 1);
    EXPECT_EQ(u.factorName, "Burn");
    EXPECT_EQ(u.m_infoText, "Shoots far");
    EXPECT_EQ(u.spell_duration, 0);  // "x" is read leniently
    EXPECT_EQ(u.spell_Range, 5);
}

TEST_F(StoreTest, VideoReportAndClaimFromTheSamples) {
    Recorder<GenericEventArgs2<std::string, std::string>> watched;
    Send<VideoAdsNotifierTask>([&](auto& t) {
        watched.Attach(t.OnWatchVedioSuccess);
        t.sendVedioAdd(kMetaServer, "mavrelandroid", "1.2.3");
    });
    Recorder<GenericEventArgs1<std::string>> claimed;
    Send<VideoAdSeenNotifierTask>([&](auto& t) {
        claimed.Attach(t.OnClaimVideoAdsSuccess);
        t.ClaimVideoAds(kMetaServer, VideoAdSeenNotifierTask::ReasonFor({3}), "mavrelandroid");
    });
    ASSERT_TRUE(WaitUntil([&] { return watched.Count() == 1 && claimed.Count() == 1; }));
    EXPECT_EQ(watched.At(0).data1_, "");
    EXPECT_EQ(watched.At(0).data2_, "");
    EXPECT_EQ(claimed.At(0).data_, "daily");
}

TEST_F(StoreTest, ASignedReceiptIsAcceptedAndTheWalletFollows) {
    const std::string data = R"({"productId":"g1","purchaseToken":"sample-1"})";
    Recorder<GenericEventArgs1<std::string>> ok;
    Send<PaymentReceiptTask>([&](auto& t) {
        ok.Attach(t.OnPaymentReceiptSuccess);
        t.SendPaymentReceipt(Jid(), "dev-1", "mavrelandroid", "gems_100",
                             Base64::encodeToString(data, false), "v3",
                             DesktopStoreSignature::Sign(testkit::kTestStoreKey, data));
    });
    ASSERT_TRUE(WaitUntil([&] { return ok.Count() == 1 && wallets.Count() == 1; }));
    // The event hands back the product name the caller passed, "gems_100", and not the "g1" inside
    // the signed data.
    EXPECT_EQ(ok.At(0).data_, "gems_100");
}

class ScriptedStoreTest : public ScriptedMetaTest {};

TEST_F(ScriptedStoreTest, ABrokenBalanceKeepsTheOldOneAndHidesOnlyTheContents) {
    const std::string ns = "prux:iq:purchasechest";
    Recorder<GenericEventArgs1<ConsumeChestProductStruct>> bought;
    Recorder<GenericEventArgs1<OpenChestTaskData>> contents;
    Recorder<GenericEventArgs2<std::string, bool>> failed;
    auto task = Send<PurchaseChestNotifierTask>([&](auto& t) {
        bought.Attach(t.OnPurchaseChestSuccess);
        contents.Attach(t.OnOpenChestSuccess);
        failed.Attach(t.OnPurchaseChestError);
        t.sendPruchaseChest(kMetaServer, {"c1", "", std::nullopt});
    });
    Reply(*task, "result", Query(ns, "<id>c1</id><gems>lots</gems>"));
    // Read without waiting, so these tests rely on Reply returning only after the answer has been
    // handled.
    ASSERT_EQ(bought.Count(), 1u);
    // A balance that is not a number leaves gemsLong empty and not 0, so a caller can tell an
    // unknown balance from an empty purse. The purchase itself still counts as made, and no error
    // is raised.
    EXPECT_FALSE(bought.At(0).data_.gemsLong.has_value());
    EXPECT_EQ(contents.Count(), 0u);
    EXPECT_EQ(failed.Count(), 0u);
}

TEST_F(ScriptedStoreTest, AForgedPurchaseResultIsNotTaken) {
    Recorder<GenericEventArgs1<PurchaseCoinFromGemsStruct>> ok;
    auto task = Send<ConvertGemsToCoinsNotifierTask>([&](auto& t) {
        ok.Attach(t.OnPurchaseCoinSuccess);
        t.sendPruchaseCoin(kMetaServer, {"coins_1", "", std::nullopt, std::nullopt, false});
    });
    // Id and namespace fit, but the sender is not the address the request went to. The answer is
    // dropped and the request keeps waiting, which the time-out below confirms.
    Reply(*task, "result", Query("prux:iq:purchasecoin", "<gems>999999</gems>"),
          "bank@elsewhere.test");
    EXPECT_EQ(ok.Count(), 0u);
    // No answer at all: only Timeout, and the session ends the connection.
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    // A reply after the time-out finds no task waiting for it.
    Reply(*task, "result", Query("prux:iq:purchasecoin", "<gems>5</gems>"));
    EXPECT_EQ(ok.Count(), 0u);
}

struct CountingShell : ShellBadges {
    void FireTournamentBadgeEnable() override {}
    void CheckForShowingAlertBadgeOnMainMenu() override { ++checks; }
    int checks = 0;
};

TEST(CatalogueBadgeTest, ANewCatalogueAsksTheShellFromTheMainLoop) {
    // The queue is shared by the whole process, so items left by earlier tests are run before the
    // counting shell is registered.
    MainThreadQueue::Instance().DrainAll();
    CountingShell shell;
    ShellBadges::Register(&shell);
    InAppProductStruct catalogue;
    catalogue.setInAppString();
    // The request is only queued at this point. EXPECT is used throughout so that a failure cannot
    // leave the test early, with the registered pointer still aimed at a shell that no longer
    // exists.
    EXPECT_EQ(shell.checks, 0);
    MainThreadQueue::Instance().DrainAll();
    EXPECT_EQ(shell.checks, 1);
    // An item queued before the shell went away finds nobody to call.
    catalogue.setInAppString();
    // The queued item looks up the shell when it runs, not when it is queued; otherwise it would
    // call the old one and checks would reach 2.
    ShellBadges::Register(nullptr);
    MainThreadQueue::Instance().DrainAll();
    EXPECT_EQ(shell.checks, 1);
}

TEST_F(ScriptedStoreTest, RefusalsCarryTheirFlags) {
    Recorder<GenericEventArgs1<PurchaseCharacterErrorStruct>> cards;
    // A request is finished by its first answer, so every refusal needs a new one. All of them
    // report to the same recorder, in the order of the replies.
    auto ask = [&] {
        return Send<PurchaseCharacterNotifierTask>([&](auto& t) {
            cards.Attach(t.OnPurchaseCharacterError);
            t.sendPruchaseCharacter(kMetaServer, {"ch7", true, std::nullopt, 0});
        });
    };
    Reply(*ask(), "error", "");
    Reply(*ask(), "error", Query("prux:iq:purchasecharacter", "<refresh_shop/>"));
    Reply(*ask(), "error", Query("prux:iq:purchasecharacter", "<buygems/>"));
    ASSERT_EQ(cards.Count(), 3u);
    // An error without a query sets neither flag; each flag comes only from its own element.
    EXPECT_FALSE(cards.At(0).data_.isBuyGems || cards.At(0).data_.isRefereshShop);
    EXPECT_TRUE(cards.At(1).data_.isRefereshShop);
    EXPECT_FALSE(cards.At(1).data_.isBuyGems);
    EXPECT_TRUE(cards.At(2).data_.isBuyGems);

    Recorder<GenericEventArgs1<PurchaseCoinFromGemsStruct>> coins;
    auto coin = [&] {
        return Send<ConvertGemsToCoinsNotifierTask>([&](auto& t) {
            coins.Attach(t.OnPurchaseCoinError);
            t.sendPruchaseCoin(kMetaServer, {"coins_1", "", std::nullopt, std::nullopt, false});
        });
    };
    Reply(*coin(), "error", "");
    Reply(*coin(), "error", Query("prux:iq:purchasecoin", "<id>coins_1</id><buygems/>"));
    ASSERT_EQ(coins.Count(), 2u);
    EXPECT_EQ(coins.At(0).data_.id_, "");
    EXPECT_EQ(coins.At(1).data_.id_, "coins_1");
    EXPECT_TRUE(coins.At(1).data_.buygems);
}

TEST_F(ScriptedStoreTest, AnUpgradeThatCannotBeReadIsReportedAsSuch) {
    const std::string ns = "prux:iq:update:character";
    Recorder<GenericEventArgs1<UpgradeCardInfoStruct>> ok;
    Recorder<GenericEventArgs2<std::string, bool>> failed;
    auto ask = [&] {
        return Send<UpdateCardTask>([&](auto& t) {
            ok.Attach(t.OnUpgradeCardSuccess);
            failed.Attach(t.OnUpgradeCardError);
            t.sendUpgradeCharacter(kMetaServer, "7");
        });
    };
    // Four answers, three failures. No character element fails, and so does a character with
    // nothing but an empty health. A character with only an id is accepted, and the last answer is
    // an error stanza. The failures are therefore recorded as 0, 1 and 2 for the first, second and
    // fourth reply.
    Reply(*ask(), "result", Query(ns, "<gems>5</gems>"));
    Reply(*ask(), "result", Query(ns, "<character><health/></character>"));
    Reply(*ask(), "result", Query(ns, "<character><id>4</id></character>"));
    Reply(*ask(), "error", Query(ns, "<buygems/>"));
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data1_, "Some error occured ");
    EXPECT_EQ(failed.At(1).data1_, "Some error occured ");
    EXPECT_FALSE(failed.At(1).data2_);
    // An error stanza has its own text, different from the one for a result that could not be
    // read.
    EXPECT_EQ(failed.At(2).data1_, "Error occured while updating player");
    EXPECT_TRUE(failed.At(2).data2_);
    ASSERT_EQ(ok.Count(), 1u);
    const UpgradeCardInfoStruct& bare = ok.At(0).data_;
    // Missing numbers read as 0, while a missing balance stays unset.
    EXPECT_EQ(bare.m_health, 0);
    EXPECT_EQ(bare.m_name, "");  // absent: empty, not the default
    EXPECT_EQ(bare.m_infoText, "");
    EXPECT_FALSE(bare.m_gems.has_value());
}

TEST_F(StoreTest, CardUpgradePushesAreLeftToTheStack) {
    Recorder<GenericEventArgs1<UpgradeCardInfoStruct>> got;
    // Attached so that a count of zero means the listener passed the push over, not that nothing
    // was listening.
    Listen<UpdateCardListener>([&](auto& t) { got.Attach(t.OnUpgradeCardReceived); });
    Push(Iq("set", "u1", kGameDomain, Query("prux:iq:update:card", "<id>7</id>")));
    EXPECT_EQ(got.Count(), 0u);
    // Nobody takes it, so the client refuses it as any unknown request.
    EXPECT_EQ(AnswerFor("u1"), "error");
}

class OfferTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        Listen<OfferReceiveListener>([&](auto& t) { offers.Attach(t.offerReceived); });
    }
    Recorder<GenericEventArgs1<OfferReceivedData>> offers;
};

TEST_F(OfferTest, SampleOfferGathersEveryCardAndItsChest) {
    Push(SamplePush("prux:iq:offerreceive", "o1"));
    ASSERT_EQ(offers.Count(), 1u);
    const OfferReceivedData& o = offers.At(0).data_;
    // The offer's own 40 gems are separate from the 10 inside its chest, checked below.
    EXPECT_EQ(o.gems, "40");
    EXPECT_TRUE(o.isConsumed);
    EXPECT_EQ(o.productId, "p1");
    ASSERT_EQ(o.charList.size(), 3u);
    EXPECT_EQ(o.charList[0].cardId, "3");
    EXPECT_EQ(o.charList[2].cardCount, "5");
    ASSERT_TRUE(o.chestData.has_value());
    EXPECT_EQ(o.chestData->chestBoxType, EChestType::eChestTypeLegendary);
    EXPECT_EQ(o.chestData->gemsGained, "10");
    EXPECT_EQ(o.chestData->coingained, "900");
    // The three cards belong to the offer's list and are not repeated in the chest.
    EXPECT_TRUE(o.chestData->charactor.empty());
    EXPECT_EQ(AnswerFor("o1"), "result");
}

TEST_F(OfferTest, AnOfferOfTypeGetIsTakenAndAnswered) {
    Push(Iq("get", "o2", kGameDomain,
            Query("prux:iq:offerreceive", "<gems>3</gems><money>50</money>")));
    ASSERT_EQ(offers.Count(), 1u);
    // An offer without a chest leaves chestData unset, so a reader has to check it before use.
    EXPECT_FALSE(offers.At(0).data_.chestData.has_value());
    EXPECT_EQ(AnswerFor("o2"), "result");
}

}  // namespace
}  // namespace mavrel

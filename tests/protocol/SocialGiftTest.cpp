/*
 * Covers the gift store from its records in memory to the tasks that fetch and buy. The hash and
 * the catalogue are separate requests, and the catalogue event hands back the hash next to the
 * store. A purchase is different: it is confirmed by a push, which a second task listens for and
 * acknowledges. The scripted tests check which answers raise an error event and which raise
 * nothing.
 */
#include "protocol/SocialTestKit.h"
#include "protocol/meta/BuyGiftItemResponseListenerTask.h"
#include "protocol/meta/BuyGiftItemTask.h"
#include "protocol/meta/GetGiftStoreItemsTask.h"
#include "protocol/meta/GetGiftsStoreHashTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

TEST(GiftStoreRecordsTest, ACategoryTakesItsFirstIndexedGiftsIndexAndNoGiftTwice) {
    VirtualGiftCategory category("drinks");
    std::vector<std::string> changed;
    category.PropertyChanged.Add(
        [&](const void*, const std::string& name) { changed.push_back(name); });
    auto tea = std::make_shared<VirtualGift>("Tea", "10", -1);
    auto juice = std::make_shared<VirtualGift>("Juice", "20", 5);
    category.addVirtualItem(tea);
    // Tea has index -1, which counts as no index, so the category stays at -1. Juice then sets it
    // to 5, and Soda's 6 comes too late to change it.
    EXPECT_EQ(category.CategoryIndex(), -1);
    category.addVirtualItem(juice);
    category.addVirtualItem(juice);
    category.addVirtualItem(nullptr);
    category.addVirtualItem(std::make_shared<VirtualGift>("Soda", "30", 6));
    EXPECT_EQ(category.CategoryIndex(), 5);
    // Five calls leave three gifts: the second Juice and the null pointer are dropped without an
    // error.
    EXPECT_EQ(category.getVirtualItems().size(), 3u);
    // Taking the index is no property change.
    EXPECT_TRUE(changed.empty());
    category.SetIsSelected(true);
    EXPECT_EQ(changed, std::vector<std::string>{"IsSelected"});

    VirtualGiftsStore store;
    // The category is moved into the shared one and must not be read under its old name after
    // this. The cost lookups below work on the moved gifts.
    auto shared = std::make_shared<VirtualGiftCategory>(std::move(category));
    store.addVirtualItemCategory(shared);
    store.addVirtualItemCategory(shared);
    EXPECT_EQ(store.getVirtualItemsStore().size(), 1u);
    EXPECT_EQ(store.GetGiftCost(6), "30");
    // The lookup treats -1 like any other index and finds Tea. An index that no gift has, such as
    // 99, gives the text "0".
    EXPECT_EQ(store.GetGiftCost(-1), "10");
    EXPECT_EQ(store.GetGiftCost(99), "0");
}

class GiftTest : public SocialTest {};

TEST_F(GiftTest, SampleHashThenCatalogueByCategory) {
    Recorder<GenericEventArgs1<std::string>> hashes;
    Send<GetGiftsStoreHashTask>([&](auto& t) {
        hashes.Attach(t.OnGetGiftsHashSuccess);
        t.GetGiftsStoreHash(kMetaServer);
    });
    Recorder<GenericEventArgs2<VirtualGiftsStore, std::string>> stores;
    Send<GetGiftStoreItemsTask>([&](auto& t) {
        stores.Attach(t.OnGetGiftsItemsSuccess);
        t.getGiftsStoreItems(kMetaServer, "gh-3");
    });
    ASSERT_TRUE(WaitUntil([&] { return hashes.Count() == 1 && stores.Count() == 1; }));
    EXPECT_EQ(hashes.At(0).data_, "gh-3");
    // Kept in a local because store below is a reference into it.
    const auto got = stores.At(0);
    EXPECT_EQ(got.data2_, "gh-3");
    const VirtualGiftsStore& store = got.data1_;
    EXPECT_EQ(store.getImageUrl(), "https://img.test/gifts/");
    EXPECT_EQ(store.getIconsPerRow(), 4);
    const auto& categories = store.getVirtualItemsStore();
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0]->CategoryName(), "drinks");
    EXPECT_EQ(categories[0]->CategoryIndex(), 5);
    const auto gifts = categories[0]->getVirtualItems();
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(gifts[0]->GiftName(), "Tea");
    EXPECT_EQ(gifts[0]->GiftIndex(), -1);
    EXPECT_EQ(gifts[2]->GiftCost(), "30");
    // A category without a name or gifts is kept, with an empty name and the index -1.
    EXPECT_EQ(categories[1]->CategoryName(), "");
    EXPECT_EQ(categories[1]->CategoryIndex(), -1);
    EXPECT_TRUE(categories[1]->getVirtualItems().empty());
}

TEST_F(GiftTest, APurchaseIsConfirmedByThePushWhichIsAcknowledged) {
    Recorder<GenericEventArgs1<std::string>> bought;
    // The listener is registered before the purchase is sent, otherwise the confirming push could
    // arrive with nobody to raise it.
    Listen<BuyGiftItemResponseListenerTask>([&](auto& t) { bought.Attach(t.OnBuyGiftSuccess); });
    Send<BuyGiftItemTask>([&](auto& t) {
        // The task gets a pointer to a local that ends with this lambda, so the gift must not be
        // read through it later.
        SendGiftInfo gift("table7@game.chat.test", "5", "20");
        gift.addToId("ann");
        t.BuyGiftItem(kMetaServer, &gift);
    });
    ASSERT_TRUE(WaitUntil([&] { return bought.Count() == 1; }));
    EXPECT_EQ(bought.At(0).data_, "20");
    Push(Iq("set", "g2", kGameDomain, Query("game:iq:buygiftRes")));
    Push(Iq("get", "g3", kGameDomain, Query("game:iq:buygiftRes", "<cost>5</cost>")));
    ASSERT_EQ(bought.Count(), 2u);
    // The push without a cost still counts as a confirmation and raises an empty text. The "get"
    // raises nothing and is refused with an error, which is why the count stops at two.
    EXPECT_EQ(bought.At(1).data_, "");
    EXPECT_EQ(AnswerFor("g2"), "result");
    EXPECT_EQ(AnswerFor("g3"), "error");
}

class ScriptedGiftTest : public ScriptedSocialTest {};

TEST_F(ScriptedGiftTest, EmptyHashesRaiseNothingAndFailuresRaiseTheErrorEvents) {
    Recorder<GenericEventArgs1<std::string>> hashes;
    Recorder<EventArgs> hashErrors;
    auto hash = [&] {
        return Send<GetGiftsStoreHashTask>([&](auto& t) {
            hashes.Attach(t.OnGetGiftsHashSuccess);
            hashErrors.Attach(t.OnGetGiftsHashError);
            t.GetGiftsStoreHash(kMetaServer);
        });
    };
    // An empty hash raises neither event: the one hash error counted at the end belongs to the
    // error reply that follows.
    Reply(*hash(), "result", Query("game:iq:giftshash", "<giftshash/>"));
    Reply(*hash(), "error", "");
    Recorder<GenericEventArgs2<VirtualGiftsStore, std::string>> stores;
    Recorder<EventArgs> storeErrors;
    auto items = [&] {
        return Send<GetGiftStoreItemsTask>([&](auto& t) {
            stores.Attach(t.OnGetGiftsItemsSuccess);
            storeErrors.Attach(t.OnGetGiftsItemsError);
            t.getGiftsStoreItems(kMetaServer, "gh-3");
        });
    };
    // Written out by hand because this stanza must carry no type. The call to items() sends the
    // request, and its id ties the answer to it.
    Push("<iq id=\"" + items()->RequestId() + "\" from=\"game.chat.test\">" +
         Query("game:iq:giftitems", "<count>2</count>") + "</iq>");
    // One index that is not a number fails the whole catalogue.
    Reply(*items(), "result",
          Query("game:iq:giftitems", "<category><giftitem><index>x</index></giftitem></category>"));
    items();
    // An answer without a type is no result: that request ends with its
    // error at once; only the one that got no answer ends by its time-out.
    ExpireTimeouts();
    // Three errors come from the untyped answer, the unreadable index and the time-out. A time-out
    // count of exactly one shows that the first two requests had already ended and did not expire
    // as well.
    ASSERT_TRUE(WaitUntil([&] { return storeErrors.Count() == 3 && timeouts.load() == 1; }));
    EXPECT_EQ(hashes.Count(), 0u);
    EXPECT_EQ(hashErrors.Count(), 1u);
    EXPECT_EQ(stores.Count(), 0u);
}

}  // namespace
}  // namespace mavrel

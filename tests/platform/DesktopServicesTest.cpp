/*
 * Drives the desktop analytics log, the local store, the launch address and the config parser
 * through their public calls. The store tests attach an Answers listener, make a request, drain
 * the shared MainThreadQueue, because answers are delivered only there, and then compare the text
 * the listener noted. That queue is one instance for the whole process, so the store tests drain
 * it before they end and no answer is left to run in a later test. The analytics test reads its
 * file back from a scoped data folder instead.
 */
#include "device/AnalyticsService.h"
#include "device/AppActivity.h"
#include "device/Billing.h"
#include "device/Config.h"
#include "device/DesktopStoreSignature.h"
#include "device/Files.h"
#include "device/MainThreadQueue.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <sstream>

namespace mavrel {
namespace {

TEST(DesktopAnalyticsTest, EachRecordIsOneJsonLineInTheDataFolderWithoutTheKeys) {
    testkit::ScopedDataFolder folder;
    DesktopAnalyticsService service;
    // The record may say only whether each key was given. The text search further down proves that
    // the key itself is not written.
    service.StartSession("IOSSECRET", "");
    // The value holds a line break and quotes on purpose. Written unescaped, it would split this
    // record over two lines, and both the parsing and the count of three below would fail.
    service.LogEvent("start_battle", {{"user_money", "-1"}, {"arena", "line\nbreak \"q\""}});
    service.LogError("Cross_Promo_Error", "Promotional games list error");

    const auto path = folder / DesktopAnalyticsService::kFileName;
    const std::string text = files::ReadAll(path);
    EXPECT_EQ(text.find("IOSSECRET"), std::string::npos);
    std::istringstream lines(text);
    // The ordered variant keeps keys as they stand in the file, so the dump compared below also
    // checks that user_money comes before arena. Plain nlohmann::json would sort the keys and put
    // arena first.
    std::vector<nlohmann::ordered_json> records;
    for (std::string line; std::getline(lines, line);)
        records.push_back(nlohmann::ordered_json::parse(line));
    // This has to stop the test on failure, since the lines below index up to records[2].
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["session"]["ios_key_set"], true);
    EXPECT_EQ(records[0]["session"]["android_key_set"], false);
    EXPECT_EQ(records[1]["event"], "start_battle");
    EXPECT_EQ(records[1]["parameters"].dump(),
              R"({"user_money":"-1","arena":"line\nbreak \"q\""})");
    EXPECT_EQ(records[2]["error"], "Cross_Promo_Error");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which must let the owner read
    // and write and give nobody else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Records the store's answers as text.
class Answers : public BillingListener {
public:
    void billingSupportedEvent() override { seen.push_back("supported"); }
    void billingNotSupportedEvent(const std::string& e) override { seen.push_back("not:" + e); }
    void queryInventorySucceededEvent(const std::vector<BillingPurchaseRecord>& purchases,
                                      const std::vector<BillingProductRecord>& skus) override {
        // Each purchase is followed by a space and each product is preceded by one, with the bar
        // between them. One owned product therefore reads "inventory:gems_500 | gems_100=$0.99",
        // and with nothing owned the bar comes straight after the colon.
        std::string line = "inventory:";
        for (const auto& p : purchases)
            line += p.productId + " ";
        line += "|";
        for (const auto& s : skus)
            line += " " + s.productId + "=" + s.price;
        seen.push_back(line);
    }
    void queryInventoryFailedEvent(const std::string& e) override {
        seen.push_back("queryFailed:" + e);
    }
    void purchaseSucceededEvent(const BillingPurchaseRecord& p) override {
        seen.push_back("bought:" + p.productId);
        // The noted text holds just the product id, so the whole record is kept for the checks on
        // originalJson and signature.
        last = p;
    }
    // The message is ignored and the response code noted, so the tests do not depend on its
    // wording.
    void purchaseFailedEvent(const std::string&, int response) override {
        seen.push_back("buyFailed:" + std::to_string(response));
    }
    void consumePurchaseSucceededEvent(const BillingPurchaseRecord& p) override {
        seen.push_back("consumed:" + p.productId);
    }
    void consumePurchaseFailedEvent(const std::string&) override {
        seen.push_back("consumeFailed");
    }

    std::vector<std::string> seen;
    BillingPurchaseRecord last;
};

TEST(DesktopBillingTest, TheLocalStoreSellsWhatItOffersOnceUntilConsumed) {
    DesktopBilling store;
    Answers answers;
    store.registerListener(&answers);
    store.AddProduct({"gems_100", "inapp", "$0.99", "100 gems", "", "USD", 990000});
    BillingPurchaseRecord owned;
    owned.productId = "gems_500";
    // This product is owned before it is put on sale. The inventory must then list it on both
    // sides of the bar.
    store.AddOwned(owned);
    store.AddProduct({"gems_500", "inapp", "$3.99", "500 gems", "", "USD", 3990000});

    // Clearing first means that each expectation sees the answers to its own request and no
    // others. The deduced return type is a plain vector, so the result is a copy that the next
    // clear cannot touch.
    auto step = [&](auto request) {
        answers.seen.clear();
        request();
        // Nothing is answered inside the request itself.
        EXPECT_TRUE(answers.seen.empty());
        MainThreadQueue::Instance().DrainAll();
        return answers.seen;
    };
    using V = std::vector<std::string>;
    // The order of these three steps matters. The refused init leaves the store closed, so buying
    // gems_100 fails although it is on sale, and only the init with a key opens it.
    EXPECT_EQ(step([&] { store.init(""); }), V{"not:no store public key"});
    EXPECT_EQ(step([&] { store.purchaseProduct("gems_100"); }), V{"buyFailed:4"});
    EXPECT_EQ(step([&] { store.init("KEY"); }), V{"supported"});
    // An id the store does not know is left out of the answer; it does not make the whole query
    // fail.
    EXPECT_EQ(step([&] {
                  store.queryInventory({"gems_100", "gems_500", "nope"});
              }),
              V{"inventory:gems_500 | gems_100=$0.99 gems_500=$3.99"});
    EXPECT_EQ(step([&] { store.purchaseProduct("gems_100"); }), V{"bought:gems_100"});
    EXPECT_EQ(nlohmann::json::parse(answers.last.originalJson)["productId"], "gems_100");
    // A bought product stays owned, so buying it again is refused with its own code until the
    // consume below. After that consume there is nothing left to use up, and a second one fails.
    EXPECT_EQ(step([&] { store.purchaseProduct("gems_100"); }),
              V{"buyFailed:" + std::to_string(BillingService::kItemAlreadyOwned)});
    EXPECT_EQ(step([&] { store.consumeProduct("gems_100"); }), V{"consumed:gems_100"});
    EXPECT_EQ(step([&] { store.consumeProduct("gems_100"); }), V{"consumeFailed"});
    EXPECT_EQ(step([&] { store.purchaseProduct("unknown"); }), V{"buyFailed:4"});

    // A listener that left hears nothing of answers still queued.
    store.purchaseProduct("gems_100");
    store.unregisterListener(&answers);
    // Drops the "buyFailed:4" left by the last step, which would otherwise fail the check for an
    // empty list.
    answers.seen.clear();
    MainThreadQueue::Instance().DrainAll();
    EXPECT_TRUE(answers.seen.empty());
}

TEST(DesktopBillingTest, TheProgramsStoreOffersWhatTheGameAsksForAndSignsWhatItSells) {
    DesktopBilling store;
    store.OfferEveryAskedProduct();
    Answers answers;
    store.registerListener(&answers);
    store.AddProduct({"gems_100", "inapp", "$0.99", "100 gems", "", "USD", 990000});
    auto step = [&](auto request) {
        answers.seen.clear();
        request();
        MainThreadQueue::Instance().DrainAll();
        return answers.seen;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(step([&] { store.init("KEY"); }), V{"supported"});
    // A scripted product keeps its price; the others get the test price.
    const std::string test(DesktopBilling::kTestPrice);
    // The id g1 is asked for twice but listed once, and the products come in the order of the
    // request. Being asked for is also what puts g1 on sale for the purchase that follows.
    EXPECT_EQ(step([&] {
                  store.queryInventory({"gems_100", "g1", "g1", "", "p1"});
              }),
              V{"inventory:| gems_100=$0.99 g1=" + test + " p1=" + test});
    EXPECT_EQ(step([&] { store.purchaseProduct("g1"); }), V{"bought:g1"});
    // The stand-in signature of exactly the purchase data, under the key it
    // was set up with; a real store's signature it could never be taken for.
    EXPECT_TRUE(
        DesktopStoreSignature::Matches("KEY", answers.last.originalJson, answers.last.signature));
    EXPECT_FALSE(
        DesktopStoreSignature::Matches("KEY2", answers.last.originalJson, answers.last.signature));
    // One added space is enough to break the match. The signature has to be checked against the
    // exact text received, not against JSON that was parsed and written out again.
    EXPECT_FALSE(DesktopStoreSignature::Matches("KEY", answers.last.originalJson + " ",
                                                answers.last.signature));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(answers.last.signature.rfind(DesktopStoreSignature::kPrefix, 0), 0u);
    EXPECT_FALSE(
        DesktopStoreSignature::Matches("", "data", DesktopStoreSignature::Sign("", "data")));
    // Never asked about, never sold.
    EXPECT_EQ(step([&] { store.purchaseProduct("g7"); }), V{"buyFailed:4"});
    // The owned purchase shows in the next inventory until it is consumed.
    EXPECT_EQ(step([&] { store.queryInventory({"g1"}); }), V{"inventory:g1 | g1=" + test});
}

// The listener is declared outside the inner block and outlives the store. A late answer would
// thus be noted and fail the test, and the queued work must cope with the store being gone by the
// time it runs.
TEST(DesktopBillingTest, AnswersStillQueuedWhenTheStoreGoesAreDropped) {
    Answers answers;
    {
        DesktopBilling store;
        store.registerListener(&answers);
        store.init("KEY");
    }
    MainThreadQueue::Instance().DrainAll();
    EXPECT_TRUE(answers.seen.empty());
}

TEST(DesktopActivityTest, TheLaunchAddressIsReadOnceAndThereIsNoShare) {
    DesktopAppActivity activity;
    activity.SetLaunchUrl("https://links/mavrel?play_game");
    EXPECT_EQ(activity.geturl(), "https://links/mavrel?play_game");
    activity.removeurl();
    EXPECT_EQ(activity.geturl(), "");
    // Sharing reports its failure through the returned text, not through an exception.
    EXPECT_EQ(activity.shareOnWatsApp("m", "u"), "error");
}

TEST(PlatformConfigTest, TheLinkHostAndThePageHostsAreSettings) {
    const Config c = Config::Parse(
        R"({"deep_link_host": "links.example", "web_view_hosts": ["a.example", "b.example"]})",
        "c.json");
    EXPECT_EQ(c.deepLinkHost, "links.example");
    EXPECT_EQ(c.webViewHosts, (std::vector<std::string>{"a.example", "b.example"}));
    EXPECT_EQ(Config{}.deepLinkHost, "127.0.0.1");
    // The three inputs are a string where a list belongs, a list with a number in it, and a number
    // where a string belongs. Each must throw instead of falling back to the default, and the
    // streamed text names the input that did not.
    for (const char* bad : {R"({"web_view_hosts": "a.example"})", R"({"web_view_hosts": [1]})",
                            R"({"deep_link_host": 3})"})
        EXPECT_THROW(Config::Parse(bad, "c.json"), ConfigError) << bad;
}

}  // namespace
}  // namespace mavrel

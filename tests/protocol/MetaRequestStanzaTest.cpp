/*
 * Pins down the exact IQ that the meta request tasks put on the wire, and what a caller hears when
 * a request cannot be built or loses its connection. The rows of kCases pair a builder call with
 * the stanza it must produce, and one parameterised test runs once per row. The remaining tests
 * build and start tasks inside OnNet, then wait outside it for the written stanza or the recorded
 * event. The order matters there: handlers are attached before Start, and a connection is closed
 * only after its request has gone out.
 */
#include "protocol/StanzaCaseKit.h"
#include "protocol/meta/ClaimAchievementNotifierTask.h"
#include "protocol/meta/ConvertGemsToCoinsNotifierTask.h"
#include "protocol/meta/GetAchievementNotifierTask.h"
#include "protocol/meta/GetArenaDetailTask.h"
#include "protocol/meta/GetChestInfoTask.h"
#include "protocol/meta/GetDealerStoreItemsHashTask.h"
#include "protocol/meta/GetDealerStoreItemsTask.h"
#include "protocol/meta/GetInAppProductListTask.h"
#include "protocol/meta/GetThemeStoreHashTask.h"
#include "protocol/meta/GetThemeStoreItemsTask.h"
#include "protocol/meta/JoinTournamentTask.h"
#include "protocol/meta/OpenChestTask.h"
#include "protocol/meta/PurchaseCharacterNotifierTask.h"
#include "protocol/meta/PurchaseChestNotifierTask.h"
#include "protocol/meta/StartUnlockTask.h"
#include "protocol/meta/ThemePurchaseTask.h"
#include "protocol/meta/TutorialEndNotifire.h"
#include "protocol/meta/UpdateCardTask.h"
#include "protocol/meta/VideoAdSeenNotifierTask.h"
#include "protocol/meta/VideoAdsNotifierTask.h"

#include <gtest/gtest.h>

#include <functional>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);
// {id} marks the place of the request's own id, which is not known when the table is written.
const std::string kGet = R"(<iq type="get" to="game.chat.test" id="{id}">)";
const std::string kSet = R"(<iq type="set" to="game.chat.test" id="{id}">)";

ConsumeCharacterProductStruct Cards(bool all) {
    ConsumeCharacterProductStruct c;
    c.id_ = "ch7";
    c.isAllCards = all;
    return c;
}

// A row holds the test name, the builder call, a task name, the opening tag, the query namespace
// and the query's content. The task name cannot be derived from the class: UpdateCardTask has
// "UpdateCardNotifier" and TutorialEndNotifire has "ToutorialEndNotifire". The rows read kGet and
// kSet while the table is initialised, so both must stay defined above it.
const QueryStanzaCase kCases[] = {
    {"ChestInfo", Builds<GetChestInfoTask>([](auto& t) { return t.GetChestInfo(kServer); }),
     "GetChestInfoTask", kGet, "prux:iq:chest:info", ""},
    {"OpenChest", Builds<OpenChestTask>([](auto& t) { return t.GetOpenChest(kServer, "2", "2"); }),
     "OpenChestTask", kGet, "prux:iq:openchest", "<chestid>2</chestid>"},
    {"StartUnlock", Builds<StartUnlockTask>([](auto& t) { return t.GetStartUnlock(kServer, "2"); }),
     "StartUnlockTask", kGet, "prux:iq:unlockchest", "<id>2</id>"},
    {"ProductList", Builds<GetInAppProductListTask>([](auto& t) {
         return t.getProductList(kServer, "mavrelandroid");
     }),
     "GetInAppProductListTask", kGet, "prux:iq:productlist", "<platform>mavrelandroid</platform>"},
    {"PurchaseChest", Builds<PurchaseChestNotifierTask>([](auto& t) {
         ConsumeChestProductStruct c;
         c.chestId = "c1";
         return t.sendPruchaseChest(kServer, c);
     }),
     "PurchaseChestNotifierTask", kSet, "prux:iq:purchasechest", "<id>c1</id>"},
    {"PurchaseAllCards", Builds<PurchaseCharacterNotifierTask>([](auto& t) {
         return t.sendPruchaseCharacter(kServer, Cards(true));
     }),
     "PurchaseCharacterNotifierTask", kSet, "prux:iq:purchasecharacter", "<all_char/><id>ch7</id>"},
    {"PurchaseOneCard", Builds<PurchaseCharacterNotifierTask>([](auto& t) {
         // One card is expressed by leaving all_char out, not by sending a false value. The id is
         // sent in both forms.
         return t.sendPruchaseCharacter(kServer, Cards(false));
     }),
     "PurchaseCharacterNotifierTask", kSet, "prux:iq:purchasecharacter", "<id>ch7</id>"},
    {"ConvertGems", Builds<ConvertGemsToCoinsNotifierTask>([](auto& t) {
         PurchaseCoinFromGemsStruct p;
         p.id_ = "coins_1";
         return t.sendPruchaseCoin(kServer, p);
     }),
     "ConvertGemsToCoinsNotifierTask", kSet, "prux:iq:purchasecoin", "<id>coins_1</id>"},
    {"UpgradeCard",
     Builds<UpdateCardTask>([](auto& t) { return t.sendUpgradeCharacter(kServer, "7"); }),
     "UpdateCardNotifier", kGet, "prux:iq:update:character", "<id>7</id>"},
    {"WatchedVideo", Builds<VideoAdsNotifierTask>([](auto& t) {
         return t.sendVedioAdd(kServer, "mavrelandroid", "1.2.3");
     }),
     "VideoAdsNotifierTask", kSet, "prux:iq:videoinapp",
     "<platform>mavrelandroid</platform><version>1.2.3</version>"},
    {"ClaimVideo", Builds<VideoAdSeenNotifierTask>([](auto& t) {
         return t.ClaimVideoAds(kServer, "daily", "mavrelandroid");
     }),
     "ClaimVideoAds", kGet, "prux:iq:claimvideoad",
     "<reason>daily</reason><platform>mavrelandroid</platform>"},
    {"JoinTournament", Builds<JoinTournamentTask>([](auto& t) {
         // The version comes before the id, and the id repeats the namespace on its own element.
         // With an empty version, as in the next row, the version element is left out and the
         // request is still built.
         return t.JoinTournamentTable(kServer, "t1", "1.2.3");
     }),
     "JoinTournamentTask", kSet, "prux:iq:jointournament",
     R"(<version>1.2.3</version><id xmlns="prux:iq:jointournament">t1</id>)"},
    {"JoinTournamentWithoutVersion",
     Builds<JoinTournamentTask>([](auto& t) { return t.JoinTournamentTable(kServer, "t1", ""); }),
     "JoinTournamentTask", kSet, "prux:iq:jointournament",
     R"(<id xmlns="prux:iq:jointournament">t1</id>)"},
    {"Achievements",
     Builds<GetAchievementNotifierTask>([](auto& t) { return t.GetAchievementDetail(kServer); }),
     "GetAchievementDetail", kGet, "prux:iq:achievementdetail", ""},
    {"ClaimAchievement",
     Builds<ClaimAchievementNotifierTask>([](auto& t) { return t.ClaimAchievement(kServer, "7"); }),
     "ClaimAchievement", kGet, "prux:iq:claimachieve", "<id>7</id>"},
    {"Arenas", Builds<GetArenaDetailTask>([](auto& t) { return t.GetArenaDetail(kServer); }),
     "GetArenaDetailTask", kGet, "prux:iq:arena", ""},
    {"TutorialEnd", Builds<TutorialEndNotifire>([](auto& t) { return t.GetTutorialEnd(kServer); }),
     "ToutorialEndNotifire", kGet, "prux:iq:endtutorial", ""},
    {"ThemeHash",
     Builds<GetThemeStoreHashTask>([](auto& t) { return t.getThemeStoreHash(kServer); }),
     "GetThemeStoreHashTask", kGet, "game:iq:themehash", ""},
    {"ThemeItemsKeepTheHash",
     Builds<GetThemeStoreItemsTask>([](auto& t) { return t.getThemeStoreItems(kServer, "th-41"); }),
     "GetThemeStoreItemsTask", kGet, "game:iq:themeitems", ""},
    {"ThemePurchaseGoesToTheTable", Builds<ThemePurchaseTask>([](auto& t) {
         // The only row addressed to a table and not to the game server, so it spells out its own
         // opening tag.
         return t.PurchaseTheme("table7@game.chat.test/t", 2);
     }),
     "ThemePurchaseTask", R"(<iq type="set" to="table7@game.chat.test/t" id="{id}">)",
     "game:iq:purchasetheme", "<index>2</index>"},
    {"DealerHash", Builds<GetDealerStoreItemsHashTask>([](auto& t) {
         return t.getDealerStoreItemsHash("game.chat.test");
     }),
     "GetDealerStoreItemsHashTask", kGet, "game:iq:dealershash", ""},
    {"DealerItemsKeepTheHash", Builds<GetDealerStoreItemsTask>([](auto& t) {
         // The hash "dh-9" is handed to the task but does not appear in the stanza, whose query
         // stays empty. The theme items row does the same with "th-41".
         return t.getDealerStoreItems("game.chat.test", "dh-9");
     }),
     "GetDealerStoreItemsTask", kGet, "game:iq:dealersitems", ""},
};

class MetaRequestStanzaTest : public QueryStanzaCaseTest {};

TEST_P(MetaRequestStanzaTest, PutsTheExactIqOnTheWire) {
    ExpectExactStanza();
}

// The row's name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores; GoogleTest rejects anything else.
INSTANTIATE_TEST_SUITE_P(MetaRequests, MetaRequestStanzaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MetaBuildTest : public ProtocolTest {};

TEST_F(MetaBuildTest, BuildersRefuseWhatTheyCannotSend) {
    OnNet([&] {
        EXPECT_EQ(std::make_shared<GetInAppProductListTask>(client())->getProductList(Jid(), "p"),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<VideoAdsNotifierTask>(client())->sendVedioAdd(kServer, "p", ""),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<VideoAdsNotifierTask>(client())->sendVedioAdd(kServer, "", "v"),
                  XMPP_RETURN_BADSTATE);
        // Index 0 is refused even with a usable address, while the table above sends index 2. The
        // check after it uses a good index, so only the empty address can be the cause.
        EXPECT_EQ(std::make_shared<ThemePurchaseTask>(client())->PurchaseTheme("t@x", 0),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<ThemePurchaseTask>(client())->PurchaseTheme("", 3),
                  XMPP_RETURN_BADSTATE);
    });
    // A request keeps its first stanza once started.
    std::shared_ptr<OpenChestTask> chest;
    std::string first;
    OnNet([&] {
        chest = std::make_shared<OpenChestTask>(client());
        // ASSERT inside the lambda leaves only the lambda. If the build failed, the test would go
        // on with an empty id in first and stop at the wait below.
        ASSERT_EQ(chest->GetOpenChest(kServer, "1", "2"), XMPP_RETURN_OK);
        first = chest->RequestId();
        chest->Start();
    });
    // The second build is tried only once the first stanza is out, so a refusal cannot be put down
    // to the task not having started yet.
    ASSERT_TRUE(WaitUntil([&] { return !WrittenWithId(first).empty(); }));
    OnNet([&] {
        EXPECT_EQ(chest->GetOpenChest(kServer, "3", "2"), XMPP_RETURN_BADSTATE);
        // The id must survive the refused call, because the answer to the stanza already sent
        // carries it.
        EXPECT_EQ(chest->RequestId(), first);
    });
}

// However a request ends without an answer, its caller hears of it.
TEST_F(MetaBuildTest, ARequestNeverBuiltOrCutOffStillAnswersItsCaller) {
    Recorder<GenericEventArgs1<std::string>> refused, cutOff;
    std::shared_ptr<VideoAdsNotifierTask> unbuilt;
    std::shared_ptr<GetChestInfoTask> pending;
    OnNet([&] {
        unbuilt = std::make_shared<VideoAdsNotifierTask>(client());
        refused.Attach(unbuilt->OnWatchVedioError);
        EXPECT_EQ(unbuilt->sendVedioAdd(kServer, "mavrelandroid", ""), XMPP_RETURN_BADSTATE);
        // Started although its build was refused. With no stanza to send, no answer could ever
        // come, so the task itself has to raise the error.
        unbuilt->Start();
        pending = std::make_shared<GetChestInfoTask>(client());
        cutOff.Attach(pending->OnChestInfoError);
        pending->GetChestInfo(kServer);
        pending->Start();
    });
    ASSERT_TRUE(WaitUntil([&] { return refused.Count() == 1; }));
    EXPECT_EQ(refused.At(0).data_, "Error occured while reporting the watched video");
    // Closing before the request was written would test an unsent request and not one cut off
    // while waiting for its answer.
    ASSERT_TRUE(WaitUntil([&] { return !WrittenWithId(pending->RequestId()).empty(); }));
    server.CloseAll();
    ASSERT_TRUE(WaitUntil([&] { return cutOff.Count() == 1; }));
    // Compared to the letter, including the two spaces at the end.
    EXPECT_EQ(cutOff.At(0).data_, "Error occured  ");
}

}  // namespace
}  // namespace mavrel

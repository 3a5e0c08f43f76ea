/*
 * Runs one failure scenario over a table of requests: an error without text, an error with its own
 * text, a result without a query, and finally no reply until the time-out. Each row's Maker builds
 * a task, connects its error event to an Errors collector and fills in the request; Ask then
 * counts time-outs, starts the task and waits for the server to see it. Errors reduces differently
 * shaped event arguments to plain strings, which lets a single test body compare the rows.
 * Covering another request takes a new row, plus a Text overload if its error event has a new
 * shape.
 */
#include "protocol/MetaTestKit.h"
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
#include "protocol/meta/GetTournamentTask.h"
#include "protocol/meta/JoinTournamentTask.h"
#include "protocol/meta/OpenChestTask.h"
#include "protocol/meta/PaymentReceiptTask.h"
#include "protocol/meta/PurchaseCharacterNotifierTask.h"
#include "protocol/meta/PurchaseChestNotifierTask.h"
#include "protocol/meta/StartUnlockTask.h"
#include "protocol/meta/ThemePurchaseTask.h"
#include "protocol/meta/TutorialEndNotifire.h"
#include "protocol/meta/UpdateCardTask.h"
#include "protocol/meta/VideoAdSeenNotifierTask.h"
#include "protocol/meta/VideoAdsNotifierTask.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace mavrel {
namespace {

// The error texts one task raised, whatever the shape of its error event.
class Errors {
public:
    // The overload of Text is chosen from Args at compile time, so an event shape without one does
    // not build. The handler keeps this, so the collector must outlive every event the task may
    // still raise.
    template <class Args>
    void Attach(TaskEvent<Args>& event) {
        event.Add([this](Task*, const Args& args) {
            std::lock_guard g(lock_);
            texts_.push_back(Text(args));
        });
    }
    // Returns a copy made under the lock, so the caller can compare it while handlers go on adding
    // texts.
    std::vector<std::string> Texts() const {
        std::lock_guard g(lock_);
        return texts_;
    }

private:
    static std::string Text(const GenericEventArgs1<std::string>& a) { return a.data_; }
    // The flag is dropped here; the chest tests check it.
    static std::string Text(const GenericEventArgs2<std::string, bool>& a) { return a.data1_; }
    static std::string Text(const GenericEventArgs1<PurchaseCharacterErrorStruct>& a) {
        return a.data_.errorMsg;
    }
    static std::string Text(const GenericEventArgs1<PurchaseCoinFromGemsStruct>& a) {
        return a.data_.error;
    }
    // Of the three strings, the middle one is taken as the error text.
    static std::string Text(const GenericEventArgs3<std::string, std::string, std::string>& a) {
        return a.data2_;
    }
    // This event carries an optional catalogue instead of a message, and a missing one stands for
    // failure. The two words are labels of this test: the ProductList row expects "none"
    // everywhere, so an unexpected catalogue would show up as a mismatch.
    static std::string Text(const GenericEventArgs1<std::optional<InAppProductStruct>>& a) {
        return a.data_ ? "catalogue" : "none";
    }

    // Mutable because Texts is const and still has to lock.
    mutable std::mutex lock_;
    std::vector<std::string> texts_;
};

using Maker = std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*, Errors&)>;

// T is named by the row and Wire is deduced from its lambda. The lambda receives the concrete
// task, so it can reach events and send methods that ProtocolRequestTask does not share; the cast
// afterwards gives all rows the same Maker type.
template <class T, class Wire>
Maker Make(Wire wire) {
    return [wire](XmppClient* c, Errors& errors) {
        auto task = std::make_shared<T>(c);
        // Attaches the error event and fills in the request. Ask calls Start only after this, so
        // no reply can arrive before the event has its handler.
        wire(*task, errors);
        return std::static_pointer_cast<ProtocolRequestTask>(task);
    };
}

// One row of the table, filled by position. A row that leaves out the last field gets true for
// ownErrorText.
struct ErrorCase {
    // Becomes part of the test's name, so it must be unique in the table and use only characters
    // that gtest accepts there.
    const char* name;
    // Placed in the xmlns of the error child that carries "Nope". If it did not match the task,
    // that text would not count as the task's own.
    std::string ns;
    Maker make;
    // Expected for an error reply without text and for a result without a query; with ownErrorText
    // false, also for the reply that says "Nope".
    std::string defaultError;
    // What the time-out raises besides Timeout; none: nothing.
    std::optional<std::string> timeoutError;
    // Whether an error child of the iq in the task's namespace is the text.
    bool ownErrorText = true;
};

// The lambdas run only when Ask calls make, so building the table creates no task and sends
// nothing.
const ErrorCase kCases[] = {
    {"ChestInfo", "prux:iq:chest:info", Make<GetChestInfoTask>([](auto& t, Errors& e) {
         e.Attach(t.OnChestInfoError);
         t.GetChestInfo(kMetaServer);
     }),
     "Error occured  ", "Task timeout, try after some time."},
    {"OpenChest", "prux:iq:openchest", Make<OpenChestTask>([](auto& t, Errors& e) {
         e.Attach(t.OnOpenChestError);
         t.GetOpenChest(kMetaServer, "1", "2");
     }),
     "Error occured  ", "Task timeout, try after some time."},
    {"StartUnlock", "prux:iq:unlockchest", Make<StartUnlockTask>([](auto& t, Errors& e) {
         e.Attach(t.OnStartUnlockError);
         t.GetStartUnlock(kMetaServer, "1");
     }),
     "Error occured  ", "Task timeout, try after some time."},
    {"ProductList", "prux:iq:productlist", Make<GetInAppProductListTask>([](auto& t, Errors& e) {
         // Attached as the error event although it reports the product list itself. All four steps
         // of the scenario therefore read "none".
         e.Attach(t.OnGetInAppProductList);
         t.getProductList(kMetaServer, "mavrelandroid");
     }),
     "none", "none", false},
    {"PurchaseChest", "prux:iq:purchasechest",
     Make<PurchaseChestNotifierTask>([](auto& t, Errors& e) {
         // With no time-out text, the fourth request raises Timeout alone and the list of texts
         // stays at three.
         e.Attach(t.OnPurchaseChestError);
         t.sendPruchaseChest(kMetaServer, {"c1", "", std::nullopt});
     }),
     "Error occured while purchasing chest", std::nullopt},
    {"PurchaseCharacter", "prux:iq:purchasecharacter",
     Make<PurchaseCharacterNotifierTask>([](auto& t, Errors& e) {
         e.Attach(t.OnPurchaseCharacterError);
         t.sendPruchaseCharacter(kMetaServer, {"ch7", false, std::nullopt, 0});
     }),
     "Error occured while purchasing player", std::nullopt},
    {"ConvertGems", "prux:iq:purchasecoin",
     Make<ConvertGemsToCoinsNotifierTask>([](auto& t, Errors& e) {
         e.Attach(t.OnPurchaseCoinError);
         t.sendPruchaseCoin(kMetaServer, {"coins_1", "", std::nullopt, std::nullopt, false});
     }),
     "Error occured while converting gems", std::nullopt},
    {"UpgradeCard", "prux:iq:update:character", Make<UpdateCardTask>([](auto& t, Errors& e) {
         e.Attach(t.OnUpgradeCardError);
         t.sendUpgradeCharacter(kMetaServer, "7");
     }),
     "Error occured while updating player", std::nullopt},
    {"WatchedVideo", "prux:iq:videoinapp", Make<VideoAdsNotifierTask>([](auto& t, Errors& e) {
         e.Attach(t.OnWatchVedioError);
         t.sendVedioAdd(kMetaServer, "mavrelandroid", "1.2.3");
     }),
     "Error occured while reporting the watched video", std::nullopt},
    {"ClaimVideo", "prux:iq:claimvideoad", Make<VideoAdSeenNotifierTask>([](auto& t, Errors& e) {
         e.Attach(t.OnClaimVideoAdsError);
         t.ClaimVideoAds(kMetaServer, "daily", "mavrelandroid");
     }),
     "Error occured while claiming the video reward",
     "VideoAdSeenNotifierTask Task timeout, try after some time."},
    {"Receipt", "zolvi:iq:payment", Make<PaymentReceiptTask>([](auto& t, Errors& e) {
         // The last field is false, so the expected texts are the default three times and then
         // "Task timeout!!"; "Nope" does not appear.
         e.Attach(t.OnPaymentReceiptError);
         t.SendPaymentReceipt(Jid(), "dev-1", "mavrelandroid", "gems_100", "dG9r", "v3", "");
     }),
     "Payment receipt error", "Task timeout!!", false},
    {"Tournaments", "prux:iq:tournamentinfo", Make<GetTournamentTask>([](auto& t, Errors& e) {
         e.Attach(t.OnGetTournamentError);
         t.getTournamentInfo(kMetaServer);
     }),
     "Error occured while getting tournament details", std::nullopt, false},
    {"JoinTournament", "prux:iq:jointournament", Make<JoinTournamentTask>([](auto& t, Errors& e) {
         e.Attach(t.OnJoinTournamentError);
         t.JoinTournamentTable(kMetaServer, "t1", "1.2.3");
     }),
     "Tournament Error! Please try after some time.", std::nullopt},
    {"Achievements", "prux:iq:achievementdetail",
     Make<GetAchievementNotifierTask>([](auto& t, Errors& e) {
         e.Attach(t.OnGetAchievementsDataError);
         t.GetAchievementDetail(kMetaServer);
     }),
     "Error occured while getting achievements", "Task timeout, try after some time."},
    {"ClaimAchievement", "prux:iq:claimachieve",
     Make<ClaimAchievementNotifierTask>([](auto& t, Errors& e) {
         e.Attach(t.OnClaimAchievementsError);
         t.ClaimAchievement(kMetaServer, "7");
     }),
     "Error occured while claiming achievement",
     "ClaimAchievement Task timeout, try after some time."},
    {"Arenas", "prux:iq:arena", Make<GetArenaDetailTask>([](auto& t, Errors& e) {
         // An empty time-out text differs from none: the error event is still raised and adds a
         // fourth entry, which is "".
         e.Attach(t.OnArenaDetailError);
         t.GetArenaDetail(kMetaServer);
     }),
     "Can't retrive from server.", ""},
    {"TutorialEnd", "prux:iq:endtutorial", Make<TutorialEndNotifire>([](auto& t, Errors& e) {
         e.Attach(t.OnToutorialEndError);
         t.GetTutorialEnd(kMetaServer);
     }),
     "Can't retrive from server.", ""},
    {"ThemeHash", "game:iq:themehash", Make<GetThemeStoreHashTask>([](auto& t, Errors& e) {
         e.Attach(t.OnThemeStoreHashError);
         t.getThemeStoreHash(kMetaServer);
     }),
     "Theme store hash error.", "Task timeout! Try again later.", false},
    {"ThemeItems", "game:iq:themeitems", Make<GetThemeStoreItemsTask>([](auto& t, Errors& e) {
         e.Attach(t.OnThemeStoreItemsError);
         t.getThemeStoreItems(kMetaServer, "th-41");
     }),
     "Retrieving store items error.", "Task timeout! Try again later.", false},
    {"DealerHash", "game:iq:dealershash", Make<GetDealerStoreItemsHashTask>([](auto& t, Errors& e) {
         // The dealer requests are addressed to kGameDomain, whereas most rows use kMetaServer.
         e.Attach(t.OnDealerStoreHashError);
         t.getDealerStoreItemsHash(kGameDomain);
     }),
     "Error in retrieving dealer store hash!!", "Task timeout!!", false},
    {"DealerItems", "game:iq:dealersitems", Make<GetDealerStoreItemsTask>([](auto& t, Errors& e) {
         e.Attach(t.OnDealerStoreItemsRetrieveError);
         t.getDealerStoreItems(kGameDomain, "dh-9");
     }),
     "Dealer store retrieve error!!", "Task timeout!!", false},
};

class MetaErrorTest : public ScriptedMetaTest, public ::testing::WithParamInterface<ErrorCase> {
protected:
    // Creates the row's task, sends its request and returns once the request has arrived, so the
    // caller can reply to it or let it expire.
    std::shared_ptr<ProtocolRequestTask> Ask(Errors& errors) {
        // Earlier requests of the same test are already in the server's list. Waiting for one more
        // than before makes sure it is this request that arrived.
        const std::size_t before = server.Stanzas().size();
        std::shared_ptr<ProtocolRequestTask> task;
        OnNet([&] {
            task = GetParam().make(client(), errors);
            // The counter is shared by all requests of a test, which lets the test check that just
            // one of them timed out.
            task->Timeout.Add([this](Task*, const EventArgs&) { timeouts++; });
            task->Start();
        });
        EXPECT_TRUE(ServerGot(before + 1));
        return task;
    }
};

TEST_P(MetaErrorTest, ErrorRepliesEmptyResultsAndTheTimeout) {
    const ErrorCase& c = GetParam();
    Errors errors;
    Reply(*Ask(errors), "error", "");
    // With ownErrorText true this yields "Nope"; otherwise the child's text is ignored and the
    // default comes again.
    Reply(*Ask(errors), "error", "<error xmlns=\"" + c.ns + "\">Nope</error>");
    Reply(*Ask(errors), "result", "");
    const std::string own = c.ownErrorText ? "Nope" : c.defaultError;
    // A result without its query must not leave a caller waiting.
    EXPECT_EQ(errors.Texts(), (std::vector<std::string>{c.defaultError, own, c.defaultError}));

    // The fourth request gets no reply, so it is the one left to expire. Its task is not needed
    // here.
    Ask(errors);
    ExpireTimeouts();
    // Exactly one: the three answered requests must no longer be waiting when the time-outs are
    // forced.
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    std::vector<std::string> expected = {c.defaultError, own, c.defaultError};
    if (c.timeoutError)
        expected.push_back(*c.timeoutError);
    // Read as soon as the counter moves, without another wait, so the time-out's text has to be
    // recorded by then. For ChestInfo the list is the default, "Nope", the default, then "Task
    // timeout, try after some time.".
    EXPECT_EQ(errors.Texts(), expected);
}

// Gives each row its own test, named after it, such as
// MetaRequests/MetaErrorTest.ErrorRepliesEmptyResultsAndTheTimeout/ChestInfo, so a failure points
// to the request.
INSTANTIATE_TEST_SUITE_P(MetaRequests, MetaErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mavrel

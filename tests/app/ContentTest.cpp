#include "app/ControllerHarness.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "testkit/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

// Starts with the eight bytes of the PNG signature, but the rest is no picture data. That is
// enough here, since the tests check the download and not the decoding.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n", 8) + "content";

class RecordingLogin : public LoginOrchestration {
public:
    std::string getUserName(const std::string& id) override { return id; }
    void LogoutFromGPGM() override {}
    // Writes both arguments into one string: "g1" was reported with showLocally false, "g42+" with
    // it true.
    void FireGoogleAchievement(const std::string& hash, bool showLocally) override {
        reported.push_back(hash + (showLocally ? "+" : ""));
    }
    std::vector<std::string> reported;
};

class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        app.SetCurrentUser(
            std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res"));
        // A path that is not listed here, such as /missing.png, stands for a failed download.
        for (const char* path : {"/a1.png", "/a2.png", "/a2b.png", "/m3.png", "/m9.png"})
            pictures.Serve(path, kPicture);
    }

    void RunDownloads() {
        // An ASSERT in a helper leaves just the helper, so after a timeout the test goes on and
        // its own checks fail as well.
        ASSERT_TRUE(h.StepUntil([&] { return app.Pictures().Pending() == 0; }));
    }

    static GetArenaDetailStruct Arena(std::int32_t id, std::string url) {
        GetArenaDetailStruct a;
        a.id = id;
        a.imgUrl = std::move(url);
        return a;
    }

    ControllerHarness h;
    // Refers into h, so h has to be declared first. In the same way loginSeam follows login and is
    // destroyed before the object it refers to.
    MainApp& app = *h.app;
    testkit::LoopbackHttpServer pictures;
    RecordingLogin login;
    ScopedSeam<LoginOrchestration> loginSeam{login};
};

TEST_F(ContentTest, ArenaPicturesAreFetchedOnceAndAgainWhenTheirAddressChanges) {
    std::vector<std::int32_t> arrived;
    int lists = 0;
    app.OnArenaImageDownload.Add([&](std::int32_t id) { arrived.push_back(id); });
    app.OnGetArenaSuccess.Add([&](const std::vector<GetArenaDetailStruct>&) { ++lists; });
    // Sends the same three arenas each time and varies only the address of the second. The third
    // has a file address, which is not fetched, though the arena stays in the list.
    auto reply = [&](const std::string& second) {
        app.Enqueue(C::MSG_GET_ARENA_SUCCESS,
                    std::vector<GetArenaDetailStruct>{Arena(1, pictures.Url("/a1.png")),
                                                      Arena(2, pictures.Url(second)),
                                                      Arena(3, "file:///etc/passwd")});
        app.Step();
    };
    reply("/a2.png");
    // The list is announced before any picture arrives.
    EXPECT_EQ(lists, 1);
    EXPECT_TRUE(arrived.empty());
    RunDownloads();
    // Downloads may finish in any order, so the ids are sorted before they are compared.
    std::sort(arrived.begin(), arrived.end());
    EXPECT_EQ(arrived, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(pictures.Requests(), 2);
    EXPECT_TRUE(
        std::filesystem::is_regular_file(PictureCache::File(AppData::ARENA_DIRECTORY(), "1")));

    reply("/a2.png");
    RunDownloads();
    // The addresses have not changed, so the count stays at the two requests of the first reply.
    EXPECT_EQ(pictures.Requests(), 2);

    arrived.clear();
    reply("/a2b.png");
    RunDownloads();
    // Arena 1 kept its address and is not announced again; arena 2 has a new one and is fetched
    // once more.
    EXPECT_EQ(arrived, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(pictures.RequestsFor("/a2b.png"), 1);
    EXPECT_EQ(app.getArenaDetail().size(), 3u);
}

TEST_F(ContentTest, MessagePicturesAreAnnouncedByPositionAndAFailureWritesNothing) {
    std::vector<std::int32_t> arrived;
    app.OnMsgImageDownload.Add([&](std::int32_t position) { arrived.push_back(position); });
    GetGameMessageStruct messages;
    for (auto [id, path] :
         {std::pair{3, "/m3.png"}, std::pair{9, "/m9.png"}, std::pair{5, "/missing.png"}}) {
        GetGameMsg m;
        m.id = id;
        m.imageUrl = pictures.Url(path);
        messages.getGameMsz.push_back(m);
    }
    app.Enqueue(C::MSG_GET_GAME_MESSAGE_SUCCESS, messages);
    app.Step();
    // The highest id counts, not the last in the list: the ids come as 3, 9, 5 and the result is
    // 9.
    EXPECT_EQ(app.LastMessageId(), 9);
    RunDownloads();
    std::sort(arrived.begin(), arrived.end());
    // The event carries the place in the list, not the id: ids 3 and 9 stand at 0 and 1. The
    // failed picture at 2 is not announced, and no file is written under its id 5.
    EXPECT_EQ(arrived, (std::vector<std::int32_t>{0, 1}));
    EXPECT_FALSE(std::filesystem::exists(PictureCache::File(AppData::MESSAGE_DIRECTORY(), "5")));
}

TEST_F(ContentTest, AchievementsAreReportedAndTheirStatusFollowsCompletionsAndClaims) {
    auto entry = [](const char* id, const char* hash, const char* status) {
        AcheivementDetailInfoStruct a;
        a.id = id;
        a.googleHash = hash;
        a.status = status;
        return a;
    };
    app.Enqueue(
        C::MSG_ACHIEVEMENT_DATA_SUCCESS,
        std::vector<AcheivementDetailInfoStruct>{
            entry("1", "g1", "claimed"), entry("7", "g7", "locked"), entry("8", "g8", "unlocked")});
    app.Step();
    // Claimed and unlocked achievements are reported, the locked g7 is not, and neither report
    // asks to be shown locally.
    EXPECT_EQ(login.reported, (std::vector<std::string>{"g1", "g8"}));

    app.Enqueue(C::MSG_ACHIEVEMENT_COMPLETE_RECEIVED,
                std::vector<CompleteAchievementInfoStruct>{{"7", "g7", ""}, {"42", "g42", ""}});
    app.Step();
    // Achievement 42 is not in the list received above, yet its completion is still reported, this
    // time to be shown locally.
    EXPECT_EQ(login.reported.back(), "g42+");
    // Index 1 is the achievement with id 7, which was locked until this completion.
    EXPECT_EQ(app.getAchievementData()[1].status, "unlocked");

    std::vector<std::int64_t> claimed;
    app.OnClaimAchieveSuccess.Add(
        [&](const std::string&, std::int64_t gems) { claimed.push_back(gems); });
    app.Enqueue(C::MSG_CLAIM_ACHIEVEMENT_SUCCESS, std::string("7"),
                std::optional<std::int64_t>(250));
    app.Step();
    EXPECT_EQ(app.getAchievementData()[1].status, "claimed");
    EXPECT_EQ(app.GetCurrentUser()->Gems(), 250);
    // A claim without a readable balance keeps the old one.
    app.Enqueue(C::MSG_CLAIM_ACHIEVEMENT_SUCCESS, std::string("8"), std::optional<std::int64_t>());
    app.Step();
    EXPECT_EQ(app.GetCurrentUser()->Gems(), 250);
    // The second claim raises the event too and passes on the balance that was kept, hence 250
    // twice.
    EXPECT_EQ(claimed, (std::vector<std::int64_t>{250, 250}));
}

// A link that is already stored wins over the one in the game stuff reply. The cases share one
// controller, so the one with an active table comes last; before it, no table has been announced.
TEST_F(ContentTest, TheStartLinkIsKeptUnlessAnActiveTableCame) {
    struct Case {
        const char* stored;
        bool activeTable;
        const char* after;
    };
    for (const Case& c :
         {Case{"", false, "mavrel://tournament"}, Case{"mavrel://store", false, "mavrel://store"},
          Case{"mavrel://store", true, ""}}) {
        SCOPED_TRACE(std::string(c.stored) + (c.activeTable ? " with a table" : ""));
        AppSettings::Instance().SetDeepLink(c.stored);
        if (c.activeTable) {
            // Has to be handled before the game stuff reply, because the link is decided when that
            // reply comes in.
            app.Enqueue(C::MSG_ACTIVE_TABLES, Jid("table1@game.chat.test"));
            app.Step();
        }
        GameStuffData stuff;
        stuff.appStartDeepLink = "mavrel://tournament";
        app.Enqueue(C::MSG_GET_GAME_STUFF_SUCCESS, stuff);
        app.Step();
        EXPECT_EQ(AppSettings::Instance().DeepLink(), c.after);
    }
}

// No case logs in, so a request cannot be sent and must queue its own error. A single Step then
// has to handle that error exactly once.
TEST_F(ContentTest, WithoutANetworkThreadEveryRequestReportsItsErrorAtOnce) {
    struct Case {
        std::function<void(MainApp&)> request;
        const char* handled;
    };
    const Case cases[] = {
        {[](MainApp& a) { a.getGameStuff(); }, "MSG_GET_GAME_STUFF_ERROR"},
        {[](MainApp& a) { a.OnGetAchievementData(); }, "MSG_ACHIEVEMENT_DATA_ERROR"},
        {[](MainApp& a) { a.OnClaimAchievmant("7"); }, "MSG_CLAIM_ACHIEVEMENT_ERROR"},
        {[](MainApp& a) { a.GetTournamentList(); }, "MSG_GET_TOURNAMENT_ERROR"},
        {[](MainApp& a) { a.openChest("1", "2"); }, "MSG_OPEN_CHEST_ERROR"},
        {[](MainApp& a) { a.SendCharacterPurchase({}); }, "MSG_PURCHASE_CHARACTER_ERROR"},
        {[](MainApp& a) { a.SendConvertGemsPurchase({}); }, "MSG_PURCHASE_COIN_ERROR"},
        {[](MainApp& a) { a.SendWatchVedio("p", "v"); }, "MSG_WATCH_VEDIO_ERROR"},
        {[](MainApp& a) { a.GetPdmsList(); }, "MSG_GET_PDMS_LIST_ERROR"},
        {[](MainApp& a) { a.SendPaymentReceiptToServer("g1", "r", "s"); }, "MSG_PAYMENT_ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handled);
        // Clears what earlier cases recorded, so the check for wait calls covers this request
        // alone.
        h.shell.calls.clear();
        c.request(app);
        app.Step();
        EXPECT_EQ(h.Handled(c.handled), 1u);
        // A wait display opened for a request that fails at once might have nothing to close it,
        // so none may be recorded.
        EXPECT_TRUE(h.shell.Calls("wait:").empty());
    }
}

}  // namespace
}  // namespace mavrel

/*
 * Checks the game message popup by delivering server replies, opening the popup through its host
 * panel and reading back the rows, texts, files and settings that result. A test usually calls
 * Reply, then Open, then Rows, because the rows are made from the reply when the popup shows. The
 * fixture pins the wall clock before anything is built, which makes the dates on the rows
 * predictable. Downloads run in real time beside the engine's own time, so the banner test waits
 * with StepUntil instead of a fixed number of steps.
 */
#include "app/PictureCache.h"
#include "core/AppSettings.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "testkit/LoopbackHttpServer.h"
#include "ui/MetaHarness.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/GameMessageScript.h"
#include "ui/meta/MetaTemplates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mavrel {
namespace {

using C = CallbackMessages;
using namespace std::chrono_literals;

// Header and text carry the id, so a row can be traced to its message: id 7 reads "Heading 7". The
// days are an offset from the reply's date and may be negative.
GetGameMsg Message(std::int32_t id, std::string type = "small", double days = 0) {
    GetGameMsg m;
    m.id = id;
    m.header = "Heading " + std::to_string(id);
    m.message = "Text " + std::to_string(id);
    m.msgType = std::move(type);
    m.noOfDay = days;
    return m;
}

class GameMessageTest : public ::testing::Test {
protected:
    GameMessageTest() {
        // Noon UTC: the local date is the same in every zone within 11 hours.
        h.kit.clock.clock.SetWall(
            Clock::WallTime(std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} + 12h));
        RegisterMetaTemplates(h.kit.engine);
        host = &BuildSubScreenPopUps(h.Make("Menu"));
        screen = &BuildGameMessageScreen(*host->GameMessageScreen);
        h.kit.Step();
    }

    // Delivers the reply without opening the popup, so it can arrive while the popup is closed. An
    // empty banner means the reply has no banner address.
    void Reply(std::vector<GetGameMsg> messages, std::string banner = {}) {
        GetGameMessageStruct reply;
        reply.bannerImageUrl = std::move(banner);
        reply.getGameMsz = std::move(messages);
        h.Deliver(C::MSG_GET_GAME_MESSAGE_SUCCESS, reply);
    }

    void Open() {
        host->OnMessageClicked();
        h.kit.Step();
    }
    void Close() {
        screen->OnCrossButtonClicked();
        h.kit.Step();
    }

    // The rows come in child order, which matches the order of the messages in the reply. Fetch
    // them again after each Open, since showing the popup rebuilds them.
    std::vector<GameMsgContent*> Rows() const {
        std::vector<GameMsgContent*> rows;
        for (auto* child : screen->ScrollPanel->Children())
            rows.push_back(child->GetComponent<GameMsgContent>());
        return rows;
    }

    // Runs at most 300 rounds, each 10 ms of engine time and at least 2 ms of real time. The sleep
    // gives a download time to progress, which engine steps alone would not. The condition is
    // tested once more at the end, so a success in the last round still counts.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            h.kit.Step(10);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    MetaHarness h;
    SubScreenPopUps* host = nullptr;
    GameMessageScript* screen = nullptr;
};

TEST_F(GameMessageTest, NoMessageAndNoBannerShowsOnlyTheNoMessagesText) {
    Open();
    EXPECT_TRUE(screen->noMsgtext->ActiveSelf());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(GameMessageTest, NewerThanSeenAreTintedAndClosingMarksThemAllSeen) {
    // With 5 as the last seen id, message 5 stays white while 6 and 7 are tinted. Closing then
    // stores 7, the highest id shown.
    AppSettings::Instance().SetSeenMsgId(5);
    Reply({Message(5), Message(6), Message(7)});
    Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->background->color, engine::Color::White());
    EXPECT_EQ(rows[1]->background->color, GameMsgContent::kUnseen);
    EXPECT_EQ(rows[2]->background->color, GameMsgContent::kUnseen);
    EXPECT_EQ(rows[2]->headingText->text, "Heading 7");
    Close();
    EXPECT_EQ(AppSettings::Instance().seenMsgId(), 7);
    // The row pointers are read after Close, so closing must recolour the rows and leave them
    // alive.
    for (auto* row : rows)
        EXPECT_EQ(row->background->color, engine::Color::White());
}

TEST_F(GameMessageTest, DatesCountFromTheReplyPlusTheDayOffsetMonthFirst) {
    // Counted from 15 January, -2 gives the 13th and 30 gives 14 February. Counting from the day
    // of showing would turn the first into the 16th.
    Reply({Message(1, "small", -2), Message(2, "small", 0), Message(3, "small", 30)});
    // Shown three days after the reply came: the dates stay the reply's.
    h.kit.clock.clock.Advance(3 * 24 * 3600 * 1000LL);
    Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->dateText->text, "01/13/2027");
    EXPECT_EQ(rows[1]->dateText->text, "01/15/2027");
    EXPECT_EQ(rows[2]->dateText->text, "02/14/2027");
}

TEST_F(GameMessageTest, RowsAreRebuiltFromTheCurrentReplyEachTimeThePopupShows) {
    Reply({Message(1)});
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    Close();
    Reply({Message(2), Message(3)});
    Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->contentId, 2);
    EXPECT_EQ(rows[1]->contentId, 3);
    // Two openings leave one handler, so each closing has to undo the subscription made by its
    // opening.
    EXPECT_EQ(h.app->OnMsgImageDownload.HandlerCount(), 1u);
}

TEST_F(GameMessageTest, ABigRowIsTallerAndTheNextStartsTenUnitsBelowIt) {
    Reply({Message(1, "big"), Message(2, "small"), Message(3, "other")});
    Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0]->Object().GetTransform().rectSize.y, 170);
    const float height = screen->ScrollPanel->GetTransform().rectSize.y;
    // Each row adds its height and a gap of ten, the last row included, which makes 400 here. The
    // unknown type "other" gets the small height of 100.
    EXPECT_FLOAT_EQ(height, 170 + 10 + 100 + 10 + 100 + 10);
    // How far below the panel's top a row's top lies: the first at it.
    const auto top = [&](GameMsgContent* row) {
        // Positions are measured from centres with y pointing up. For the second row, half the
        // panel is 200 and half the row is 50, so a top at 180 means a local y of -30.
        const auto& t = row->Object().GetTransform();
        return height / 2 - (t.localPosition.y + t.rectSize.y / 2);
    };
    EXPECT_FLOAT_EQ(top(rows[0]), 0);
    EXPECT_FLOAT_EQ(top(rows[1]), 180);
    EXPECT_FLOAT_EQ(top(rows[2]), 290);
}

TEST_F(GameMessageTest, TheMessagePictureShowsOnceTheControllerSavedIt) {
    auto message = Message(4);
    message.imageUrl = "http://127.0.0.1:1/none.png";
    Reply({message});
    Open();
    auto* row = Rows().at(0);
    EXPECT_FALSE(row->msgImg->Object().ActiveSelf());
    engine::Texture picture(2, 2);
    // The file is named after the message id and must exist before the event is raised, because
    // the row loads it from there. The event's value 0 is not the id 4, yet the row still updates.
    ASSERT_TRUE(PictureCache::Write(PictureCache::File(AppData::MESSAGE_DIRECTORY(), "4"),
                                    picture.EncodePng()));
    h.app->OnMsgImageDownload.Raise(0);
    EXPECT_TRUE(row->msgImg->Object().ActiveSelf());
    EXPECT_NE(row->msgImg->sprite, nullptr);
}

TEST_F(GameMessageTest, BannerIsDownloadedOnceAndLoadedFromItsFileWhileTheAddressStays) {
    testkit::LoopbackHttpServer server;
    engine::Texture picture(4, 3);
    const auto png = picture.EncodePng();
    // Both addresses serve the same bytes, so the request counts and the saved address are what
    // tell the two banners apart.
    server.Serve("/a.png", std::string(png.begin(), png.end()));
    server.Serve("/b.png", std::string(png.begin(), png.end()));
    Reply({}, server.Url("/a.png"));
    Open();
    ASSERT_TRUE(StepUntil([&] { return screen->bannerGo->ActiveSelf(); }));
    EXPECT_FALSE(screen->noMsgtext->ActiveSelf()) << "a banner and no message: an empty list";
    EXPECT_EQ(server.RequestsFor("/a.png"), 1);
    EXPECT_EQ(files::ReadAll(DataFolder::Path() / "GameMsgBanner.txt"), server.Url("/a.png"));
    Close();
    // Hidden by hand, so that the next opening has to show the banner itself and a leftover state
    // cannot satisfy the check.
    screen->bannerGo->SetActive(false);

    Open();
    EXPECT_TRUE(screen->bannerGo->ActiveSelf()) << "from the saved file, at once";
    EXPECT_EQ(server.RequestsFor("/a.png"), 1);
    Close();

    Reply({}, server.Url("/b.png"));
    Open();
    // The banner is already visible from the first address, so its state says nothing about the
    // second download. The request count shows that the server was asked, and an empty pending
    // list that the answer was handled.
    ASSERT_TRUE(StepUntil(
        [&] { return server.RequestsFor("/b.png") == 1 && h.app->Pictures().Pending() == 0; }));
    EXPECT_EQ(files::ReadAll(DataFolder::Path() / "GameMsgBanner.txt"), server.Url("/b.png"));
}

}  // namespace
}  // namespace mavrel

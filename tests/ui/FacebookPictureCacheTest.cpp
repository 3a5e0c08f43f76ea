/*
 * Checks how a friend row fetches, stores and rechecks its picture, with a local HTTP server
 * playing the Graph API. The row asks the Graph path for JSON that names a picture address,
 * downloads that picture, and keeps it on disk beside a small record. The record's address, held
 * as hash, and its time decide whether a later showing asks the server again. Pictures are told
 * apart by their width, and the kit's clock is moved by hand, so days pass without waiting.
 */
#include "core/AppData.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "testkit/LoopbackHttpServer.h"
#include "ui/MetaHarness.h"
#include "ui/meta/InfiniteItemBehavior.h"
#include "ui/meta/MetaTemplates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mavrel {
namespace {

using namespace std::chrono_literals;
// In milliseconds, the unit the clock is advanced by: 47 * kHour is 169,200,000.
constexpr std::int64_t kHour = 3600 * 1000;

// Makes a real PNG whose width serves as its mark, so a test can tell which picture is shown or
// cached from one number.
std::string Png(int width) {
    const auto bytes = engine::Texture(width, 2).EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

class FacebookPictureCacheTest : public ::testing::Test {
protected:
    FacebookPictureCacheTest() {
        auto& row = h.Make("Row");
        item = &BuildFacebookFriendRow(row);
        // The id is part of the Graph address, so it has to agree with the one in GraphPath.
        item->friendID = "1234";
        item->graphHost = server.Url("");
        h.kit.Step();
        server.Serve("/a.png", Png(3));
        server.Serve("/b.png", Png(5));
    }

    // Has to match the row's request to the letter, query included, or the server's prepared
    // answer is not found.
    std::string GraphPath() const { return "/v2.1/1234/picture?width=50&height=50&redirect=false"; }
    void GraphAnswers(const std::string& path) {
        server.Serve(GraphPath(), R"({"data":{"height":50,"is_silhouette":false,"url":")" +
                                      server.Url(path) + R"(","width":50}})");
    }

    // Shows the row's picture and waits for the routine to end.
    void Show() {
        // The row runs on engine steps while the server answers in real time, so every round does
        // a step and a short sleep. After 500 rounds the loop gives up, and the assertion reports
        // a routine that is still loading.
        item->setUserImage();
        for (int i = 0; i < 500 && item->IsLoading(); ++i) {
            h.kit.Step(10);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(item->IsLoading());
    }

    std::optional<FacebookPictureRecord> Record() const {
        // No file and a file that cannot be read as a record both come back as no value.
        if (!std::filesystem::exists(item->RecordFile()))
            return std::nullopt;
        return FacebookPictureRecord::FromText(files::ReadAll(item->RecordFile()));
    }
    int ShownWidth() const {
        auto& material = item->userImage->material;
        return material && material->mainTexture ? material->mainTexture->Width() : -1;
    }
    int CachedWidth() const {
        engine::Texture t;
        // Decodes the file on disk rather than asking the row, so it shows what was stored even
        // when the row displays something else. Bytes that are no picture give -1.
        const auto bytes = files::ReadAll(item->PictureFile());
        return t.Decode(
                   std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
                   ? t.Width()
                   : -1;
    }

    MetaHarness h;
    testkit::LoopbackHttpServer server;
    InfiniteItemBehavior* item = nullptr;
};

TEST(FacebookPictureRecordText, WrittenInMemberOrderAndReadByPosition) {
    const FacebookPictureRecord record{"1234", "http://x/a.png", "01/15/2027 12:00:00"};
    EXPECT_EQ(record.ToText(),
              "{\n\"fbid\" : \"1234\",\n\"hash\" : \"http://x/a.png\",\n\"time\" : \"01/15/2027 "
              "12:00:00\"\n}");
    const auto back = FacebookPictureRecord::FromText(record.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hash, "http://x/a.png");
    // Text with fewer than the three members is refused as a whole, not filled in with blanks.
    EXPECT_FALSE(FacebookPictureRecord::FromText("{\"fbid\":\"1\"}"));
    EXPECT_FALSE(FacebookPictureRecord::FromText("not json"));
    const auto now = Clock::WallTime(std::chrono::seconds(1'800'000'000));
    // A time of whole seconds, since the text form has no fractions and would not give them back.
    EXPECT_EQ(FacebookPictureRecord::ParseTime(FacebookPictureRecord::TimeText(now)), now);
    EXPECT_FALSE(FacebookPictureRecord::ParseTime("yesterday"));
}

TEST_F(FacebookPictureCacheTest,
       WrittenOnFirstShowNotAskedWithinTwoDaysAndRefetchedWhenTheAddressChanges) {
    GraphAnswers("/a.png");
    Show();
    EXPECT_EQ(server.RequestsFor(GraphPath()), 1);
    EXPECT_EQ(server.RequestsFor("/a.png"), 1);
    EXPECT_EQ(ShownWidth(), 3);
    EXPECT_EQ(CachedWidth(), 3);
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->fbid, "1234");
    EXPECT_EQ(Record()->hash, server.Url("/a.png"));
    const auto firstTime = Record()->time;

    // One hour short of the limit, so the total stays at the two requests of the first showing.
    h.kit.clock.clock.Advance(47 * kHour);
    Show();
    EXPECT_EQ(server.Requests(), 2) << "within 48 hours nothing is asked";
    EXPECT_EQ(ShownWidth(), 3);
    EXPECT_NE(Record()->time, firstTime) << "the showing is recorded";
    EXPECT_EQ(Record()->hash, server.Url("/a.png"));

    // Three days on, the same address: the cached file is shown, not fetched.
    server.Serve("/a.png", Png(7));
    h.kit.clock.clock.Advance(72 * kHour);
    Show();
    EXPECT_EQ(server.RequestsFor(GraphPath()), 2);
    EXPECT_EQ(server.RequestsFor("/a.png"), 1);
    EXPECT_EQ(CachedWidth(), 3);

    // Three days on, a new address: downloaded, stored, recorded.
    GraphAnswers("/b.png");
    h.kit.clock.clock.Advance(72 * kHour);
    Show();
    EXPECT_EQ(server.RequestsFor("/b.png"), 1);
    EXPECT_EQ(ShownWidth(), 5);
    EXPECT_EQ(CachedWidth(), 5);
    EXPECT_EQ(Record()->hash, server.Url("/b.png"));
}

TEST_F(FacebookPictureCacheTest, AFailedCheckShowsTheCachedPictureAndChecksAgainNextTime) {
    GraphAnswers("/a.png");
    Show();
    server.Reply(GraphPath(), "500 Internal Server Error", "");
    // Puts the record past 48 hours, so the row asks again and runs into the error.
    h.kit.clock.clock.Advance(72 * kHour);
    Show();
    EXPECT_EQ(ShownWidth(), 3);
    EXPECT_EQ(Record()->hash, "");
    // The clock has not moved since the failed check, so the time alone would not call for a
    // request. The empty hash does, which makes three: the first, the failed one and this.
    Show();
    EXPECT_EQ(server.RequestsFor(GraphPath()), 3) << "an empty hash always checks again";
}

TEST_F(FacebookPictureCacheTest, FirstShowingWithoutAnAnswerWritesNothing) {
    const struct {
        const char* name;
        std::function<void()> graph;
    } cases[] = {
        {"server error", [&] { server.Reply(GraphPath(), "500 Internal Server Error", ""); }},
        {"no address", [&] { server.Serve(GraphPath(), R"({"data":{"url":""}})"); }},
        {"not json", [&] { server.Serve(GraphPath(), "<html>"); }},
        {"not a web address",
         [&] { server.Serve(GraphPath(), R"({"data":{"url":"file:///etc/passwd"}})"); }},
        {"not a picture",
         [&] {
             server.Serve(GraphPath(), R"({"data":{"url":")" + server.Url("/page") + R"("}})");
             server.Serve("/page", "<html>");
         }},
    };
    // The same row serves all cases. As a failed case leaves no file behind, the next one is a
    // first showing again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.graph();
        Show();
        EXPECT_FALSE(std::filesystem::exists(item->PictureFile()));
        EXPECT_FALSE(std::filesystem::exists(item->RecordFile()));
        EXPECT_EQ(ShownWidth(), item->defaultTexture->Width()) << "the default picture stays";
    }
}

TEST_F(FacebookPictureCacheTest, ADeactivatedRowStopsAndWritesNothing) {
    // The request stays without an answer, so the row is still loading when it is switched off.
    server.Silent(GraphPath());
    item->setUserImage();
    h.kit.Step(10);
    item->Object().SetActive(false);
    h.kit.Step(10);
    EXPECT_FALSE(item->IsLoading());
    EXPECT_FALSE(std::filesystem::exists(item->RecordFile()));
}

TEST_F(FacebookPictureCacheTest, FilesAreNamedSafelyInsideTheAvatarFolder) {
    // An id with path steps in it. Used as it is, it would give the files another parent folder;
    // in the address its slashes become %2F, so it remains a single path segment.
    item->friendID = "../../escape";
    const auto folder = std::filesystem::path(AppData::AVATAR_DIRECTORY());
    EXPECT_EQ(item->PictureFile().parent_path(), folder);
    EXPECT_EQ(item->RecordFile().parent_path(), folder);
    EXPECT_EQ(item->GraphAddress(),
              server.Url("/v2.1/..%2F..%2Fescape/picture?width=50&height=50&redirect=false"));
}

}  // namespace
}  // namespace mavrel

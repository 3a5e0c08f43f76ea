/*
 * Checks how a button's picture is fetched over HTTP, kept on disk and reused. A loopback server
 * counts the requests and a temporary folder holds the kept picture with its address. The
 * fixture's helper starts a refresh and drains the queue on the test's own thread until the
 * callback has run or the time is up.
 */
#include "device/Files.h"
#include "device/MainThreadQueue.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "testkit/LoopbackHttpServer.h"
#include "testkit/TempDir.h"
#include "ui/lobby/ServerControlledButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace mavrel {
namespace {

// The width serves as the picture's identity, so a test can tell which one it got back.
std::string Png(int width) {
    engine::Texture texture(width, 1);
    const auto bytes = texture.EncodePng();
    return {bytes.begin(), bytes.end()};
}

class ServerControlledButtonTest : public ::testing::Test {
protected:
    // The picture a refresh delivers, after the completions have run.
    std::shared_ptr<engine::Sprite> Refresh(const std::string& url, int waitMs = 1500) {
        // Null can mean two things here: the callback brought no picture, or it did not run in
        // time.
        std::shared_ptr<engine::Sprite> got;
        bool done = false;
        button.Refresh(url, [&](std::shared_ptr<engine::Sprite> sprite) {
            got = std::move(sprite);
            done = true;
        });
        // With a wait of 0 the loop body does not run, so only a callback made within the button's
        // own call could deliver a picture.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!done && std::chrono::steady_clock::now() < end) {
            queue.DrainAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return got;
    }

    testkit::LoopbackHttpServer http;
    testkit::TempDir dir;
    MainThreadQueue queue;
    // Built from the folder and the queue, so it must be declared after both; it is then also
    // destroyed before them.
    ServerControlledButton button{dir.path(), queue};
};

TEST_F(ServerControlledButtonTest, ThePictureIsFetchedOnceAndAgainOnlyForANewAddress) {
    http.Serve("/one.png", Png(3));
    http.Serve("/two.png", Png(5));
    auto first = Refresh(http.Url("/one.png"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->texture->Width(), 3);
    EXPECT_FLOAT_EQ(first->pivot.x, 0.5f);
    EXPECT_FALSE(button.LastFromFile());
    // The address is stored beside the picture, which is how a later refresh can tell a known
    // address from a new one.
    EXPECT_EQ(files::ReadAll(button.AddressPath()), http.Url("/one.png"));

    auto again = Refresh(http.Url("/one.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(button.LastFromFile());
    EXPECT_EQ(http.RequestsFor("/one.png"), 1);

    auto replaced = Refresh(http.Url("/two.png"));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->texture->Width(), 5);
    EXPECT_EQ(files::ReadAll(button.AddressPath()), http.Url("/two.png"));
}

TEST_F(ServerControlledButtonTest, OnlyWebPicturesAreFetchedAndKept) {
    http.Serve("/page", "<html>no picture</html>");
    // The page is requested once, but a body that is no picture gives null and leaves no file
    // behind.
    EXPECT_EQ(Refresh(http.Url("/page"), 300), nullptr);
    EXPECT_EQ(http.RequestsFor("/page"), 1);
    EXPECT_FALSE(std::filesystem::exists(button.PicturePath()));
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x.png", "javascript:alert(1)"})
        EXPECT_EQ(Refresh(url, 0), nullptr) << url;
    // Still the one request for the page: the three other schemes added none.
    EXPECT_EQ(http.Requests(), 1);
}

}  // namespace
}  // namespace mavrel

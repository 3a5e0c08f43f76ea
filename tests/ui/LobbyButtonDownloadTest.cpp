/*
 * Exercises the lobby's archive downloader against a loopback server, storing into a temporary
 * folder. Entries go in through QueueMissingButtons, which passes over what needs no download, or
 * straight through EnqueDownloadQueue. The manager fetches one at a time and reports each end
 * through OnDownloadButtonCompleted, where the fixture notes the name and how many entries still
 * wait. Those reports run only when the main-thread queue is drained, so a test must call
 * WaitFinished before it looks at results.
 */
#include "device/Files.h"
#include "device/MainThreadQueue.h"
#include "testkit/LoopbackHttpServer.h"
#include "testkit/TempDir.h"
#include "ui/lobby/LobyButtonDownloadManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using Button = ZolviGameButtonsOrderStruct;

// The hash is derived from the index, so index 2 gives "h2"; a test can tell from the hash which
// entry the manager describes.
Button Entry(int index, std::string zipName, std::string url) {
    Button entry;
    entry.buttonType = Button::ButtonType::PROMOTION;
    entry.buttonIndex = index;
    entry.zipName = std::move(zipName);
    // An empty address leaves imgUrl at its default, which is how a test makes an entry with
    // nothing to fetch.
    if (!url.empty())
        entry.imgUrl = std::move(url);
    entry.imgHash = "h" + std::to_string(index);
    return entry;
}

class LobbyButtonDownloadTest : public ::testing::Test {
protected:
    // The manager is built from the folder and the queue, so both must stay declared above it;
    // members are built in declaration order.
    LobbyButtonDownloadTest() : manager(dir.path(), queue) {
        manager.OnDownloadButtonCompleted.Add(
            [this](const HttpResult&, const CustomReadCompletedEventArgs_1&) {
                finished.push_back(manager.ZipName());
                // Read inside the handler, this shows whether the next entry had already left the
                // queue when the completion was told.
                queuedAtFinish.push_back(manager.QueuedCount());
            });
    }

    // Runs the completions as the program's frame would, until `count`
    // downloads have finished.
    bool WaitFinished(std::size_t count) {
        // The limit of five seconds turns a download that never ends into a failed assertion
        // instead of a hung test run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (finished.size() < count) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            // The handler fills the vectors during this call, on the test's own thread, so the
            // loop condition needs no lock.
            queue.DrainAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::string Stored(const std::string& name) { return files::ReadAll(dir / (name + ".zip")); }
    bool Exists(const std::string& name) { return std::filesystem::exists(dir / (name + ".zip")); }

    testkit::LoopbackHttpServer http;
    testkit::TempDir dir;
    MainThreadQueue queue;
    LobyButtonDownloadManager manager;
    std::vector<std::string> finished;
    std::vector<std::size_t> queuedAtFinish;
};

TEST_F(LobbyButtonDownloadTest, ArchivesAreFetchedOneAfterTheOtherInQueueOrder) {
    http.Serve("/a.zip", "AAAA");
    http.Serve("/b.zip", "BB");
    http.Serve("/c.zip", "CCCCCC");
    manager.QueueMissingButtons({Entry(0, "first", http.Url("/a.zip")),
                                 Entry(1, "second", http.Url("/b.zip")),
                                 Entry(2, "third", http.Url("/c.zip"))});
    // One request is out; the other two wait.
    EXPECT_TRUE(manager.IsDownloading());
    // The first entry leaves the queue as soon as it starts, so three entries leave two waiting.
    EXPECT_EQ(manager.QueuedCount(), 2u);
    ASSERT_TRUE(WaitFinished(3));

    EXPECT_EQ(finished, (std::vector<std::string>{"first", "second", "third"}));
    // Each completion is told before the next download starts.
    EXPECT_EQ(queuedAtFinish, (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_EQ(Stored("first"), "AAAA");
    EXPECT_EQ(Stored("second"), "BB");
    EXPECT_EQ(Stored("third"), "CCCCCC");
    EXPECT_EQ(manager.DownloadableBtnCnt(), 0);
    EXPECT_FALSE(manager.IsDownloading());
    // After the last download the manager still describes that entry: index 2, hence "h2" and
    // theme index 2.
    EXPECT_EQ(manager.ButtonName(), "PROMOTION");
    EXPECT_EQ(manager.ButtonHash(), "h2");
    EXPECT_EQ(manager.ThemeIndex(), 2);
}

TEST_F(LobbyButtonDownloadTest, StoredArchivesAndEntriesWithoutAddressAreNotQueued) {
    // The file is put in place before queueing, and "/kept.zip" is not served, so only the stored
    // copy can explain the content checked below.
    files::WriteAllAtomic(dir / "kept.zip", "old");
    http.Serve("/new.zip", "NEW");
    manager.QueueMissingButtons({Entry(0, "kept", http.Url("/kept.zip")), Entry(1, "nourl", ""),
                                 Entry(2, "new", http.Url("/new.zip"))});
    // Of the three entries only "new" brings a completion; the other two are dropped without one.
    ASSERT_TRUE(WaitFinished(1));
    EXPECT_EQ(finished, std::vector<std::string>{"new"});
    EXPECT_EQ(http.RequestsFor("/kept.zip"), 0);
    EXPECT_EQ(Stored("kept"), "old");
    EXPECT_EQ(manager.DownloadableBtnCnt(), 0);
}

// Bodies that are not whole archives are never stored as done, and the next
// entry still starts.
TEST_F(LobbyButtonDownloadTest, IncompleteBodiesAreNotStored) {
    struct Case {
        const char* name;
        std::string response;
    };
    // "short" announces 10 bytes and sends 9. "nolength" gives no length, so its end cannot be
    // told from a broken connection. "empty" is complete but holds nothing, and "refused" has a
    // matching length under an error status.
    const std::vector<Case> cases = {
        {"short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n123456789"},
        {"nolength", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n123456789"},
        {"empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"refused", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nno!"},
    };
    std::vector<Button> order;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        http.Raw(std::string("/") + cases[i].name, cases[i].response);
        order.push_back(
            Entry(static_cast<int>(i), cases[i].name, http.Url(std::string("/") + cases[i].name)));
    }
    http.Serve("/good", "ZIP");
    order.push_back(Entry(9, "good", http.Url("/good")));
    manager.QueueMissingButtons(order);
    // Failed downloads are reported as well, so all five entries are waited for, the four bad ones
    // and "good".
    ASSERT_TRUE(WaitFinished(order.size()));

    for (const auto& c : cases)
        EXPECT_FALSE(Exists(c.name)) << c.name;
    EXPECT_EQ(Stored("good"), "ZIP");
    // Only a stored archive lowers the count here: five entries less "good" leaves 4.
    EXPECT_EQ(manager.DownloadableBtnCnt(), static_cast<int>(cases.size()));
}

// Names from the server never leave the folder, and an address that cannot
// be fetched does not hold up the queue.
TEST_F(LobbyButtonDownloadTest, UnsafeNamesAndAddressesAreSkippedAndTheQueueMovesOn) {
    http.Serve("/x", "X");
    http.Serve("/good", "ZIP");
    // All four names point at an address that is served, so the zero requests checked below show
    // that the name is refused before anything is fetched.
    for (const char* name : {"../escape", "a/b", ".hidden", ""})
        manager.EnqueDownloadQueue(Entry(0, name, http.Url("/x")));
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "not a url"})
        manager.EnqueDownloadQueue(Entry(1, "bad", url));
    manager.EnqueDownloadQueue(Entry(2, "good", http.Url("/good")));
    // Eight entries were queued, yet one completion is expected, because a skipped entry raises
    // none.
    ASSERT_TRUE(WaitFinished(1));

    EXPECT_EQ(finished, std::vector<std::string>{"good"});
    EXPECT_EQ(http.RequestsFor("/x"), 0);
    EXPECT_EQ(Stored("good"), "ZIP");
    // "../escape" joined to the folder would land in its parent, so that is where a stray file is
    // looked for.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.zip"));
    EXPECT_FALSE(Exists("bad"));

    // The feeder counts such entries as done.
    manager.QueueMissingButtons({Entry(3, "../up", http.Url("/x"))});
    EXPECT_EQ(manager.DownloadableBtnCnt(), 0);
    EXPECT_EQ(manager.QueuedCount(), 0u);
}

TEST_F(LobbyButtonDownloadTest, ALaterDownloadOfTheSameNameReplacesTheFile) {
    http.Serve("/one", "first");
    http.Serve("/two", "second");
    manager.EnqueDownloadQueue(Entry(0, "same", http.Url("/one")));
    // Queued before any completion is drained, the second entry still runs after "same.zip" has
    // been stored, and its content wins.
    manager.EnqueDownloadQueue(Entry(1, "same", http.Url("/two")));
    ASSERT_TRUE(WaitFinished(2));
    EXPECT_EQ(Stored("same"), "second");
}

TEST_F(LobbyButtonDownloadTest, StoppingDropsTheRunningDownloadAndTheQueueWaits) {
    // This address gives no finished answer, so the first download is still running when it is
    // stopped.
    http.Silent("/slow");
    http.Serve("/next", "N");
    manager.EnqueDownloadQueue(Entry(0, "slow", http.Url("/slow")));
    manager.EnqueDownloadQueue(Entry(1, "next", http.Url("/next")));
    manager.StopButtonDownloading();
    EXPECT_FALSE(manager.IsDownloading());
    // Stopping does not move on to the next entry: "next" stays queued until something else is
    // added.
    EXPECT_EQ(manager.QueuedCount(), 1u);
    // Draining here would deliver a completion left over from the stopped download; none may
    // arrive.
    queue.DrainAll();
    EXPECT_TRUE(finished.empty());

    // The next entry queued starts the waiting one first.
    http.Serve("/later", "L");
    manager.EnqueDownloadQueue(Entry(2, "later", http.Url("/later")));
    ASSERT_TRUE(WaitFinished(2));
    EXPECT_EQ(finished, (std::vector<std::string>{"next", "later"}));
    EXPECT_FALSE(Exists("slow"));
}

}  // namespace
}  // namespace mavrel

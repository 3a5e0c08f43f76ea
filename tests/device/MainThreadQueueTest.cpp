/*
 * Checks the order and the limits of a drain: DrainAll runs what was queued when it began, counts
 * the items and logs those that throw. A second test posts from several threads while the test's
 * own thread drains.
 */
#include "device/LogCapture.h"
#include "device/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

TEST(MainThreadQueueTest, RunsItemsQueuedSoFarInOrderAndSurvivesThrows) {
    MainThreadQueue queue;
    LogCapture log;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([] { throw std::runtime_error("boom in item"); });
    queue.Post([&] {
        ran.push_back(3);
        queue.Post([&] { ran.push_back(4); });  // waits for the next drain
    });
    // The throwing item counts as run and does not stop the third. The item posted during the
    // drain is left out, which keeps an item that posts itself again from holding the drain
    // forever.
    EXPECT_EQ(queue.DrainAll(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom in item"));
    EXPECT_EQ(queue.DrainAll(), 1u);
    EXPECT_EQ(queue.DrainAll(), 0u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(MainThreadQueueTest, KeepsEachPostersOrderAcrossThreads) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kItems = 500;
    // Items run inside DrainAll on the test's thread, so these lists need no lock although several
    // threads post.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i)
                queue.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    size_t total = 0;
    // Drain while the posters are still posting.
    while (total < kThreads * kItems) {
        total += queue.DrainAll();
        std::this_thread::yield();
    }
    for (auto& poster : posters)
        poster.join();
    // The loop stopped at 2000 counted items, so anything found here would be an extra one.
    EXPECT_EQ(queue.DrainAll(), 0u);
    for (const auto& items : seen) {
        ASSERT_EQ(items.size(), static_cast<size_t>(kItems));
        for (int i = 0; i < kItems; ++i)
            EXPECT_EQ(items[i], i);
    }
}

TEST(MainThreadQueueTest, InstanceIsOneQueue) {
    EXPECT_EQ(&MainThreadQueue::Instance(), &MainThreadQueue::Instance());
}

}  // namespace
}  // namespace mavrel

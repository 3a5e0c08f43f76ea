#include "xmpp/threads/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace mavrel {
namespace {

// Two threads hand a turn back and forth, each resetting its own event
// before it looks at the turn, the way a message loop does. A set that a
// waiter misses shows as a wait that runs into its limit.
TEST(ManualResetEventTest, ASetFromAnotherThreadAlwaysEndsTheWait) {
    constexpr int kRounds = 20'000;
    ManualResetEvent pingEvent(false), pongEvent(false);
    std::atomic<int> turn{0};
    std::atomic<int> missed{0};
    auto player = [&](int mine, ManualResetEvent& own, ManualResetEvent& other) {
        for (int round = 0; round < kRounds && missed.load() == 0; ++round) {
            for (;;) {
                own.Reset();
                if (turn.load() % 2 == mine || missed.load() != 0)
                    break;
                const auto t0 = std::chrono::steady_clock::now();
                own.Wait(1000);
                if (std::chrono::steady_clock::now() - t0 >= std::chrono::milliseconds(900)) {
                    missed.fetch_add(1);
                    other.Set();  // the other side stops too
                }
            }
            turn.fetch_add(1);
            other.Set();
        }
    };
    std::thread pong([&] { player(1, pongEvent, pingEvent); });
    player(0, pingEvent, pongEvent);
    pong.join();
    EXPECT_EQ(missed.load(), 0);
    EXPECT_EQ(turn.load(), 2 * kRounds);
}

TEST(ManualResetEventTest, StaysSetUntilResetAndAWaitOnAClearEventEndsAtItsLimit) {
    ManualResetEvent e(true);
    e.Wait(-1);  // set from the start: returns at once
    e.Set();
    e.Wait(-1);  // a second set changes nothing
    e.Reset();
    const auto t0 = std::chrono::steady_clock::now();
    e.Wait(20);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace mavrel

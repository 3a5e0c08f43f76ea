#include "device/Event.h"
#include "device/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace mavrel {
namespace {

TEST(EventTest, RaisesInOrderAndSurvivesThrowingHandler) {
    Event<int> ev;
    std::vector<int> seen;
    ev.Add([&](int v) { seen.push_back(v); });
    ev.Add([](int) { throw std::runtime_error("boom"); });
    ev.Add([&](int v) { seen.push_back(v * 10); });
    LogCapture capture;
    ev.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST(EventTest, RemoveDuringRaiseStopsLaterCalls) {
    Event<> ev;
    int second = 0;
    Event<>::Token t2 = 0;
    ev.Add([&] { ev.Remove(t2); });
    t2 = ev.Add([&] { ++second; });
    ev.Raise();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ev.HandlerCount(), 1u);
}

TEST(EventTest, HandlerMayRemoveItselfAndAddOthers) {
    Event<> ev;
    int calls = 0;
    Event<>::Token self = 0;
    self = ev.Add([&] {
        ++calls;
        ev.Remove(self);
        ev.Add([&] { calls += 100; });
    });
    ev.Raise();  // the added handler is not in this raise's snapshot
    EXPECT_EQ(calls, 1);
    ev.Raise();
    EXPECT_EQ(calls, 101);
}

// Changes between raises edit the list itself; changes made while a raise
// (here a nested one) walks it leave that raise's list as it was.
TEST(EventTest, ChangesKeepOrderAndSparePendingRaises) {
    Event<int> ev;
    std::vector<int> seen;
    ev.Add([&](int v) { seen.push_back(1 * v); });
    const auto two = ev.Add([&](int v) { seen.push_back(2 * v); });
    ev.Add([&](int v) {
        seen.push_back(3 * v);
        if (v == 1) {
            ev.Add([&](int w) { seen.push_back(4 * w); });
            ev.Raise(10);
        }
    });
    ev.Remove(two);
    ev.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 10, 30, 40}));
    seen.clear();
    ev.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 6, 8}));
    EXPECT_EQ(ev.HandlerCount(), 3u);
}

TEST(EventTest, SubscriptionRemovesOnDestruction) {
    Event<int> ev;
    int got = 0;
    {
        EventSubscription sub(ev, [&](int v) { got = v; });
        ev.Raise(1);
    }
    ev.Raise(2);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(ev.HandlerCount(), 0u);
}

// A subscriber destroyed on one thread while another raises is never called
// after its removal returns.
TEST(EventTest, ConcurrentRaiseAndRemove) {
    Event<> ev;
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        while (!stop)
            ev.Raise();
    });
    for (int i = 0; i < 2000; ++i) {
        auto alive = std::make_unique<std::atomic<int>>(0);
        auto token = ev.Add([p = alive.get()] { p->fetch_add(1); });
        ev.Remove(token);
        alive.reset();  // a late call would touch freed memory
    }
    stop = true;
    raiser.join();
}

}  // namespace
}  // namespace mavrel

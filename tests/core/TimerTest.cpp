#include "core/timers/ChestTimerEx.h"
#include "core/timers/PeriodicTimer.h"
#include "core/timers/TimerEx.h"
#include "device/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace mavrel {
namespace {

using namespace std::chrono_literals;

// Counts raises from the timer's thread; tests wait on it.
class Raises {
public:
    void Hit(int value = 0) {
        std::lock_guard lock(mutex_);
        ++count_;
        last_ = value;
        threadOk_ = threadOk_ && std::this_thread::get_id() != owner_;
        cv_.notify_all();
    }
    bool WaitFor(int count, std::chrono::milliseconds bound = 20s) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, bound, [&] { return count_ >= count; });
    }
    int Count() {
        std::lock_guard lock(mutex_);
        return count_;
    }
    int Last() {
        std::lock_guard lock(mutex_);
        return last_;
    }
    bool OffTheOwnerThread() {
        std::lock_guard lock(mutex_);
        return threadOk_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int count_ = 0;
    int last_ = 0;
    bool threadOk_ = true;
    std::thread::id owner_ = std::this_thread::get_id();
};

TEST(TimerExTest, RaisesEveryIntervalOnItsOwnThreadUntilStopped) {
    ScopedManualClock clock;
    Raises raises;
    TimerEx timer(2000);
    timer.Elapsed.Add([&](TimerEx*) { raises.Hit(); });
    EXPECT_FALSE(timer.IsStarted());
    timer.Start();
    EXPECT_TRUE(timer.IsStarted());
    clock.clock.Advance(2000);
    ASSERT_TRUE(raises.WaitFor(1));
    clock.clock.Advance(2000);
    ASSERT_TRUE(raises.WaitFor(2));
    timer.Stop();
    EXPECT_FALSE(timer.IsStarted());
    const int stopped = raises.Count();
    // Stop joined the timer's thread: nothing can be raised any more.
    clock.clock.Advance(10'000);
    EXPECT_EQ(raises.Count(), stopped);
    EXPECT_TRUE(raises.OffTheOwnerThread());
}

TEST(TimerExTest, StopOfANeverStartedTimerOnlyClearsTheFlag) {
    TimerEx timer(2000);
    timer.SetIsStarted(true);
    timer.Stop();
    EXPECT_FALSE(timer.IsStarted());
}

TEST(TimerExTest, ReStartCountsTheIntervalAfresh) {
    ScopedManualClock clock;
    Raises raises;
    TimerEx timer(2000);
    timer.Elapsed.Add([&](TimerEx*) { raises.Hit(); });
    timer.Start();
    clock.clock.Advance(1500);
    timer.ReStart();
    EXPECT_TRUE(timer.IsStarted());
    clock.clock.Advance(1500);
    // Not due yet: the interval counts from the restart.
    EXPECT_FALSE(raises.WaitFor(1, 100ms));
    clock.clock.Advance(500);
    ASSERT_TRUE(raises.WaitFor(1));
    timer.Stop();
}

TEST(TimerExTest, AHandlerMayStopItsOwnTimer) {
    ScopedManualClock clock;
    Raises raises;
    TimerEx timer(100);
    timer.Elapsed.Add([&](TimerEx* t) {
        t->Stop();
        raises.Hit();
    });
    timer.Start();
    clock.clock.Advance(100);
    ASSERT_TRUE(raises.WaitFor(1));
    EXPECT_FALSE(timer.IsStarted());
    // It starts again afterwards.
    timer.Start();
    clock.clock.Advance(100);
    ASSERT_TRUE(raises.WaitFor(2));
}

TEST(TimerExTest, AHandlerMayRestartItsOwnTimer) {
    ScopedManualClock clock;
    Raises raises;
    TimerEx timer(100);
    timer.Elapsed.Add([&](TimerEx* t) {
        if (raises.Count() == 0)
            t->ReStart();
        raises.Hit();
    });
    timer.Start();
    clock.clock.Advance(100);
    ASSERT_TRUE(raises.WaitFor(1));
    EXPECT_TRUE(timer.IsStarted());
    clock.clock.Advance(100);
    ASSERT_TRUE(raises.WaitFor(2));
    timer.Stop();
}

TEST(PeriodicTimerTest, AHandlerMayDestroyItsOwnTimer) {
    ScopedManualClock clock;
    Raises raises;
    // Goes with the handler, so it tells when the worker has let go of it.
    struct Released {
        explicit Released(Raises& r) : raises(r) {}
        ~Released() { raises.Hit(); }
        Raises& raises;
    };
    std::unique_ptr<PeriodicTimer> timer;
    timer = std::make_unique<PeriodicTimer>(
        [&, released = std::make_shared<Released>(raises)] {
            timer.reset();
            raises.Hit();
        },
        100);
    timer->Start();
    clock.clock.Advance(100);
    // The raise, then the worker's release once it is done with the timer.
    ASSERT_TRUE(raises.WaitFor(2));
}

TEST(ChestTimerExTest, RaisesWithTheSlotId) {
    ScopedManualClock clock;
    Raises raises;
    ChestTimerEx timer(1000);
    timer.SetSlotID(3);
    timer.TimerElapsed.Add([&](ChestTimerEx* sender, const GenericEventArgs1<int>& e) {
        if (sender)
            raises.Hit(e.data_);
    });
    timer.Start();
    EXPECT_TRUE(timer.m_bIsStarted());
    clock.clock.Advance(1000);
    ASSERT_TRUE(raises.WaitFor(1));
    EXPECT_EQ(raises.Last(), 3);
    timer.SetSlotID(4);
    clock.clock.Advance(1000);
    ASSERT_TRUE(raises.WaitFor(2));
    EXPECT_EQ(raises.Last(), 4);
    timer.ReStart();
    timer.Stop();
    EXPECT_FALSE(timer.m_bIsStarted());
}

}  // namespace
}  // namespace mavrel

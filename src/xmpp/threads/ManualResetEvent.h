#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace mavrel {

// The wake-up signal of a message loop: stays set until reset. A loop resets
// and sets it on every turn and post while nobody waits on it (a loop with a
// socket server waits in the reactor), so those take no lock unless a waiter
// is there to be told.
class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initiallySet) : set_(initiallySet) {}

    void Set() {
        if (set_.exchange(true))
            return;  // already set: any waiter has been told
        // A waiter counts itself under the lock before it looks at the flag,
        // so either it sees the flag or it is counted here.
        if (waiters_.load() == 0)
            return;
        { std::lock_guard lock(mutex_); }
        cv_.notify_all();
    }
    void Reset() { set_.store(false); }
    // Waits until set or until waitMs have passed (negative: no limit).
    void Wait(std::int64_t waitMs) {
        if (set_.load())
            return;
        std::unique_lock lock(mutex_);
        waiters_.fetch_add(1);
        if (waitMs < 0) {
            cv_.wait(lock, [this] { return set_.load(); });
        } else {
            cv_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return set_.load(); });
        }
        waiters_.fetch_sub(1);
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::atomic<bool> set_;
    std::atomic<int> waiters_{0};
};

}  // namespace mavrel

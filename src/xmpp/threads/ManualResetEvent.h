#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace mavrel {

// The wake-up signal of a message loop: stays set until reset.
class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initiallySet) : set_(initiallySet) {}

    void Set() {
        {
            std::lock_guard lock(mutex_);
            set_ = true;
        }
        cv_.notify_all();
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        set_ = false;
    }
    // Waits until set or until waitMs have passed (negative: no limit).
    void Wait(std::int64_t waitMs) {
        std::unique_lock lock(mutex_);
        if (waitMs < 0) {
            cv_.wait(lock, [this] { return set_; });
        } else {
            cv_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return set_; });
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_;
};

}  // namespace mavrel

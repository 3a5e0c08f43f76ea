#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace mavrel {

// A repeating timer on its own thread, timed on the injectable steady clock:
// the handler runs every interval until Stop, never on the caller's thread.
// Stop may be called from inside the handler. A handler that throws is logged
// and the timer goes on.
class PeriodicTimer {
public:
    explicit PeriodicTimer(std::function<void()> onElapsed, std::int64_t intervalMs = 100);
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // The interval counts from the Start; starting a running timer does nothing.
    void Start();
    // Once Stop returns (outside the handler), the handler is not running and
    // will not run again until the next Start.
    void Stop();
    bool Running() const;
    std::int64_t Interval() const;
    void SetInterval(std::int64_t intervalMs);

private:
    void Run(std::uint64_t generation, std::int64_t due);
    void JoinWorker(std::unique_lock<std::mutex>& lock);

    std::function<void()> onElapsed_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    std::int64_t intervalMs_;
    std::uint64_t generation_ = 0;
    bool running_ = false;
};

}  // namespace mavrel

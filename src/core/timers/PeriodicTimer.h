#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace mavrel {

// A repeating timer on its own thread, timed on the injectable steady clock:
// the handler runs every interval until Stop, never on the caller's thread.
// Stop, Start and the destructor may be called from inside the handler. A
// handler that throws is logged and the timer goes on.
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
    // What the worker needs; it holds its own reference, so a handler may
    // destroy the timer and the worker still finds the state alive.
    struct State {
        std::function<void()> onElapsed;
        std::mutex mutex;
        std::condition_variable wake;
        std::int64_t intervalMs = 1;
        std::uint64_t generation = 0;
        bool running = false;
    };

    static void Run(const std::shared_ptr<State>& state, std::uint64_t generation,
                    std::int64_t due);
    void JoinWorker(std::unique_lock<std::mutex>& lock);

    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace mavrel

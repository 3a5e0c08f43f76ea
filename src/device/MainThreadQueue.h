#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace mavrel {

// Work that other threads hand to the main loop. Any thread may post; the
// main loop drains. An item that throws is logged and the drain goes on.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // The process-wide queue the main loop drains.
    static MainThreadQueue& Instance();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(Task task);
    // Runs, in the order posted, every item queued when the call began (items
    // they post wait for the next drain); returns how many ran.
    std::size_t DrainAll();

private:
    std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace mavrel

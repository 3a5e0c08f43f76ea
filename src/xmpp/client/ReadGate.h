#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace mavrel {

// A hold on the network thread's reading, kept by a consumer further up
// (the controller's callback queue) whose backlog the socket must not
// outgrow. While the gate is closed a client reads nothing more from its
// socket, so TCP slows the server; opening it wakes every client that
// stopped. Any thread may close or open it; a client asks on its own thread.
class ReadGate {
public:
    using Waker = std::function<void()>;

    bool IsClosed() const { return closed_.load(std::memory_order_acquire); }
    void Close() { closed_.store(true, std::memory_order_release); }
    // Opens the gate and calls every waker on the opening thread; a waker
    // only posts to its own thread.
    void Open();

    // Returns the token RemoveWaker takes.
    std::uint64_t AddWaker(Waker waker);
    // Once it returns the waker is not running and is never called again.
    void RemoveWaker(std::uint64_t token);

private:
    std::atomic<bool> closed_{false};
    std::mutex lock_;
    std::vector<std::pair<std::uint64_t, Waker>> wakers_;
    std::uint64_t lastToken_ = 0;
};

}  // namespace mavrel

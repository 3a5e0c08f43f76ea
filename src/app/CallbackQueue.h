#pragma once

#include "session/JabberEvent.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace mavrel {

// One queued callback and the login it belongs to.
struct QueuedCallback {
    JabberEvent event;
    std::uint64_t login = 0;
};

// The controller's callback queue: network, timer and main threads append,
// the main thread takes one item at a time. The lock is held only for the
// append or the take, never while a handler runs, so a producer never waits
// for a handler and a handler may append.
class CallbackQueue {
public:
    void Push(QueuedCallback item);
    std::optional<QueuedCallback> Pop();
    std::size_t Size() const;

private:
    mutable std::mutex lock_;
    std::deque<QueuedCallback> items_;
};

}  // namespace mavrel

#pragma once

#include "session/JabberEvent.h"
#include "xmpp/client/ReadGate.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace mavrel {

// One queued callback and the login it belongs to.
struct QueuedCallback {
    JabberEvent event;
    std::uint64_t login = 0;
    // The item can add friends (a friend list, a leaderboard).
    bool changesFriends = false;
};

// The controller's callback queue: network, timer and main threads append,
// the main thread takes one item at a time. The lock is held only for the
// append or the take, never while a handler runs, so a producer never waits
// for a handler and a handler may append.
//
// The main thread takes a few items a frame, so a server that pushes faster
// would grow the queue without end. At kBound items the queue closes its
// read gate: the network thread stops reading its socket (nothing is
// dropped; TCP slows the server) until the main thread has taken the queue
// down to half of it. Items appended meanwhile are still taken, so the bound
// is passed only by what the network thread had already read.
class CallbackQueue {
public:
    static constexpr std::size_t kBound = 256;

    explicit CallbackQueue(std::size_t bound = kBound);

    void Push(QueuedCallback item);
    std::optional<QueuedCallback> Pop();
    std::size_t Size() const;
    // The most items that waited at once.
    std::size_t Peak() const;

    // The gate the clients' settings carry.
    const std::shared_ptr<ReadGate>& Gate() const { return gate_; }

private:
    const std::size_t bound_;
    const std::shared_ptr<ReadGate> gate_ = std::make_shared<ReadGate>();
    mutable std::mutex lock_;
    std::deque<QueuedCallback> items_;
    std::size_t peak_ = 0;
};

}  // namespace mavrel

#include "xmpp/client/ReadGate.h"

#include <algorithm>

namespace mavrel {

void ReadGate::Open() {
    // Held while the wakers run, so a client removing its waker waits for a
    // call in progress instead of being called after it went.
    std::lock_guard lock(lock_);
    if (!closed_.exchange(false, std::memory_order_acq_rel))
        return;
    for (const auto& [token, waker] : wakers_)
        waker();
}

std::uint64_t ReadGate::AddWaker(Waker waker) {
    std::lock_guard lock(lock_);
    wakers_.emplace_back(++lastToken_, std::move(waker));
    return lastToken_;
}

void ReadGate::RemoveWaker(std::uint64_t token) {
    std::lock_guard lock(lock_);
    std::erase_if(wakers_, [token](const auto& w) { return w.first == token; });
}

}  // namespace mavrel

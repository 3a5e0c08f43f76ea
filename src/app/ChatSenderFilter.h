#pragma once

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace mavrel {

class FriendStore;

// Which private chat the network thread may drop before it is queued: the
// main thread drops chat from anyone who is not a friend when it reaches it,
// so queueing that chat only costs memory a flood could fill. The friends
// live on the main thread; this keeps a copy of their bare addresses, taken
// after each item that can add friends. Until such an item has been handled
// the copy may be behind, so nothing is dropped while one waits: a friend's
// chat is never lost, only a stranger's is dropped early.
class ChatSenderFilter {
public:
    // Network thread: whether chat from this bare address must be queued.
    bool Admits(std::string_view bareAddress) const;

    // Any thread, as an item that can add friends is queued.
    void FriendChangeQueued();
    // Main thread, after such an item was handled or dropped: takes a fresh
    // copy of the friends.
    void FriendChangeHandled(FriendStore& friends);

private:
    mutable std::mutex lock_;
    std::set<std::string, std::less<>> friends_;
    std::size_t pending_ = 0;
};

}  // namespace mavrel

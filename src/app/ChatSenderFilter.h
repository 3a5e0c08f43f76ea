#pragma once

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace mavrel {

class FriendStore;

// Which private chat the network thread may drop before it is queued: the
// main thread drops chat from anyone who is neither a friend nor a player of
// the running table when it reaches it, so queueing that chat only costs
// memory a flood could fill. The friends live on the main thread; this keeps
// a copy of their bare addresses, taken after each item that can add
// friends. Until such an item has been handled the copy may be behind, so
// nothing is dropped while one waits: a friend's chat is never lost, only a
// stranger's is dropped early. The table's players are taken on the network
// thread from the table pushes themselves, as they are queued, so the
// opponent's chat that follows his table's snapshot is never dropped.
class ChatSenderFilter {
public:
    // Network thread: whether chat from this bare address must be queued.
    bool Admits(std::string_view bareAddress) const;

    // Network thread, as a table snapshot is queued: its seated players'
    // bare addresses, in place of the last table's.
    void TableSeated(std::set<std::string, std::less<>> bareAddresses);
    // Network thread, as a seat update is queued: one more seated player.
    void PlayerSeated(std::string bareAddress);

    // Any thread, as an item that can add friends is queued.
    void FriendChangeQueued();
    // Main thread, after such an item was handled or dropped: takes a fresh
    // copy of the friends.
    void FriendChangeHandled(FriendStore& friends);

private:
    mutable std::mutex lock_;
    std::set<std::string, std::less<>> friends_;
    std::set<std::string, std::less<>> tablePlayers_;
    std::size_t pending_ = 0;
};

}  // namespace mavrel

/*
 * Decides on the network thread whether private chat is worth queueing, from copied friend
 * addresses and the seated players. One lock guards both sets and the count of waiting friend
 * changes; each queued change needs one handled call to balance it.
 */
#include "app/ChatSenderFilter.h"

#include "core/Friend.h"
#include "core/FriendStore.h"

#include <utility>

namespace mavrel {

bool ChatSenderFilter::Admits(std::string_view bareAddress) const {
    std::lock_guard guard(lock_);
    return pending_ > 0 || friends_.contains(bareAddress) || tablePlayers_.contains(bareAddress);
}

void ChatSenderFilter::TableSeated(std::set<std::string, std::less<>> bareAddresses) {
    std::lock_guard guard(lock_);
    tablePlayers_ = std::move(bareAddresses);
}

void ChatSenderFilter::PlayerSeated(std::string bareAddress) {
    std::lock_guard guard(lock_);
    tablePlayers_.insert(std::move(bareAddress));
}

void ChatSenderFilter::FriendChangeQueued() {
    std::lock_guard guard(lock_);
    ++pending_;
}

void ChatSenderFilter::FriendChangeHandled(FriendStore& friends) {
    std::set<std::string, std::less<>> copy;
    for (const auto& player : friends.RealBuddyList()) {
        if (player && player->FriendJid())
            copy.insert(player->FriendJid()->BareJid().Str());
    }
    // Locked only after the friends are walked, so Admits never waits for that. The test below
    // keeps the unsigned count from wrapping.
    std::lock_guard guard(lock_);
    friends_ = std::move(copy);
    if (pending_ > 0)
        --pending_;
}

}  // namespace mavrel

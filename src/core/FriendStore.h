#pragma once

#include "core/FriendListSorter.h"
#include "xmpp/Jid.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class Friend;

// The one list of known players: friends from the friend-list pushes and the
// players of the friends leaderboard. A player is stored at most once by id,
// compared ignoring case. Main thread only; the lists are handed out live.
class FriendStore {
public:
    using FriendPtr = std::shared_ptr<Friend>;
    using FriendList = std::vector<FriendPtr>;

    // The minimum date (0001-01-01 00:00:00), for "never fetched".
    static constexpr std::chrono::sys_seconds kMinDate{
        std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

    static const FriendListSorter FRIEND_LIST_SORTER;

    // When the leaderboard entries were last fetched; kMinDate when never.
    // Whole seconds: compare it with a time floored to seconds, since a
    // nanosecond time point cannot hold the minimum date.
    std::chrono::sys_seconds CreatedAt = kMinDate;

    // True when a player with the same id is already stored (nothing added).
    bool AddFriend(FriendPtr player);
    // Inserts before the first stored player the new one orders before by
    // name, without the duplicate check.
    void AddFriendToSortedList(FriendPtr player);
    // Online first, then by name.
    void SortFriendList();

    FriendPtr GetFriend(std::string_view id) const;
    FriendPtr GetFriendByFbId(std::string_view facebookId) const;
    // Exact, case-sensitive node match; players without an address never match.
    FriendPtr getFriendByNode(std::string_view node) const;
    // Bare-address match: the resource is ignored.
    FriendPtr GetFriendByJabberId(std::string_view address) const;
    FriendPtr GetFriendByJabberId(const std::optional<Jid>& address) const;

    FriendList& RealBuddyList() { return m_friendList; }
    FriendList& FindList() { return m_findList; }

    void ClearStore();

    // Fills FindList with every player whose lower-cased name starts with the
    // lower-cased text; the empty text selects everybody.
    void FindFriendByName(std::string_view text);
    static FriendList GetGameFriends(const FriendList& list);
    static FriendList GetNonGameFriends(const FriendList& list);
    // Keeps only the digits 0 to 9, in order.
    static void Normalize(std::string& text);

private:
    FriendList m_friendList;
    FriendList m_findList;
};

}  // namespace mavrel

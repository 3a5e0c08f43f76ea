/*
 * Holds the known players in one vector and answers lookups by scanning it from the front, so the
 * first match wins. Adding places a player by name, whereas SortFriendList reorders everything
 * with online players first. Searching by name fills a second list that shares the same player
 * objects, so a change to a player shows in both.
 */
#include "core/FriendStore.h"

#include "core/Friend.h"

#include <algorithm>

namespace mavrel {

namespace {

// Bytes outside A to Z, including those of multi-byte characters, pass through unchanged.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

}  // namespace

const FriendListSorter FriendStore::FRIEND_LIST_SORTER;

bool FriendStore::AddFriend(FriendPtr player) {
    for (const auto& stored : m_friendList) {
        // Two empty ids count as equal, so a second player without an id is not added through
        // here.
        if (EqualsIgnoringCase(stored->FriendId(), player->FriendId()))
            return true;
    }
    AddFriendToSortedList(std::move(player));
    return false;
}

void FriendStore::AddFriendToSortedList(FriendPtr player) {
    // The strict comparison puts a new player behind stored ones that compare equal; when none
    // orders after him, he goes to the end.
    auto at = std::find_if(m_friendList.begin(), m_friendList.end(),
                           [&](const FriendPtr& stored) { return player->CompareTo(*stored) < 0; });
    m_friendList.insert(at, std::move(player));
}

void FriendStore::SortFriendList() {
    // Sorting a copy leaves the stored list intact if a comparison throws.
    FriendList copy = m_friendList;
    std::stable_sort(copy.begin(), copy.end(), [](const FriendPtr& x, const FriendPtr& y) {
        return FRIEND_LIST_SORTER.Compare(*x, *y) < 0;
    });
    m_friendList = std::move(copy);
}

FriendStore::FriendPtr FriendStore::GetFriend(std::string_view id) const {
    // Without this check an empty id would match the first player who has none.
    if (id.empty())
        return nullptr;
    for (const auto& p : m_friendList) {
        if (EqualsIgnoringCase(p->FriendId(), id))
            return p;
    }
    return nullptr;
}

FriendStore::FriendPtr FriendStore::GetFriendByFbId(std::string_view facebookId) const {
    // Players without a Facebook id hold the empty text, which an empty search would otherwise
    // match.
    if (facebookId.empty())
        return nullptr;
    for (const auto& p : m_friendList) {
        if (EqualsIgnoringCase(p->FacebookId, facebookId))
            return p;
    }
    return nullptr;
}

FriendStore::FriendPtr FriendStore::getFriendByNode(std::string_view node) const {
    if (node.empty())
        return nullptr;
    for (const auto& p : m_friendList) {
        if (p->FriendJid() && p->FriendJid()->Node() == node)
            return p;
    }
    return nullptr;
}

FriendStore::FriendPtr FriendStore::GetFriendByJabberId(std::string_view address) const {
    if (address.empty())
        return nullptr;
    // The explicit optional selects the other overload, which does the scan.
    return GetFriendByJabberId(std::optional<Jid>(Jid(address)));
}

FriendStore::FriendPtr FriendStore::GetFriendByJabberId(const std::optional<Jid>& address) const {
    if (!address)
        return nullptr;
    for (const auto& p : m_friendList) {
        if (p->FriendJid() && p->FriendJid()->BareEquals(*address))
            return p;
    }
    return nullptr;
}

void FriendStore::ClearStore() {
    m_friendList.clear();
    m_findList.clear();
    // Marks the leaderboard entries as never fetched, in step with the emptied list.
    CreatedAt = kMinDate;
}

void FriendStore::FindFriendByName(std::string_view text) {
    // Each search replaces the previous result, also when nothing matches.
    m_findList.clear();
    const std::string prefix = Lower(text);
    for (const auto& p : m_friendList) {
        // Only the start of the name counts: "al" finds "Alice" and "ALAN" but not "Sal".
        if (Lower(p->FriendName()).starts_with(prefix))
            m_findList.push_back(p);
    }
}

// The result is a new list in the same order whose pointers share the players with the input.
FriendStore::FriendList FriendStore::GetGameFriends(const FriendList& list) {
    FriendList out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [](const FriendPtr& p) { return p->IsGameFriend(); });
    return out;
}

FriendStore::FriendList FriendStore::GetNonGameFriends(const FriendList& list) {
    FriendList out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [](const FriendPtr& p) { return !p->IsGameFriend(); });
    return out;
}

void FriendStore::Normalize(std::string& text) {
    // "+12 (3)" becomes "123"; a text without digits becomes empty.
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
}

}  // namespace mavrel

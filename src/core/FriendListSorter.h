#pragma once

namespace mavrel {

class Friend;

// Online friends first, then by name as Friend::CompareTo orders them.
class FriendListSorter {
public:
    virtual ~FriendListSorter() = default;
    virtual int Compare(const Friend& x, const Friend& y) const;
};

}  // namespace mavrel

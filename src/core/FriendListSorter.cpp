/*
 * Ranks two players by online state and consults CompareTo only when both states match.
 */
#include "core/FriendListSorter.h"

#include "core/Friend.h"

namespace mavrel {

int FriendListSorter::Compare(const Friend& x, const Friend& y) const {
    const bool xOnline = x.IsOnline();
    if (xOnline != y.IsOnline())
        return xOnline ? -1 : 1;
    return x.CompareTo(y);
}

}  // namespace mavrel

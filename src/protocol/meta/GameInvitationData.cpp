/*
 * Compares invitations: equality goes by table address alone, order by time alone.
 */
#include "protocol/meta/GameInvitationData.h"

namespace mavrel {

bool GameInvitationData::Equals(const GameInvitationData* other) const {
    if (other == nullptr)
        return false;
    if (other == this)
        return true;
    // Two separate invitations without a table address are never equal.
    if (!tableId_.HasParts())
        return false;
    return tableId_.BareEquals(other->tableId_);
}

int GameInvitationData::CompareTo(const GameInvitationData& other) const {
    if (time_ > other.time_)
        return -1;
    return time_ < other.time_ ? 1 : 0;
}

}  // namespace mavrel

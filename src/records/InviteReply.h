#pragma once

#include <string>

namespace mavrel {

// The player's answer to an invitation to a private table.
struct InviteReply {
    std::string tableId_;
    std::string playerId;  // the inviting player
    bool isAccept = false;
    std::string defaultCharStr;
};

}  // namespace mavrel

#pragma once

#include <string>

namespace mavrel {

// The answer to an invitation to a private table.
struct InviteReply {
    // The inviting player when the dialog knows him; empty from the hub.
    std::string playerId;
    std::string tableId_;
    // Set to the current deck just before the answer is sent.
    std::string defaultCharStr;
    bool isAccept = false;
};

}  // namespace mavrel

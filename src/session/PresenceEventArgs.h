#pragma once

#include "session/Status.h"
#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

// A room asks the player to authenticate: the player's status in the room
// and the room's status code.
struct MucAuthenticationRequestEventArgs : EventArgs {
    MucAuthenticationRequestEventArgs(Status s, std::string statusCode)
        : status(std::move(s)), code(std::move(statusCode)) {}

    Status status;
    std::string code;
};

}  // namespace mavrel

#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

// A room refused the player; code is the stanza's error code text.
struct MucErrorEventArgs : EventArgs {
    MucErrorEventArgs(Jid j, std::string message, std::string errorCode)
        : jid(std::move(j)), msg(std::move(message)), code(std::move(errorCode)) {}

    Jid jid;
    std::string msg;
    std::string code;
};

// A line of information about a room.
struct MucInfoEventArgs : EventArgs {
    MucInfoEventArgs(Jid j, std::string info) : jid(std::move(j)), text(std::move(info)) {}

    Jid jid;
    std::string text;
};

}  // namespace mavrel

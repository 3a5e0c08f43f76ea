#pragma once

#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

// One chunk read from or written to the socket.
struct LogEventArgs : EventArgs {
    LogEventArgs(std::string chunk, int length) : bytes(std::move(chunk)), size(length) {}

    std::string bytes;
    int size;
};

}  // namespace mavrel

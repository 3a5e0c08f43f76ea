#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/events/MessageReceivedType.h"

#include <optional>
#include <string>

namespace mavrel {

// A received chat message; delay is the delay stamp, absent when the message
// was not stamped.
struct MessageEventArgs : EventArgs {
    MessageEventArgs(Jid from, std::string body, MessageReceivedType kind, bool isDelayed)
        : jid(std::move(from)), text(std::move(body)), type(kind), delayed(isDelayed) {}
    MessageEventArgs(Jid from, std::string body, MessageReceivedType kind, bool isDelayed,
                     std::string stamp)
        : jid(std::move(from)),
          text(std::move(body)),
          type(kind),
          delayed(isDelayed),
          delay(std::move(stamp)) {}

    Jid jid;
    std::string text;
    MessageReceivedType type;
    bool delayed;
    std::optional<std::string> delay;
};

}  // namespace mavrel

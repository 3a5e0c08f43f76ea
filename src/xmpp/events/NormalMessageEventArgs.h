#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

// A received message of the normal kind.
struct NormalMessageEventArgs : EventArgs {
    NormalMessageEventArgs(Jid from, std::string body, std::string subject)
        : jid(std::move(from)), bodytext(std::move(body)), subjectText(std::move(subject)) {}

    Jid jid;
    std::string bodytext;
    std::string subjectText;
};

}  // namespace mavrel

#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/events/RosterOutType.h"

#include <string>

namespace mavrel {

// One roster entry as the server reported it.
struct RosterUpdateEventArgs : EventArgs {
    RosterUpdateEventArgs(Jid j, std::string subscription, std::string entryName, std::string group,
                          RosterOutType kind)
        : jid(std::move(j)),
          subscribe(std::move(subscription)),
          name(std::move(entryName)),
          groupname(std::move(group)),
          type(kind) {}

    Jid jid;
    std::string subscribe;
    std::string name;
    std::string groupname;
    RosterOutType type;
};

// A roster change the server confirmed without sending the roster.
struct SubscriptionEventArgs : EventArgs {
    SubscriptionEventArgs(Jid j, bool add, RosterOutType kind)
        : jid(std::move(j)), iAdd(add), type(kind) {}

    Jid jid;
    bool iAdd;
    RosterOutType type;
};

}  // namespace mavrel

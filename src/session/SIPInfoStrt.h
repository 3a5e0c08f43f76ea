#pragma once

#include "session/ZolviMap.h"
#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

namespace mavrel {

// The settings of a call account, as ordered key-value pairs.
struct SIPInfoStrt {
    ZolviMap m_settingsMap;
};

// A call account's settings the server returned for an address.
struct SipRegisterQueryUpdateEventArgs : EventArgs {
    SipRegisterQueryUpdateEventArgs(Jid j, SIPInfoStrt info)
        : jid(std::move(j)), infosrt(std::move(info)) {}

    Jid jid;
    SIPInfoStrt infosrt;
};

}  // namespace mavrel

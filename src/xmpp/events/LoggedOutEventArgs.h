#pragma once

#include "xmpp/XmppError.h"
#include "xmpp/events/EventArgs.h"

namespace mavrel {

// Why the connection closed. subcode 100: the server replaced the connection
// by a newer login. checkMaintainance: no cached server address is left.
struct LoggedOutEventArgs : EventArgs {
    LoggedOutEventArgs(XmppError e, int sub, bool checkMaintainanceFlag)
        : error(e), checkMaintainance(checkMaintainanceFlag), subcode(sub) {}

    XmppError error;
    bool checkMaintainance;
    int subcode;
};

}  // namespace mavrel

#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

// A friend's vCard as the older vCard request would report it.
struct BuddyVCardUpdatedEventArgs : EventArgs {
    BuddyVCardUpdatedEventArgs(Jid j, std::string file, std::string nick, std::string phone,
                               bool isMine)
        : jid(std::move(j)),
          fileName(std::move(file)),
          nickName(std::move(nick)),
          phoneNumber(std::move(phone)),
          mine(isMine) {}

    Jid jid;
    std::string fileName;
    std::string nickName;
    std::string phoneNumber;
    bool mine;
};

// A vCard fetch (set false) or store (set true) that got no answer in time.
struct VCardErrorEventArgs : EventArgs {
    VCardErrorEventArgs(Jid j, bool isSet) : jid(std::move(j)), set(isSet) {}

    Jid jid;
    bool set;
};

}  // namespace mavrel

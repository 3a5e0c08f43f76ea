#pragma once

#include "xmpp/client/XmppClientSettings.h"

#include <cstdint>

namespace mavrel {

// The settings of a guest client for a DevServer listening on this machine:
// user "u1" on host "chat.test", game component "game.chat.test". Loopback
// tests assert against these values.
XmppClientSettings DevServerGuestSettings(std::uint16_t port);

}  // namespace mavrel

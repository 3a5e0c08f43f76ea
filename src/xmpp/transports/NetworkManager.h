#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/transports/Network.h"

#include <vector>

namespace mavrel {

// What users of the network list rely on: its two events, starting and
// stopping the updates, and the list itself.
class NetworkManager {
public:
    virtual ~NetworkManager() = default;

    virtual void StartUpdating() = 0;
    virtual void StopUpdating() = 0;
    // The current list, sorted by name.
    virtual void GetNetworks(std::vector<Network>& networks) const = 0;

    Event<NetworkManager*, const EventArgs&> NetworksChanged;
    Event<NetworkManager*, const EventArgs&> NetworkError;
};

}  // namespace mavrel

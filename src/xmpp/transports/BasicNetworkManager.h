#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/transports/Network.h"

#include <map>
#include <memory>
#include <vector>

namespace mavrel {

class TalkThread;

// Keeps the list of the device's networks and reports changes.
class NetworkManagerBase {
public:
    virtual ~NetworkManagerBase() = default;

    virtual void StartUpdating() = 0;
    virtual void StopUpdating() = 0;
    // Sorted by name.
    const std::vector<Network>& GetNetworks() const { return networks_; }

    // Takes a fresh list: new networks are added, changed addresses updated,
    // vanished networks dropped; NetworksChanged is raised when anything
    // changed or when forced.
    void MergeNetworkList(std::vector<Network> new_networks, bool force_notification);

    Event<NetworkManagerBase*, const EventArgs&> NetworksChanged;
    Event<NetworkManagerBase*, const EventArgs&> NetworkError;

private:
    std::vector<Network> networks_;
};

// Reads the interfaces (getifaddrs) and default routes every
// kNetworksUpdateIntervalMs on the thread that called StartUpdating; its
// events are raised there. The first update after a start always notifies.
class BasicNetworkManager : public NetworkManagerBase, public MessageHandler {
public:
    static constexpr int kUpdateNetworksMessage = 1;
    static constexpr int kNetworksUpdateIntervalMs = 2000;

    ~BasicNetworkManager() override;

    void StartUpdating() override;
    void StopUpdating() override;
    void OnMessage(Message& msg) override;

    // This machine's IPv4 interfaces that are up (loopback included); false
    // when they cannot be read or there is none.
    static bool CreateNetworks(bool include_ignored, std::vector<Network>& networks);
    static std::uint32_t StringToIp(const std::string& text);
    bool IsIgnoredNetwork(const Network&) const { return false; }

private:
    void DoUpdateNetworks();

    TalkThread* thread_ = nullptr;
    bool started_ = false;
    bool sent_first_update_ = false;
};

}  // namespace mavrel

#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/transports/Network.h"
#include "xmpp/transports/NetworkManager.h"

#include <map>
#include <memory>
#include <vector>

namespace mavrel {

class TalkThread;

// Keeps the list of the device's networks and reports changes.
class NetworkManagerBase : public NetworkManager {
public:
    // Sorted by name.
    const std::vector<Network>& GetNetworks() const { return networks_; }
    void GetNetworks(std::vector<Network>& networks) const override { networks = networks_; }
    // The listed network of that name, or nullptr.
    const Network* FindNetwork(const std::string& name) const;

    // Takes a fresh list: new networks are added, changed addresses updated,
    // vanished networks dropped; NetworksChanged is raised when anything
    // changed or when forced.
    void MergeNetworkList(std::vector<Network> new_networks, bool force_notification);

    virtual void SignalNetworksChanged(const EventArgs& e) { NetworksChanged.Raise(this, e); }
    virtual void SignalNetworkError(const EventArgs& e) { NetworkError.Raise(this, e); }

protected:
    virtual void DoUpdateNetworks() = 0;

private:
    std::vector<Network> networks_;
    // Name to position in networks_, rebuilt with it.
    std::map<std::string, std::size_t> networks_map_;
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
    // Also drops the pending update. On the thread that started it.
    void StopUpdating() override;
    void OnMessage(Message& msg) override;

    // This machine's IPv4 interfaces that are up and running (loopback
    // included); false when they cannot be read or none but loopback is.
    static bool CreateNetworks(bool include_ignored, std::vector<Network>& networks);
    static std::uint32_t StringToIp(const std::string& text);
    bool IsIgnoredNetwork(const Network&) const { return false; }
    // Writes the current interfaces to the log, one line each.
    void DumpNetworks(bool include_ignored) const;

protected:
    void DoUpdateNetworks() override;

private:
    TalkThread* thread_ = nullptr;
    bool started_ = false;
    bool sent_first_update_ = false;
};

}  // namespace mavrel

#include "xmpp/transports/BasicNetworkManager.h"

#include "device/Log.h"
#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mavrel {

namespace {
// Default gateways per interface from the kernel's route table of the
// calling thread's network namespace.
std::map<std::string, std::uint32_t> DefaultGateways() {
    std::map<std::string, std::uint32_t> out;
    std::ifstream in("/proc/thread-self/net/route");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, dest, gateway;
        if (!(fields >> iface >> dest >> gateway) || dest != "00000000")
            continue;
        // Written in the kernel's (little-endian) byte order.
        const auto raw = static_cast<std::uint32_t>(std::stoul(gateway, nullptr, 16));
        out[iface] = ntohl(raw);
    }
    return out;
}
}  // namespace

void NetworkManagerBase::MergeNetworkList(std::vector<Network> new_networks,
                                          bool force_notification) {
    std::sort(new_networks.begin(), new_networks.end(),
              [](const Network& a, const Network& b) { return a.CompareTo(b) < 0; });
    bool changed = new_networks.size() != networks_.size();
    for (std::size_t i = 0; i < new_networks.size() && !changed; ++i) {
        const Network& a = new_networks[i];
        const Network& b = networks_[i];
        changed = a.Name() != b.Name() || a.ip() != b.ip() || a.gateway_ip() != b.gateway_ip();
    }
    networks_ = std::move(new_networks);
    networks_map_.clear();
    for (std::size_t i = 0; i < networks_.size(); ++i)
        networks_map_.emplace(networks_[i].Name(), i);
    if (force_notification || changed)
        SignalNetworksChanged(EventArgs{});
}

const Network* NetworkManagerBase::FindNetwork(const std::string& name) const {
    const auto it = networks_map_.find(name);
    return it == networks_map_.end() ? nullptr : &networks_[it->second];
}

void BasicNetworkManager::DumpNetworks(bool include_ignored) const {
    std::vector<Network> list;
    if (!CreateNetworks(include_ignored, list)) {
        Log::Infof("networks: none");
        return;
    }
    for (const auto& n : list)
        Log::Infof("networks: {}{}", n.ToString(), n.ignored() ? " (ignored)" : "");
}

BasicNetworkManager::~BasicNetworkManager() {
    if (thread_ != nullptr)
        thread_->Clear(this);
}

void BasicNetworkManager::StartUpdating() {
    if (started_) {
        sent_first_update_ = false;
        return;
    }
    thread_ = TalkThread::Current();
    started_ = true;
    sent_first_update_ = false;
    if (thread_ != nullptr)
        thread_->Post(this, kUpdateNetworksMessage);
}

void BasicNetworkManager::StopUpdating() {
    started_ = false;
    // The pending update goes too: a start soon after runs one cycle, not
    // the old one beside its own.
    if (thread_ != nullptr)
        thread_->Clear(this);
}

void BasicNetworkManager::OnMessage(Message&) {
    DoUpdateNetworks();
}

void BasicNetworkManager::DoUpdateNetworks() {
    if (!started_)
        return;
    std::vector<Network> list;
    if (CreateNetworks(false, list)) {
        MergeNetworkList(std::move(list), !sent_first_update_);
        sent_first_update_ = true;
    } else {
        SignalNetworkError(EventArgs{});
    }
    thread_->PostDelayed(kNetworksUpdateIntervalMs, this, kUpdateNetworksMessage);
}

bool BasicNetworkManager::CreateNetworks(bool, std::vector<Network>& networks) {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0)
        return false;
    const auto gateways = DefaultGateways();
    bool connected = false;
    for (ifaddrs* i = all; i != nullptr; i = i->ifa_next) {
        constexpr unsigned kUpAndRunning = IFF_UP | IFF_RUNNING;
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET ||
            (i->ifa_flags & kUpAndRunning) != kUpAndRunning)
            continue;
        // Loopback is listed but is no way out of the machine.
        if ((i->ifa_flags & IFF_LOOPBACK) == 0)
            connected = true;
        const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        const std::string name = i->ifa_name;
        const auto gw = gateways.find(name);
        // One entry per interface: the first IPv4 address names it.
        if (std::any_of(networks.begin(), networks.end(),
                        [&](const Network& n) { return n.Name() == name; }))
            continue;
        networks.emplace_back(name, name, ntohl(in->sin_addr.s_addr),
                              gw == gateways.end() ? 0 : gw->second);
    }
    freeifaddrs(all);
    return connected;
}

std::uint32_t BasicNetworkManager::StringToIp(const std::string& text) {
    return TalkSocketAddress::StringToIP(text);
}

}  // namespace mavrel

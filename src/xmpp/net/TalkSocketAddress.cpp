#include "xmpp/net/TalkSocketAddress.h"

#include "device/Log.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <list>
#include <mutex>
#include <random>
#include <stdexcept>

namespace mavrel {

namespace {

struct Lists {
    std::mutex cacheLock;
    std::vector<std::shared_ptr<DNSCache>> cache;
    std::mutex recentLock;
    std::list<std::shared_ptr<TalkSocketAddress>> recent;
};

Lists& lists() {
    static Lists l;
    return l;
}

bool OnMainThread() {
    TalkThread* main = ThreadManager::Instance().MainThread();
    return main != nullptr && main->IsCurrent();
}

// Every address of the host, in the resolver's order; empty on failure.
std::vector<IPAddressPtr> LookUp(const std::string& host) {
    std::vector<IPAddressPtr> out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || res == nullptr) {
        return out;
    }
    for (addrinfo* ai = res; ai != nullptr; ai = ai->ai_next) {
        IPAddressPtr ip;
        if (ai->ai_family == AF_INET) {
            const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
            ip = std::make_shared<const IPAddress>(std::span<const std::uint8_t>(
                reinterpret_cast<const std::uint8_t*>(&sin->sin_addr), 4));
        } else if (ai->ai_family == AF_INET6) {
            const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
            ip = std::make_shared<const IPAddress>(std::span<const std::uint8_t>(
                reinterpret_cast<const std::uint8_t*>(&sin6->sin6_addr), 16));
        }
        if (ip && std::none_of(out.begin(), out.end(),
                               [&](const IPAddressPtr& o) { return *o == *ip; })) {
            out.push_back(std::move(ip));
        }
    }
    freeaddrinfo(res);
    return out;
}

template <class Pred>
std::shared_ptr<TalkSocketAddress> TakeToFront(Pred pred) {
    auto& recent = lists().recent;
    auto it = std::find_if(recent.begin(), recent.end(), pred);
    if (it == recent.end()) {
        return nullptr;
    }
    auto found = *it;
    recent.erase(it);
    recent.push_front(found);
    return found;
}

}  // namespace

TalkSocketAddress::TalkSocketAddress() = default;

TalkSocketAddress::TalkSocketAddress(const TalkSocketAddress& addr) {
    std::lock_guard lock(addr.lock_);
    hostname_ = addr.hostname_;
    ip_ = addr.ip_;
    port_ = addr.port_;
    RemoteEndPoint = addr.RemoteEndPoint;
}

TalkSocketAddress& TalkSocketAddress::operator=(const TalkSocketAddress& addr) {
    if (this == &addr)
        return *this;
    std::scoped_lock lock(lock_, addr.lock_);
    hostname_ = addr.hostname_;
    ip_ = addr.ip_;
    port_ = addr.port_;
    RemoteEndPoint = addr.RemoteEndPoint;
    return *this;
}

IPAddressPtr TalkSocketAddress::ip() const {
    std::lock_guard lock(lock_);
    return ip_;
}

void TalkSocketAddress::SetResolvedIP(IPAddressPtr ip) {
    std::lock_guard lock(lock_);
    ip_ = std::move(ip);
}

TalkSocketAddress::TalkSocketAddress(std::string hostname, std::uint32_t port)
    : hostname_(std::move(hostname)), port_(static_cast<std::uint16_t>(port)) {
    Resolve();
}

TalkSocketAddress::TalkSocketAddress(std::uint32_t ip, std::uint32_t port)
    : port_(static_cast<std::uint16_t>(port)) {
    SetIP(std::make_shared<const IPAddress>(IPAddress::FromV4(ip)));
}

TalkSocketAddress::TalkSocketAddress(IPAddressPtr ip, std::uint32_t port)
    : port_(static_cast<std::uint16_t>(port)) {
    SetIP(std::move(ip));
}

std::shared_ptr<TalkSocketAddress> TalkSocketAddress::CreateTalkSocketAddress(
    const std::string& addr, std::uint32_t port) {
    if (auto literal = IPAddress::Parse(addr)) {
        // By value: a literal IPv6 text must not shrink to an IPv4 number.
        const auto ip = std::make_shared<const IPAddress>(*literal);
        std::lock_guard lock(lists().recentLock);
        if (auto found = TakeToFront([&](const auto& a) {
                return a->hostname_.empty() && SameAddressValue(a->ip(), ip) && a->port_ == port;
            })) {
            return found;
        }
        auto made = std::make_shared<TalkSocketAddress>(ip, port);
        lists().recent.push_front(made);
        return made;
    }
    auto match = [&](const std::shared_ptr<TalkSocketAddress>& a) {
        return a->hostname_ == addr && a->port_ == port;
    };
    {
        std::lock_guard lock(lists().recentLock);
        if (auto found = TakeToFront(match)) {
            return found;
        }
    }
    // The lookup runs without the list's lock; on the main thread it is left
    // to the connect step on the network thread.
    auto made = std::make_shared<TalkSocketAddress>();
    made->hostname_ = addr;
    made->port_ = static_cast<std::uint16_t>(port);
    made->Resolve();
    std::lock_guard lock(lists().recentLock);
    if (auto found = TakeToFront(match)) {
        return found;  // made meanwhile by another thread
    }
    lists().recent.push_front(made);
    return made;
}

std::shared_ptr<TalkSocketAddress> TalkSocketAddress::CreateTalkSocketAddress(std::uint32_t ipint,
                                                                              std::uint32_t port) {
    const auto ip = std::make_shared<const IPAddress>(IPAddress::FromV4(ipint));
    std::lock_guard lock(lists().recentLock);
    if (auto found = TakeToFront(
            [&](const auto& a) { return SameAddressValue(a->ip(), ip) && a->port_ == port; })) {
        return found;
    }
    auto made = std::make_shared<TalkSocketAddress>(ip, port);
    lists().recent.push_front(made);
    return made;
}

std::shared_ptr<TalkSocketAddress> TalkSocketAddress::CreateTalkSocketAddress(IPAddressPtr ipAddr,
                                                                              std::uint32_t port) {
    std::lock_guard lock(lists().recentLock);
    if (auto found = TakeToFront([&](const auto& a) {
            return a->ip() != nullptr && a->ip() == ipAddr && a->port_ == port;
        })) {
        return found;
    }
    auto made = std::make_shared<TalkSocketAddress>(std::move(ipAddr), port);
    lists().recent.push_front(made);
    return made;
}

void TalkSocketAddress::SetIP(IPAddressPtr ip) {
    std::lock_guard lock(lock_);
    hostname_.clear();
    ip_ = std::move(ip);
    RemoteEndPoint = EndPoint{ip_, port_};
}

void TalkSocketAddress::SetIP(const std::string& hostname, bool /*use_dns*/) {
    hostname_ = hostname;
    Resolve();
}

void TalkSocketAddress::Clear() {
    port_ = 0;
    hostname_.clear();
}

AddressFamily TalkSocketAddress::Family() const {
    const IPAddressPtr current = ip();
    return current ? current->Family() : AddressFamily::InterNetwork;
}

std::string TalkSocketAddress::IPAsString() const {
    if (!hostname_.empty())
        return hostname_;
    const IPAddressPtr current = ip();
    return current ? current->ToString() : std::string();
}

std::string TalkSocketAddress::ToString() const {
    return IPAsString() + ":" + PortAsString();
}

bool TalkSocketAddress::EqualIPs(const TalkSocketAddress& addr) const {
    const IPAddressPtr mine = ip();
    const IPAddressPtr theirs = addr.ip();
    if (mine && theirs && *mine == *theirs)
        return true;
    return hostname_ == addr.hostname_;
}

bool TalkSocketAddress::Equals(const TalkSocketAddress& addr) const {
    return EqualIPs(addr) && EqualPorts(addr);
}

bool TalkSocketAddress::LessThan(const TalkSocketAddress& addr) const {
    if (hostname_ != addr.hostname_)
        return hostname_ < addr.hostname_;
    return port_ < addr.port_;
}

std::size_t TalkSocketAddress::Hash() const {
    const IPAddressPtr current = ip();
    return (current ? current->Hash() : 0) ^ (static_cast<std::size_t>(port_) * 65537u);
}

bool TalkSocketAddress::Resolve(bool, bool) {
    if (hostname_.empty()) {
        return true;
    }
    if (OnMainThread()) {
        Log::Info("name lookup refused on the main thread; the network thread resolves it");
        return false;
    }
    std::vector<IPAddressPtr> found = LookUp(hostname_);
    ReShuffle(found);
    if (found.empty()) {
        return false;
    }
    for (const auto& ip : found) {
        AddCachedHost(hostname_, ip);
    }
    // The cache may already hold an equal value under another object; use it
    // so the address and the cache share one object where they can.
    IPAddressPtr first = found.front();
    {
        std::lock_guard lock(lists().cacheLock);
        for (const auto& e : lists().cache) {
            if (e->host == hostname_ && SameAddressValue(e->ip, first)) {
                first = e->ip;
                break;
            }
        }
    }
    std::lock_guard lock(lock_);
    ip_ = first;
    RemoteEndPoint = EndPoint{ip_, port_};
    return true;
}

bool TalkSocketAddress::ResolveIP(bool, int*) {
    throw std::logic_error("not implemented");
}

void TalkSocketAddress::AddCachedHost(const std::string& host, IPAddressPtr ip) {
    std::lock_guard lock(lists().cacheLock);
    auto& cache = lists().cache;
    for (const auto& e : cache) {
        if (e->host == host && SameAddressValue(e->ip, ip))
            return;
    }
    cache.push_back(std::make_shared<DNSCache>(host, std::move(ip)));
}

bool TalkSocketAddress::FindCachedHostAndIP(const std::string& host, const IPAddressPtr& ip) {
    std::lock_guard lock(lists().cacheLock);
    for (const auto& e : lists().cache) {
        if (e->host == host && SameAddressValue(e->ip, ip))
            return true;
    }
    return false;
}

IPAddressPtr TalkSocketAddress::FindCachedHost(const std::string& host) {
    std::lock_guard lock(lists().cacheLock);
    for (const auto& e : lists().cache) {
        if (e->host == host)
            return e->ip;
    }
    return IPAddress::None();
}

std::shared_ptr<DNSCache> TalkSocketAddress::next(const std::string& host) {
    std::lock_guard lock(lists().cacheLock);
    auto& cache = lists().cache;
    auto it =
        std::find_if(cache.begin(), cache.end(), [&](const auto& e) { return e->host == host; });
    if (it != cache.end()) {
        auto entry = *it;
        cache.erase(it);
        cache.push_back(entry);
    }
    return cache.empty() ? nullptr : cache.front();
}

void TalkSocketAddress::RemoveCachedHost(const std::string& host, const IPAddressPtr& ip) {
    std::lock_guard lock(lists().cacheLock);
    auto& cache = lists().cache;
    auto it = std::find_if(cache.begin(), cache.end(), [&](const auto& e) {
        return SameAddressValue(e->ip, ip) && (host.empty() || e->host == host);
    });
    if (it != cache.end())
        cache.erase(it);
}

std::size_t TalkSocketAddress::DnsCacheSize() {
    std::lock_guard lock(lists().cacheLock);
    return lists().cache.size();
}

std::vector<DNSCache> TalkSocketAddress::CachedEntries() {
    std::lock_guard lock(lists().cacheLock);
    std::vector<DNSCache> out;
    for (const auto& e : lists().cache)
        out.push_back(*e);
    return out;
}

void TalkSocketAddress::ResetForTesting() {
    {
        std::lock_guard lock(lists().cacheLock);
        lists().cache.clear();
    }
    std::lock_guard lock(lists().recentLock);
    lists().recent.clear();
}

bool TalkSocketAddress::IsStringIpInCorrectForm(const std::string& text) {
    return IPAddress::Parse(text).has_value();
}

std::uint32_t TalkSocketAddress::StringToIP(const std::string& text) {
    auto ip = IPAddress::Parse(text);
    return ip ? IpAddressToIP(*ip) : 0;
}

std::uint32_t TalkSocketAddress::IpAddressToIP(const IPAddress& ip) {
    const auto b = ip.Bytes();
    const std::uint32_t n = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                            (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
    Log::Errorf("IpAddressToIP   for address{}  ip value {}", ip.ToString(), n);
    return n;
}

std::string TalkSocketAddress::IPToString(std::uint32_t ip) {
    return std::to_string(ip >> 24) + "." + std::to_string((ip >> 16) & 0xFF) + "." +
           std::to_string((ip >> 8) & 0xFF) + "." + std::to_string(ip & 0xFF);
}

std::vector<std::uint8_t>& TalkSocketAddress::ReverseBytes(std::vector<std::uint8_t>& bytes) {
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

void TalkSocketAddress::ReShuffle(std::vector<IPAddressPtr>& addresses) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::mt19937 gen(static_cast<unsigned>(local.tm_sec));
    const std::size_t n = addresses.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, n - 1);
        std::swap(addresses[i], addresses[pick(gen)]);
    }
}

}  // namespace mavrel

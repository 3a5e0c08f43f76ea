#pragma once

#include "xmpp/net/DNSCache.h"
#include "xmpp/net/IPAddress.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// What a socket connects to; a missing address is the unspecified one.
struct EndPoint {
    IPAddressPtr address;
    std::uint16_t port = 0;
};

// A server address: a host name or a literal address, and a port. Two
// process-wide lists give the client its failover: the address cache (every
// address resolved for a host, each once, in rotating order) and the recent
// list of addresses the factories handed out. The cache has its own lock;
// no lock is held while a name is looked up, and lookups never run on the
// main thread.
// The factories share one object per host and port among threads (the
// start-up lookup resolves the one a login connects to), so its resolved IP
// and end point are kept under the object's own lock: read them through
// ip() or a copy, which is made under that lock.
class TalkSocketAddress {
public:
    TalkSocketAddress();
    explicit TalkSocketAddress(std::string hostname, std::uint32_t port = 0);
    TalkSocketAddress(std::uint32_t ip, std::uint32_t port);
    TalkSocketAddress(IPAddressPtr ip, std::uint32_t port);
    TalkSocketAddress(const TalkSocketAddress& addr);
    TalkSocketAddress& operator=(const TalkSocketAddress& addr);
    virtual ~TalkSocketAddress() = default;

    // The factories keep the recent-address list and hand out shared objects.
    static std::shared_ptr<TalkSocketAddress> CreateTalkSocketAddress(const std::string& addr,
                                                                      std::uint32_t port);
    static std::shared_ptr<TalkSocketAddress> CreateTalkSocketAddress(std::uint32_t ipint,
                                                                      std::uint32_t port);
    static std::shared_ptr<TalkSocketAddress> CreateTalkSocketAddress(IPAddressPtr ipAddr,
                                                                      std::uint32_t port);

    void SetIP(IPAddressPtr ip);
    void SetIP(const std::string& hostname, bool use_dns);
    void SetPort(std::uint32_t port) { port_ = static_cast<std::uint16_t>(port); }
    void SetResolvedIP(IPAddressPtr ip);
    void Clear();

    IPAddressPtr ip() const;
    std::uint16_t port() const { return port_; }
    const std::string& hostname() const { return hostname_; }
    AddressFamily Family() const;
    std::string IPAsString() const;
    std::string PortAsString() const { return std::to_string(port_); }
    virtual std::string ToString() const;
    bool IsUnresolved() const { return !hostname_.empty(); }

    bool EqualIPs(const TalkSocketAddress& addr) const;
    bool EqualPorts(const TalkSocketAddress& addr) const { return port_ == addr.port_; }
    virtual bool Equals(const TalkSocketAddress& addr) const;
    bool LessThan(const TalkSocketAddress& addr) const;
    std::size_t Hash() const;

    // Looks the host name up (blocking) and caches every address. Refused on
    // the main thread. The flags have no effect.
    bool Resolve(bool force = false, bool use_dns = true);

    // The address cache.
    static void AddCachedHost(const std::string& host, IPAddressPtr ip);
    static bool FindCachedHostAndIP(const std::string& host, const IPAddressPtr& ip);
    static IPAddressPtr FindCachedHost(const std::string& host);
    // Moves the host's first entry to the end and gives the cache's first.
    static std::shared_ptr<DNSCache> next(const std::string& host);
    // An empty host matches every host; at most one entry goes.
    static void RemoveCachedHost(const std::string& host, const IPAddressPtr& ip);
    static std::size_t DnsCacheSize();
    // A copy of the cache, in order.
    static std::vector<DNSCache> CachedEntries();
    // Empties both process-wide lists (tests).
    static void ResetForTesting();

    static bool IsStringIpInCorrectForm(const std::string& text);
    static std::uint32_t StringToIP(const std::string& text);
    static std::uint32_t IpAddressToIP(const IPAddress& ip);
    static std::string IPToString(std::uint32_t ip);
    static std::vector<std::uint8_t>& ReverseBytes(std::vector<std::uint8_t>& bytes);
    static void ReShuffle(std::vector<IPAddressPtr>& addresses);

    // Kept as the stack has it; the client resolves through Resolve. Throws
    // std::logic_error ("not implemented").
    bool ResolveIP(bool force = false, int* error = nullptr);

    bool IsAny() const { return true; }
    bool IsNil() const { return true; }
    int Size_() const { return 8; }

    // Written with the IP; on an object other threads may resolve, read it
    // from a copy.
    EndPoint RemoteEndPoint;

private:
    mutable std::mutex lock_;
    std::string hostname_;
    IPAddressPtr ip_;
    std::uint16_t port_ = 0;
};

}  // namespace mavrel

#pragma once

#include "xmpp/transports/NetworkSession.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// One network of the device: an interface with its IPv4 address and
// default gateway (0 when it has none); addresses first byte most
// significant.
class Network {
public:
    Network(std::string name, std::string description, std::uint32_t ip, std::uint32_t gateway_ip)
        : name_(std::move(name)),
          description_(std::move(description)),
          ip_(ip),
          gateway_ip_(gateway_ip) {}

    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    std::uint32_t ip() const { return ip_; }
    void set_ip(std::uint32_t ip) { ip_ = ip; }
    std::uint32_t gateway_ip() const { return gateway_ip_; }
    void set_gateway_ip(std::uint32_t ip) { gateway_ip_ = ip; }
    bool ignored() const { return ignored_; }
    void set_ignored(bool ignored) { ignored_ = ignored; }

    // The sessions that run over this network (not owned) and the quality
    // they report, as running means; nothing here fills them yet.
    const std::vector<NetworkSession*>& sessions() const { return sessions_; }
    double uniform_numerator() const { return uniform_numerator_; }
    double uniform_denominator() const { return uniform_denominator_; }
    double exponential_numerator() const { return exponential_numerator_; }
    double exponential_denominator() const { return exponential_denominator_; }

    int CompareTo(const Network& other) const { return name_.compare(other.name_); }
    // "Net[" + the description up to its first space + ":" + the address + "]".
    std::string ToString() const;

private:
    std::string name_;
    std::string description_;
    std::uint32_t ip_;
    std::uint32_t gateway_ip_;
    bool ignored_ = false;
    std::vector<NetworkSession*> sessions_;
    double uniform_numerator_ = 0;
    double uniform_denominator_ = 0;
    double exponential_numerator_ = 0;
    double exponential_denominator_ = 0;
};

// A named host and its networks.
class Host {
public:
    Host(std::string name, std::vector<Network> networks)
        : name_(std::move(name)), networks_(std::move(networks)) {}
    const std::string& Name() const { return name_; }
    const std::vector<Network>& Networks() const { return networks_; }
    // This machine as a host; there is no lookup of its own name, so this
    // throws std::logic_error.
    static std::string GetHostName();

    // The local host, for code that sets one up; nothing does yet.
    inline static Host* gLocalHost = nullptr;

private:
    std::string name_;
    std::vector<Network> networks_;
};

}  // namespace mavrel

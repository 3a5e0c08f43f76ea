#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// One received datagram of the packet socket: its bytes and its sender (the
// IPv4 value, 0 for an IPv6 sender; the port; the address as text, which
// names either family).
class UdpSocketReadEvent {
public:
    UdpSocketReadEvent() = default;
    UdpSocketReadEvent(std::vector<std::uint8_t> data, int ip, std::uint16_t port, std::string host)
        : data_(std::move(data)), port_(port), ip_(ip), host_(std::move(host)) {}

    const std::vector<std::uint8_t>& Data() const { return data_; }
    void SetData(std::vector<std::uint8_t> d) { data_ = std::move(d); }
    std::uint16_t Port() const { return port_; }
    void SetPort(std::uint16_t p) { port_ = p; }
    int IP() const { return ip_; }
    void SetIP(int ip) { ip_ = ip; }
    const std::string& Host() const { return host_; }
    void SetHost(std::string h) { host_ = std::move(h); }

private:
    std::vector<std::uint8_t> data_;
    std::uint16_t port_ = 0;
    int ip_ = 0;
    std::string host_;
};

}  // namespace mavrel

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// One call-log line.
struct SipLogStruct {
    SipLogStruct(std::string start, std::string duration, std::string number, bool incoming)
        : m_stTimeStr(std::move(start)),
          m_numberStr(std::move(number)),
          m_durationStr(std::move(duration)),
          m_in(incoming) {}

    std::string m_stTimeStr;
    std::string m_numberStr;
    std::string m_durationStr;
    bool m_in;
};

// One received datagram of the packet socket.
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

#pragma once

#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/transports/AsyncPacketSocket.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavrel {

enum ProxyType { PROXY_NONE = 0, PROXY_HTTPS = 1, PROXY_SOCKS5 = 2, PROXY_UNKNOWN = 3 };

struct ProxyInfo {
    ProxyType type = PROXY_NONE;
    TalkSocketAddress address;
    std::string username;
    std::string password;
};

// Makes the packet sockets; each call gives none when the socket cannot be
// made, bound or connected.
class PacketSocketFactory {
public:
    virtual ~PacketSocketFactory() = default;

    virtual std::unique_ptr<AsyncPacketSocket> CreateUdpSocket(const TalkSocketAddress& address,
                                                               std::uint16_t min_port,
                                                               std::uint16_t max_port) = 0;
    virtual std::unique_ptr<AsyncPacketSocket> CreateServerTcpSocket(
        const TalkSocketAddress& local_address, std::uint16_t min_port, std::uint16_t max_port,
        bool ssl) = 0;
    virtual std::unique_ptr<AsyncPacketSocket> CreateClientTcpSocket(
        const TalkSocketAddress& local_address, const TalkSocketAddress& remote_address,
        const ProxyInfo& proxy_info, const std::string& user_agent, bool ssl) = 0;
};

}  // namespace mavrel

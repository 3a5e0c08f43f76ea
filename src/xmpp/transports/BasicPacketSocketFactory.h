#pragma once

#include "xmpp/transports/AsyncPacketSocket.h"
#include "xmpp/transports/TransportSocketFactory.h"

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

// Makes packet sockets: UDP bound within a port range, listening TCP, and
// client TCP stacked on an HTTP or SOCKS5 proxy socket as asked. The `ssl`
// flag is refused: the only handshake socket there is exchanges fixed bytes
// and encrypts nothing. Sockets belong to the calling thread.
class BasicPacketSocketFactory {
public:
    static constexpr const char* kSslRefused =
        "ssl is not supported: the handshake socket encrypts nothing";

    // Over the stream and datagram sockets of this process.
    BasicPacketSocketFactory();
    explicit BasicPacketSocketFactory(SocketFactory* socket_factory);

    SocketFactory* socket_factory() const { return socket_factory_; }

    std::unique_ptr<AsyncPacketSocket> CreateUdpSocket(const TalkSocketAddress& address,
                                                       std::uint16_t min_port,
                                                       std::uint16_t max_port);
    std::unique_ptr<AsyncPacketSocket> CreateServerTcpSocket(const TalkSocketAddress& local_address,
                                                             std::uint16_t min_port,
                                                             std::uint16_t max_port, bool ssl);
    std::unique_ptr<AsyncPacketSocket> CreateClientTcpSocket(
        const TalkSocketAddress& local_address, const TalkSocketAddress& remote_address,
        const ProxyInfo& proxy_info, const std::string& user_agent, bool ssl);

    // Binds to local_address, or to the first port of the range that binds.
    static int BindSocket(AsyncSocket& socket, const TalkSocketAddress& local_address,
                          std::uint16_t min_port, std::uint16_t max_port);

    // Why the last call gave none ("" after a success).
    const std::string& LastError() const { return lastError_; }

private:
    std::unique_ptr<AsyncPacketSocket> Fail(std::string why);
    std::unique_ptr<AsyncSocket> MakeBound(SocketType type, const TalkSocketAddress& address,
                                           std::uint16_t min_port, std::uint16_t max_port);

    TransportSocketFactory own_;
    SocketFactory* socket_factory_;
    std::string lastError_;
};

}  // namespace mavrel

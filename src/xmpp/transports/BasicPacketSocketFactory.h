#pragma once

#include "xmpp/transports/AsyncPacketSocket.h"
#include "xmpp/transports/PacketSocketFactory.h"
#include "xmpp/transports/TransportSocketFactory.h"

#include <memory>
#include <string>

namespace mavrel {

class TalkThread;

// Makes packet sockets: UDP bound within a port range, listening TCP, and
// client TCP stacked on an HTTP or SOCKS5 proxy socket as asked. The `ssl`
// flag is refused: the only handshake socket there is exchanges fixed bytes
// and encrypts nothing. Sockets belong to the calling thread.
class BasicPacketSocketFactory : public PacketSocketFactory {
public:
    static constexpr const char* kSslRefused =
        "ssl is not supported: the handshake socket encrypts nothing";

    // Over the stream and datagram sockets of this process.
    BasicPacketSocketFactory();
    explicit BasicPacketSocketFactory(SocketFactory* socket_factory);
    // For the sockets of that thread: a socket belongs to the thread that
    // makes it, so calls from any other thread are refused. The thread's
    // socket server makes datagram sockets only, so the sockets still come
    // from our own factory.
    explicit BasicPacketSocketFactory(TalkThread* thread);

    SocketFactory* socket_factory() const { return socket_factory_; }
    TalkThread* thread() const { return thread_; }

    std::unique_ptr<AsyncPacketSocket> CreateUdpSocket(const TalkSocketAddress& address,
                                                       std::uint16_t min_port,
                                                       std::uint16_t max_port) override;
    std::unique_ptr<AsyncPacketSocket> CreateServerTcpSocket(const TalkSocketAddress& local_address,
                                                             std::uint16_t min_port,
                                                             std::uint16_t max_port,
                                                             bool ssl) override;
    std::unique_ptr<AsyncPacketSocket> CreateClientTcpSocket(
        const TalkSocketAddress& local_address, const TalkSocketAddress& remote_address,
        const ProxyInfo& proxy_info, const std::string& user_agent, bool ssl) override;

    // Binds to local_address, or to the first port of the range that binds.
    static int BindSocket(AsyncSocket& socket, const TalkSocketAddress& local_address,
                          std::uint16_t min_port, std::uint16_t max_port);

    // Why the last call gave none ("" after a success).
    const std::string& LastError() const { return lastError_; }

private:
    std::unique_ptr<AsyncPacketSocket> Fail(std::string why);
    // Clears the last error; false (with the error set) off the factory's thread.
    bool Begin();
    std::unique_ptr<AsyncSocket> MakeBound(SocketType type, const TalkSocketAddress& address,
                                           std::uint16_t min_port, std::uint16_t max_port);

    TransportSocketFactory own_;
    SocketFactory* socket_factory_;
    TalkThread* thread_ = nullptr;
    std::string lastError_;
};

}  // namespace mavrel

#include "xmpp/transports/BasicPacketSocketFactory.h"

#include "device/Log.h"
#include "xmpp/net/AsyncSocket.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/transports/AsyncHttpsProxySocket.h"
#include "xmpp/transports/AsyncSocksProxySocket.h"
#include "xmpp/transports/AsyncTCPSocket.h"
#include "xmpp/transports/AsyncUDPSocket.h"

namespace mavrel {

BasicPacketSocketFactory::BasicPacketSocketFactory() : socket_factory_(&own_) {}

BasicPacketSocketFactory::BasicPacketSocketFactory(SocketFactory* socket_factory)
    : socket_factory_(socket_factory ? socket_factory : &own_) {}

BasicPacketSocketFactory::BasicPacketSocketFactory(TalkThread* thread)
    : socket_factory_(&own_), thread_(thread) {}

bool BasicPacketSocketFactory::Begin() {
    lastError_.clear();
    if (thread_ != nullptr && !thread_->IsCurrent()) {
        Fail("called off the thread the sockets belong to");
        return false;
    }
    return true;
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::Fail(std::string why) {
    Log::Errorf("packet socket: {}", why);
    lastError_ = std::move(why);
    return nullptr;
}

int BasicPacketSocketFactory::BindSocket(AsyncSocket& socket,
                                         const TalkSocketAddress& local_address,
                                         std::uint16_t min_port, std::uint16_t max_port) {
    if (min_port == 0 && max_port == 0)
        return socket.Bind(local_address);
    int result = -1;
    for (std::uint32_t port = min_port; port <= max_port; ++port) {
        TalkSocketAddress at(local_address.ip(), port);
        at.RemoteEndPoint =
            EndPoint{local_address.RemoteEndPoint.address, static_cast<std::uint16_t>(port)};
        result = socket.Bind(at);
        if (result >= 0)
            break;
    }
    return result;
}

std::unique_ptr<AsyncSocket> BasicPacketSocketFactory::MakeBound(SocketType type,
                                                                 const TalkSocketAddress& address,
                                                                 std::uint16_t min_port,
                                                                 std::uint16_t max_port) {
    const char* kind = type == SocketType::Stream ? "stream" : "datagram";
    auto socket = socket_factory_->CreateAsyncSocket(type);
    if (!socket) {
        Fail(std::string("no ") + kind + " socket");
        return nullptr;
    }
    if (BindSocket(*socket, address, min_port, max_port) < 0) {
        Fail(std::string("cannot bind the ") + kind + " socket");
        return nullptr;
    }
    return socket;
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::CreateUdpSocket(
    const TalkSocketAddress& address, std::uint16_t min_port, std::uint16_t max_port) {
    if (!Begin())
        return nullptr;
    auto socket = MakeBound(SocketType::Dgram, address, min_port, max_port);
    if (!socket)
        return nullptr;
    return std::make_unique<AsyncUDPSocket>(std::move(socket));
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::CreateServerTcpSocket(
    const TalkSocketAddress& local_address, std::uint16_t min_port, std::uint16_t max_port,
    bool ssl) {
    if (!Begin())
        return nullptr;
    if (ssl)
        return Fail(kSslRefused);
    auto socket = MakeBound(SocketType::Stream, local_address, min_port, max_port);
    if (!socket)
        return nullptr;
    if (socket->Listen(5) < 0)
        return Fail("cannot listen");
    socket->SetOption(TalkSocket::OPT_NODELAY, 1);
    return std::make_unique<AsyncTCPSocket>(std::move(socket), true);
}

std::unique_ptr<AsyncPacketSocket> BasicPacketSocketFactory::CreateClientTcpSocket(
    const TalkSocketAddress& local_address, const TalkSocketAddress& remote_address,
    const ProxyInfo& proxy_info, const std::string& user_agent, bool ssl) {
    if (!Begin())
        return nullptr;
    if (ssl)
        return Fail(kSslRefused);
    auto socket = MakeBound(SocketType::Stream, local_address, 0, 0);
    if (!socket)
        return nullptr;
    if (proxy_info.type == PROXY_HTTPS) {
        socket = std::make_unique<AsyncHttpsProxySocket>(std::move(socket), user_agent,
                                                         proxy_info.address, proxy_info.username,
                                                         proxy_info.password);
    } else if (proxy_info.type == PROXY_SOCKS5) {
        socket = std::make_unique<AsyncSocksProxySocket>(std::move(socket), proxy_info.address,
                                                         proxy_info.username, proxy_info.password);
    }
    if (socket->Connect(remote_address) < 0)
        return Fail("cannot connect");
    auto packet = std::make_unique<AsyncTCPSocket>(std::move(socket), false);
    packet->wrapped()->SetOption(TalkSocket::OPT_NODELAY, 1);
    return packet;
}

}  // namespace mavrel

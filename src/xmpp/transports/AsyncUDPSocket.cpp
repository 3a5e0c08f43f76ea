#include "xmpp/transports/AsyncUDPSocket.h"

#include "xmpp/net/SocketServer.h"

namespace mavrel {

AsyncUDPSocket::AsyncUDPSocket(std::unique_ptr<AsyncSocket> socket)
    : WrappedPacketSocket(std::move(socket)), buf_(BUF_SIZE) {
    read_ = socket_->ReadEvent.Add([this](AsyncSocket*, const EventArgs&) { OnReadEvent(); });
}

AsyncUDPSocket::~AsyncUDPSocket() {
    socket_->ReadEvent.Remove(read_);
}

std::unique_ptr<AsyncUDPSocket> AsyncUDPSocket::Create(std::unique_ptr<AsyncSocket> socket,
                                                       const TalkSocketAddress& bind_address) {
    if (!socket || socket->Bind(bind_address) < 0)
        return nullptr;
    return std::make_unique<AsyncUDPSocket>(std::move(socket));
}

std::unique_ptr<AsyncUDPSocket> AsyncUDPSocket::Create(SocketFactory& factory,
                                                       const TalkSocketAddress& bind_address) {
    return Create(factory.CreateAsyncSocket(SocketType::Dgram), bind_address);
}

void AsyncUDPSocket::OnReadEvent() {
    // One read message may stand for several datagrams; each is raised once.
    for (;;) {
        TalkSocketAddress from;
        const int n = socket_->RecvFrom(buf_.data(), BUF_SIZE, from);
        if (n <= 0)
            return;
        ReadPacket.Raise(this,
                         ReadPacketEventArgs(buf_.data(), static_cast<std::uint32_t>(n), from));
    }
}

}  // namespace mavrel

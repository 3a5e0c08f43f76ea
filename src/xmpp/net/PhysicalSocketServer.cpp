#include "xmpp/net/PhysicalSocketServer.h"

#include "xmpp/net/TalkPhysicalSocket.h"

#include <stdexcept>

namespace mavrel {

bool PhysicalSocketServer::Wait(int, bool) {
    throw std::logic_error("not implemented");
}

std::unique_ptr<TalkSocket> PhysicalSocketServer::CreateSocket(SocketType type, AddressFamily) {
    return CreateAsyncSocket(type);
}

std::unique_ptr<AsyncSocket> PhysicalSocketServer::CreateAsyncSocket(SocketType) {
    auto socket = std::make_unique<TalkPhysicalSocket>(this, AddressFamily::InterNetwork);
    if (!socket->Create(AddressFamily::InterNetwork, SocketType::Dgram, ProtocolType::Udp)) {
        return nullptr;
    }
    return socket;
}

}  // namespace mavrel

/*
 * Creates each socket and opens it before handing it over, so a caller gets either a ready socket
 * or nullptr.
 */
#include "xmpp/transports/TransportSocketFactory.h"

#include "xmpp/net/TalkPhysicalSocket.h"
#include "xmpp/transports/StreamSocket.h"

namespace mavrel {

// The requested family is ignored: both socket kinds are created for InterNetwork.
std::unique_ptr<TalkSocket> TransportSocketFactory::CreateSocket(SocketType type, AddressFamily) {
    return CreateAsyncSocket(type);
}

std::unique_ptr<AsyncSocket> TransportSocketFactory::CreateAsyncSocket(SocketType type) {
    if (type == SocketType::Stream) {
        auto socket = std::make_unique<StreamSocket>();
        if (!socket->Create(AddressFamily::InterNetwork))
            return nullptr;
        return socket;
    }
    // Every type other than Stream ends up here as UDP.
    auto socket = std::make_unique<TalkPhysicalSocket>(nullptr, AddressFamily::InterNetwork);
    if (!socket->Create(AddressFamily::InterNetwork, SocketType::Dgram, ProtocolType::Udp))
        return nullptr;
    return socket;
}

}  // namespace mavrel

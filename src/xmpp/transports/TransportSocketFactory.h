#pragma once

#include "xmpp/net/SocketServer.h"

namespace mavrel {

// Makes the sockets the packet sockets stand on: a TCP StreamSocket for the
// stream type and the UDP socket for the datagram type, on the calling
// thread.
class TransportSocketFactory : public SocketFactory {
public:
    std::unique_ptr<TalkSocket> CreateSocket(SocketType type, AddressFamily family) override;
    std::unique_ptr<AsyncSocket> CreateAsyncSocket(SocketType type) override;
};

}  // namespace mavrel

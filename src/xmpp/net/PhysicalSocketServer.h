#pragma once

#include "xmpp/net/SocketServer.h"

namespace mavrel {

// The placeholder socket server each network thread holds: the TCP socket
// needs none, and the factories make only the packet socket.
class PhysicalSocketServer : public TalkSocketServer, public SocketFactory {
public:
    bool Wait(int cms, bool process_io) override;
    void WakeUp() override {}
    void Add(void* /*dispatcher*/) {}
    void Remove(void* /*dispatcher*/) {}

    // A UDP socket over IPv4, whatever is asked for; nullptr when it cannot be made.
    std::unique_ptr<TalkSocket> CreateSocket(SocketType type, AddressFamily family) override;
    std::unique_ptr<AsyncSocket> CreateAsyncSocket(SocketType type) override;
};

}  // namespace mavrel

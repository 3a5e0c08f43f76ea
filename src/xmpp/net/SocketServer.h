#pragma once

#include "xmpp/net/TalkSocket.h"

#include <memory>

namespace mavrel {

class AsyncSocket;

// What a message queue needs of its socket server.
class TalkSocketServer {
public:
    virtual ~TalkSocketServer() = default;
    virtual bool Wait(int cms, bool process_io) = 0;
    virtual void WakeUp() = 0;
};

class SocketFactory {
public:
    virtual ~SocketFactory() = default;
    virtual std::unique_ptr<TalkSocket> CreateSocket(SocketType type, AddressFamily family) = 0;
    virtual std::unique_ptr<AsyncSocket> CreateAsyncSocket(SocketType type) = 0;
};

}  // namespace mavrel

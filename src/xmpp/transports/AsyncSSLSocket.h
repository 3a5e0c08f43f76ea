#pragma once

#include "xmpp/transports/BufferedReadAdapter.h"

#include <array>

namespace mavrel {

// The fixed hello records of the handshake sockets. They are constant bytes
// that both ends compare: this is no encryption and no authentication.
struct HandshakeRecords {
    static const std::array<std::uint8_t, 72>& ClientHello();
    static const std::array<std::uint8_t, 79>& ServerHello();
};

// The client end: sends the client record once connected, waits for the
// server record, then lets the stream through. A wrong record closes with
// error 0.
class AsyncSSLSocket : public BufferedReadAdapter {
public:
    explicit AsyncSSLSocket(std::unique_ptr<AsyncSocket> socket);
    int Connect(const TalkSocketAddress& addr) override;

protected:
    void OnConnectEvent(AsyncSocket* socket) override;
    void ProcessInput(std::uint8_t* data, std::uint32_t& len) override;
};

// The server end: waits for the client record, answers with the server
// record, then lets the stream through.
class AsyncSSLServerSocket : public BufferedReadAdapter {
public:
    explicit AsyncSSLServerSocket(std::unique_ptr<AsyncSocket> socket);

protected:
    void ProcessInput(std::uint8_t* data, std::uint32_t& len) override;
};

}  // namespace mavrel

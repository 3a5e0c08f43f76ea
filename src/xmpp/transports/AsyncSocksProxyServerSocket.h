#pragma once

#include "xmpp/transports/BufferedReadAdapter.h"

namespace mavrel {

// The proxy's side of a negotiation: raises ConnectRequest for the address
// a client asks for and answers with SendConnectResult.
class AsyncProxyServerSocket : public BufferedReadAdapter {
public:
    AsyncProxyServerSocket(std::unique_ptr<AsyncSocket> socket, std::uint32_t buffer_size)
        : BufferedReadAdapter(std::move(socket), buffer_size) {}

    Event<AsyncProxyServerSocket*, const TalkSocketAddress&> ConnectRequest;
    virtual void SendConnectResult(int err, const TalkSocketAddress& addr) = 0;

protected:
    void SignalConnectRequest(const TalkSocketAddress& addr) { ConnectRequest.Raise(this, addr); }
};

// The SOCKS server side; not built: every step raises "not implemented".
class AsyncSocksProxyServerSocket : public AsyncProxyServerSocket {
public:
    enum State {
        SS_HELLO = 0,
        SS_AUTH = 1,
        SS_CONNECT = 2,
        SS_CONNECT_PENDING = 3,
        SS_TUNNEL = 4,
        SS_ERROR = 5
    };
    static constexpr std::uint32_t kBufferSize = 1024;

    explicit AsyncSocksProxyServerSocket(std::unique_ptr<AsyncSocket> socket);
    void SendConnectResult(int err, const TalkSocketAddress& addr) override;
    State state() const { return state_; }

protected:
    void ProcessInput(std::uint8_t* data, std::uint32_t& len) override;

private:
    State state_ = SS_HELLO;
};

}  // namespace mavrel

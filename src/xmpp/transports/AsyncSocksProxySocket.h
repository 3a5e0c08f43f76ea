#pragma once

#include "xmpp/transports/BufferedReadAdapter.h"

#include <string>

namespace mavrel {

// Tunnels through a SOCKS version 5 proxy: greeting (no authentication, and
// user and password when it has them), the user and password exchange, then
// CONNECT for the destination (by name when unresolved, else by address).
// A refusal closes with kProxyRefused. Runs on the wrapped socket's thread.
class AsyncSocksProxySocket : public BufferedReadAdapter {
public:
    enum State {
        SS_INIT = 0,
        SS_HELLO = 1,
        SS_AUTH = 2,
        SS_CONNECT = 3,
        SS_TUNNEL = 4,
        SS_ERROR = 5
    };
    // The error a proxy's refusal is reported with (connection refused).
    static constexpr int kProxyRefused = 10061;

    AsyncSocksProxySocket(std::unique_ptr<AsyncSocket> socket, TalkSocketAddress proxy,
                          std::string username, std::string password);
    ~AsyncSocksProxySocket() override;

    int Connect(const TalkSocketAddress& addr) override;
    TalkSocketAddress GetRemoteAddress() override { return dest_; }
    ConnState GetState() override;
    int Close() override;
    State socks_state() const { return state_; }

protected:
    void ProcessInput(std::uint8_t* data, std::uint32_t& len) override;
    void OnConnectEvent(AsyncSocket* socket) override;

private:
    void SendHello();
    void SendAuth();
    void SendConnect();
    void Error(int error);
    void Write(const std::string& bytes);

    State state_ = SS_ERROR;
    TalkSocketAddress proxy_, dest_;
    std::string user_, pass_;
};

}  // namespace mavrel

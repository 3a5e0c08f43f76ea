#pragma once

#include "xmpp/transports/BufferedReadAdapter.h"

#include <string>

namespace mavrel {

// Tunnels through an HTTP proxy: connects to the proxy, sends CONNECT for
// the destination (with Basic credentials when it has them), reads the
// proxy's answer line by line and, on 200, hands the socket over as a plain
// stream to the destination. Every failure closes with error 0; a proxy that
// wants other credentials (407, or 401 from some) fails after its headers. Runs on the wrapped
// socket's thread.
class AsyncHttpsProxySocket : public BufferedReadAdapter {
public:
    enum ProxyState {
        PS_INIT = 0,
        PS_LEADER = 1,
        PS_AUTHENTICATE = 2,
        PS_SKIP_HEADERS = 3,
        PS_ERROR_HEADERS = 4,
        PS_TUNNEL_HEADERS = 5,
        PS_SKIP_BODY = 6,
        PS_TUNNEL = 7,
        PS_WAIT_CLOSE = 8,
        PS_ERROR = 9,
    };
    // How often a proxy that closes after its answer is connected again.
    static constexpr int kMaxReconnects = 3;

    AsyncHttpsProxySocket(std::unique_ptr<AsyncSocket> socket, std::string user_agent,
                          TalkSocketAddress proxy, std::string username, std::string password);
    ~AsyncHttpsProxySocket() override;

    int Connect(const TalkSocketAddress& addr) override;
    TalkSocketAddress GetRemoteAddress() override { return dest_; }
    ConnState GetState() override;
    int Close() override;

    ProxyState proxy_state() const { return state_; }
    // The status number of the proxy's last answer (0 before one).
    int status_code() const { return status_code_; }
    // Handles one answer line without its line end (the empty line ends the
    // headers).
    void ProcessLine(const char* data, std::size_t len);

protected:
    void ProcessInput(std::uint8_t* data, std::uint32_t& len) override;
    void OnConnectEvent(AsyncSocket* socket) override;
    void OnCloseEvent(AsyncSocket* socket, int err) override;

private:
    void SendRequest();
    void EndResponse();
    void Error(int error);

    TalkSocketAddress proxy_, dest_;
    std::string agent_, user_, pass_, headers_;
    std::size_t content_length_ = 0;
    int defer_error_ = 0;
    bool expect_close_ = true;
    int reconnects_ = 0;
    int status_code_ = 0;
    ProxyState state_ = PS_ERROR;
    std::string unknown_mechanisms_;
};

}  // namespace mavrel

#pragma once

#include "xmpp/net/AsyncSocket.h"
#include "xmpp/threads/MessageHandler.h"

#include <memory>

namespace mavrel {

class PhysicalSocketServer;
class TalkThread;

// A TCP socket for the packet and proxy sockets: it binds, listens and
// accepts as well as connects, and reports its real addresses. Platform
// completions run in the wait of the socket server of the thread that made
// the socket, never inside the call that started them, and reach the socket
// only as posted messages, so read, write, connect and close events are
// raised from that thread's message loop in order. Received bytes wait in a store until read; Send
// takes bytes while fewer than kSendLimit wait to go out and otherwise
// refuses with would-block (10035), raising the write event once they drain.
class StreamSocket : public AsyncSocket, public MessageHandler {
public:
    static constexpr int MSG_READ = 0;
    static constexpr int MSG_CONNECT = 1;
    static constexpr int MSG_CLOSE = 2;
    static constexpr int MSG_WRITE = 3;
    static constexpr std::size_t kSendLimit = 256 * 1024;

    StreamSocket();
    ~StreamSocket() override;

    bool Create(AddressFamily family);

    TalkSocketAddress GetLocalAddress() override;
    TalkSocketAddress GetRemoteAddress() override;
    int Bind(const TalkSocketAddress& addr) override;
    // Completes with the connect event, or fails with the close event.
    int Connect(const TalkSocketAddress& addr) override;
    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override;
    // Stored bytes, or -1 with would-block when none wait.
    int Recv(std::uint8_t* pv, std::uint32_t cb) override;
    int RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress& addr) override;
    // Each connection waiting to be accepted raises the read event.
    int Listen(int backlog) override;
    int Close() override;
    int GetError() override { return error_; }
    void SetError(int code) override { error_ = code; }
    bool IsBlocking() override { return false; }
    int GetOption(Option opt, int& value) override;
    int SetOption(Option opt, int value) override;
    ConnState GetState() override { return state_; }
    int EstimateMTU(std::uint16_t& mtu) override;
    // A waiting connection as a new socket owned by the caller, or nullptr.
    AsyncSocket* Accept(TalkSocketAddress& addr) override;

    void OnMessage(Message& pmsg) override;

private:
    struct Impl;
    explicit StreamSocket(std::shared_ptr<Impl> accepted);

    // The reactor of the thread that made the socket: its completions run
    // there, so they reach the socket as messages of its own thread.
    std::shared_ptr<PhysicalSocketServer> server_;
    std::shared_ptr<Impl> s_;
    int error_ = 0;
    ConnState state_ = CS_CLOSED;
    int nodelay_ = 0;
    TalkThread* thread_;
};

}  // namespace mavrel

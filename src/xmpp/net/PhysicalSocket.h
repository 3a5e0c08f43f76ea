#pragma once

#include "xmpp/net/AsyncSocket.h"
#include "xmpp/threads/MessageHandler.h"

#include <memory>

namespace mavrel {

class AsioService;
class PhysicalSocketServer;
class TalkThread;

// The TCP socket. Platform completions run on the pool thread and reach the
// socket's own thread only as posted messages, so its read, connect and close
// events are raised there in order. Received bytes wait in a 64,000-byte store
// until read; a chunk that does not fit is parked and no further receive is
// armed until Recv has made room, which holds the sender back through TCP.
class PhysicalSocket : public AsyncSocket, public MessageHandler {
public:
    static constexpr int MSG_READ = 0;
    static constexpr int MSG_CONNECT = 1;
    static constexpr int MSG_CLOSE = 2;
    static constexpr std::size_t max_buffer_size = 64000;

    PhysicalSocket(PhysicalSocketServer* ss, AddressFamily family);
    // Closes the platform socket; no message of this socket runs afterwards.
    ~PhysicalSocket() override;

    bool Create(AddressFamily family, SocketType type, ProtocolType protocol);

    TalkSocketAddress GetLocalAddress() override;
    TalkSocketAddress GetRemoteAddress() override;
    int Bind(const TalkSocketAddress& addr) override;
    // A failed connect is reported as a close with the socket error.
    int Connect(const TalkSocketAddress& addr) override;
    // 0 unless connected; a send that fails later closes with its error.
    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override;
    // Zero-fills pv (cb bytes), then copies up to cb stored bytes.
    int Recv(std::uint8_t* pv, std::uint32_t cb) override;
    int RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress& addr) override;
    int Listen(int backlog) override;
    int Close() override;
    int GetError() override { return error_; }
    void SetError(int code) override { error_ = code; }
    bool IsBlocking() override { return false; }
    int GetOption(Option opt, int& value) override;
    int SetOption(Option opt, int value) override;
    ConnState GetState() override { return state_; }
    int EstimateMTU(std::uint16_t& mtu) override;
    AsyncSocket* Accept(TalkSocketAddress& addr) override;

    void OnMessage(Message& pmsg) override;

    // Bytes held in the store (tests).
    std::size_t StoredBytes() const;

private:
    struct Impl;

    std::shared_ptr<AsioService> service_;
    AddressFamily family_;
    PhysicalSocketServer* ss_;
    std::shared_ptr<Impl> s_;
    int error_ = 0;
    ConnState state_ = CS_CLOSED;
    TalkThread* m_currentThread_;
};

}  // namespace mavrel

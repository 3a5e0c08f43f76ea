#pragma once

#include "xmpp/net/AsyncSocket.h"
#include "xmpp/threads/MessageHandler.h"

#include <memory>

namespace mavrel {

class PhysicalSocketServer;
class TalkThread;

// The TCP socket. It runs on the reactor of the thread that made it (that
// thread's socket server): its completions run there and reach the socket as
// posted messages, so its read, connect and close events are raised on that
// thread in order, between the thread's other work, without a thread hop.
// Received bytes wait in a 64,000-byte store until read; while the store is
// full no receive is outstanding, so TCP holds the sender back. Use it on
// its own thread only.
class PhysicalSocket : public AsyncSocket, public MessageHandler {
public:
    static constexpr int MSG_READ = 0;
    static constexpr int MSG_CONNECT = 1;
    static constexpr int MSG_CLOSE = 2;
    static constexpr int MSG_REARM = 3;
    static constexpr std::size_t max_buffer_size = 64000;

    PhysicalSocket(PhysicalSocketServer* ss, AddressFamily family);
    // Closes the platform socket; no message of this socket runs afterwards.
    ~PhysicalSocket() override;

    // False when the calling thread has no socket server to run on.
    bool Create(AddressFamily family, SocketType type, ProtocolType protocol);

    TalkSocketAddress GetLocalAddress() override;
    TalkSocketAddress GetRemoteAddress() override;
    int Bind(const TalkSocketAddress& addr) override;
    // A failed connect is reported as a close with the socket error.
    int Connect(const TalkSocketAddress& addr) override;
    // 0 unless connected. What the kernel takes at once is written at once,
    // the rest later; a send that fails closes with its error.
    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override;
    // Copies up to cb stored bytes to pv; the rest of pv is left as it was.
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

    // Bytes held in the store.
    std::size_t StoredBytes() const;

private:
    struct Impl;

    std::shared_ptr<PhysicalSocketServer> server_;
    AddressFamily family_;
    PhysicalSocketServer* ss_;
    std::shared_ptr<Impl> s_;
    int error_ = 0;
    ConnState state_ = CS_CLOSED;
    TalkThread* m_currentThread_;
};

}  // namespace mavrel

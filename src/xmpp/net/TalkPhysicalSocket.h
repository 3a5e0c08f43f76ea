#pragma once

#include "xmpp/net/AsyncSocket.h"
#include "xmpp/threads/MessageHandler.h"

#include <memory>

namespace mavrel {

class PhysicalSocketServer;
class TalkThread;

// The datagram (UDP) socket. Sends and receives run as platform completions
// with records from the shared pools; the completions run in the wait of the
// socket server of the thread that made the socket, never inside the call
// that started them. Received datagrams wait in a queue, and "readable" and
// "closed" are posted as messages, so its events are raised from that
// thread's message loop. Receiving
// starts once the socket has a local port (after Bind, or after its first
// send gave it one).
class TalkPhysicalSocket : public AsyncSocket, public MessageHandler {
public:
    static constexpr int MSG_READ = 0;
    static constexpr int MSG_CONNECT = 1;
    static constexpr int MSG_CLOSE = 2;
    static constexpr std::size_t kReceiveQueueEntries = 10;

    TalkPhysicalSocket(PhysicalSocketServer* ss, AddressFamily family);
    // Closes the platform socket; no message of this socket runs afterwards.
    ~TalkPhysicalSocket() override;

    bool Create(AddressFamily family, SocketType type, ProtocolType protocol);

    // The bound address (the kernel's port when 0 was asked); unspecified
    // before the socket has one.
    TalkSocketAddress GetLocalAddress() override;
    // The connected peer, or the last one sent to.
    TalkSocketAddress GetRemoteAddress() override;
    int Bind(const TalkSocketAddress& addr) override;
    // Remembers the peer for Send; a datagram socket has no handshake.
    int Connect(const TalkSocketAddress& addr) override;
    // To the connected peer; 0 without one.
    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    // Copies exactly cb bytes (the caller keeps its buffer) and gives cb, or -1.
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override;
    int Recv(std::uint8_t* pv, std::uint32_t cb) override;
    // The oldest datagram (cut to cb bytes) and its sender; 0 when none waits.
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

    // Datagrams waiting to be read (tests).
    std::size_t QueuedDatagrams() const;

private:
    struct Impl;

    // The reactor of the thread that made the socket: its completions run
    // there, so they reach the socket as messages of its own thread.
    std::shared_ptr<PhysicalSocketServer> server_;
    PhysicalSocketServer* ss_;
    AddressFamily family_;
    std::shared_ptr<Impl> s_;
    int error_ = 0;
    ConnState state_ = CS_CLOSED;
    TalkSocketAddress remote_;
    TalkThread* m_currentThread;
};

}  // namespace mavrel

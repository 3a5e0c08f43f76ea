#pragma once

#include "xmpp/net/AsyncSocket.h"

#include <memory>

namespace mavrel {

class PhysicalSocketServer;
class TalkThread;

// The packet (UDP) socket the socket server makes. The client never uses it:
// it can be made and opened, nothing more. It lives on the reactor of the
// server it is made for, or else of the calling thread.
class TalkPhysicalSocket : public AsyncSocket {
public:
    TalkPhysicalSocket(PhysicalSocketServer* ss, AddressFamily family);
    ~TalkPhysicalSocket() override;

    bool Create(AddressFamily family, SocketType type, ProtocolType protocol);

    TalkSocketAddress GetLocalAddress() override;
    TalkSocketAddress GetRemoteAddress() override;
    int Bind(const TalkSocketAddress& addr) override;
    int Connect(const TalkSocketAddress& addr) override;
    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) override;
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

    static constexpr std::size_t kReceiveQueueEntries = 10;

private:
    struct Impl;

    std::shared_ptr<PhysicalSocketServer> server_;
    PhysicalSocketServer* ss_;
    AddressFamily family_;
    std::unique_ptr<Impl> s_;
    int error_ = 0;
    ConnState state_ = CS_CLOSED;
    TalkThread* eventThread_;
};

}  // namespace mavrel

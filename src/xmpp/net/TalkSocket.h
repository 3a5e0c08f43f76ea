#pragma once

#include "xmpp/net/SocketEventArgsPools.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <cstdint>

namespace mavrel {

enum class SocketType { Stream = 1, Dgram = 2 };
enum class ProtocolType { Tcp = 6, Udp = 17 };

// The stack's abstract socket.
class TalkSocket {
public:
    enum ConnState { CS_CLOSED = 0, CS_CONNECTING = 1, CS_CONNECTED = 2 };
    enum Option { OPT_DONTFRAGMENT = 0, OPT_RCVBUF = 1, OPT_SNDBUF = 2, OPT_NODELAY = 3 };

    virtual ~TalkSocket() = default;

    virtual TalkSocketAddress GetLocalAddress() = 0;
    virtual TalkSocketAddress GetRemoteAddress() = 0;
    virtual int Bind(const TalkSocketAddress& addr) = 0;
    virtual int Connect(const TalkSocketAddress& addr) = 0;
    // Bytes taken.
    virtual int Send(const std::uint8_t* pv, std::uint32_t cb) = 0;
    virtual int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress& addr) = 0;
    // Bytes read.
    virtual int Recv(std::uint8_t* pv, std::uint32_t cb) = 0;
    virtual int RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress& addr) = 0;
    virtual int Listen(int backlog) = 0;
    virtual int Close() = 0;
    virtual int GetError() = 0;
    virtual void SetError(int code) = 0;
    virtual bool IsBlocking() = 0;
    virtual int GetOption(Option opt, int& value) = 0;
    virtual int SetOption(Option opt, int value) = 0;
    virtual ConnState GetState() = 0;
    virtual int EstimateMTU(std::uint16_t& mtu) = 0;

    // The shared pools of the packet sockets.
    static RecvSocketEventArgsPool& RecvPool();
    static SendSocketEventArgsPool& SendPool();
    static UDPSocketReadEventArgsPool& UdpReadPool();
};

}  // namespace mavrel

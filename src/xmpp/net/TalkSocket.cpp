#include "xmpp/net/TalkSocket.h"

namespace mavrel {

RecvSocketEventArgsPool& TalkSocket::RecvPool() {
    static RecvSocketEventArgsPool pool;
    return pool;
}

SendSocketEventArgsPool& TalkSocket::SendPool() {
    static SendSocketEventArgsPool pool;
    return pool;
}

UDPSocketReadEventArgsPool& TalkSocket::UdpReadPool() {
    static UDPSocketReadEventArgsPool pool;
    return pool;
}

}  // namespace mavrel

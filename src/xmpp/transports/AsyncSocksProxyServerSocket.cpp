#include "xmpp/transports/AsyncSocksProxyServerSocket.h"

#include <stdexcept>

namespace mavrel {

AsyncSocksProxyServerSocket::AsyncSocksProxyServerSocket(std::unique_ptr<AsyncSocket> socket)
    : AsyncProxyServerSocket(std::move(socket), kBufferSize) {
    BufferInput(true);
}

void AsyncSocksProxyServerSocket::SendConnectResult(int, const TalkSocketAddress&) {
    throw std::logic_error("not implemented");
}

void AsyncSocksProxyServerSocket::ProcessInput(std::uint8_t*, std::uint32_t&) {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel

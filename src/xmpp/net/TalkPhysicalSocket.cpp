#include "xmpp/net/TalkPhysicalSocket.h"

#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/threads/ThreadManager.h"

#include <asio.hpp>

#include <stdexcept>

namespace mavrel {

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("not implemented");
}
}  // namespace

struct TalkPhysicalSocket::Impl {
    explicit Impl(asio::io_context& io) : socket(io) {}
    asio::ip::udp::socket socket;
};

TalkPhysicalSocket::TalkPhysicalSocket(PhysicalSocketServer* ss, AddressFamily family)
    : server_(ss != nullptr ? ss->weak_from_this().lock() : PhysicalSocketServer::Current()),
      ss_(ss),
      family_(family),
      eventThread_(ThreadManager::Instance().CurrentThread()) {}

TalkPhysicalSocket::~TalkPhysicalSocket() {
    if (s_) {
        asio::error_code ignored;
        s_->socket.close(ignored);  // no operation was ever started on it
    }
}

bool TalkPhysicalSocket::Create(AddressFamily family, SocketType, ProtocolType) {
    family_ = family;
    PhysicalSocketServer* server = ss_ != nullptr ? ss_ : server_.get();
    if (server == nullptr) {
        return false;  // no reactor to run on
    }
    s_ = std::make_unique<Impl>(server->context());
    asio::error_code ec;
    s_->socket.open(
        family == AddressFamily::InterNetworkV6 ? asio::ip::udp::v6() : asio::ip::udp::v4(), ec);
    return !ec;
}

TalkSocketAddress TalkPhysicalSocket::GetLocalAddress() {
    NotImplemented();
}
TalkSocketAddress TalkPhysicalSocket::GetRemoteAddress() {
    NotImplemented();
}
int TalkPhysicalSocket::Bind(const TalkSocketAddress&) {
    NotImplemented();
}
int TalkPhysicalSocket::Connect(const TalkSocketAddress&) {
    NotImplemented();
}
int TalkPhysicalSocket::Send(const std::uint8_t*, std::uint32_t) {
    NotImplemented();
}
int TalkPhysicalSocket::SendTo(const std::uint8_t*, std::uint32_t, const TalkSocketAddress&) {
    NotImplemented();
}
int TalkPhysicalSocket::Recv(std::uint8_t*, std::uint32_t) {
    NotImplemented();
}
int TalkPhysicalSocket::RecvFrom(std::uint8_t*, std::uint32_t, TalkSocketAddress&) {
    NotImplemented();
}
int TalkPhysicalSocket::Listen(int) {
    NotImplemented();
}
int TalkPhysicalSocket::Close() {
    if (s_) {
        asio::error_code ignored;
        s_->socket.close(ignored);
    }
    return 0;
}
int TalkPhysicalSocket::GetOption(Option, int&) {
    NotImplemented();
}
int TalkPhysicalSocket::SetOption(Option, int) {
    NotImplemented();
}
int TalkPhysicalSocket::EstimateMTU(std::uint16_t&) {
    NotImplemented();
}
AsyncSocket* TalkPhysicalSocket::Accept(TalkSocketAddress&) {
    NotImplemented();
}

}  // namespace mavrel

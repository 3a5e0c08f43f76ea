#include "xmpp/transports/AsyncSSLSocket.h"

#include <cstring>

namespace mavrel {

namespace {
template <std::size_t N>
std::array<std::uint8_t, N> Record(std::uint8_t type, std::uint8_t seed) {
    // A fixed record shaped like a TLS handshake header; the rest is a
    // fixed pattern.
    std::array<std::uint8_t, N> r{};
    r[0] = 0x16;
    r[1] = 0x03;
    r[2] = 0x01;
    r[3] = 0x00;
    r[4] = static_cast<std::uint8_t>(N - 5);
    r[5] = type;
    for (std::size_t i = 6; i < N; ++i)
        r[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return r;
}

// Takes the record from the front of data when it is all there: 1 when
// taken, 0 when more is needed, -1 when the bytes are something else.
template <std::size_t N>
int TakeRecord(const std::array<std::uint8_t, N>& record, std::uint8_t* data, std::uint32_t& len) {
    if (len < N)
        return std::memcmp(data, record.data(), len) == 0 ? 0 : -1;
    if (std::memcmp(data, record.data(), N) != 0)
        return -1;
    std::memmove(data, data + N, len - N);
    len -= static_cast<std::uint32_t>(N);
    return 1;
}
}  // namespace

const std::array<std::uint8_t, 72>& HandshakeRecords::ClientHello() {
    static const auto r = Record<72>(0x01, 3);
    return r;
}

const std::array<std::uint8_t, 79>& HandshakeRecords::ServerHello() {
    static const auto r = Record<79>(0x02, 11);
    return r;
}

AsyncSSLSocket::AsyncSSLSocket(std::unique_ptr<AsyncSocket> socket)
    : BufferedReadAdapter(std::move(socket), 1024) {}

int AsyncSSLSocket::Connect(const TalkSocketAddress& addr) {
    BufferInput(true);
    return socket_->Connect(addr);
}

void AsyncSSLSocket::OnConnectEvent(AsyncSocket*) {
    const auto& hello = HandshakeRecords::ClientHello();
    DirectSend(hello.data(), static_cast<std::uint32_t>(hello.size()));
}

void AsyncSSLSocket::ProcessInput(std::uint8_t* data, std::uint32_t& len) {
    const int taken = TakeRecord(HandshakeRecords::ServerHello(), data, len);
    if (taken == 0)
        return;
    if (taken < 0)
        FailNegotiation(0);
    else
        EndNegotiation(len);
}

AsyncSSLServerSocket::AsyncSSLServerSocket(std::unique_ptr<AsyncSocket> socket)
    : BufferedReadAdapter(std::move(socket), 1024) {
    BufferInput(true);
}

void AsyncSSLServerSocket::ProcessInput(std::uint8_t* data, std::uint32_t& len) {
    const int taken = TakeRecord(HandshakeRecords::ClientHello(), data, len);
    if (taken == 0)
        return;
    if (taken < 0) {
        FailNegotiation(0);
        return;
    }
    const auto& hello = HandshakeRecords::ServerHello();
    DirectSend(hello.data(), static_cast<std::uint32_t>(hello.size()));
    EndNegotiation(len, false);
}

}  // namespace mavrel

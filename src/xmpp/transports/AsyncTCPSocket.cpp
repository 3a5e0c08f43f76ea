#include "xmpp/transports/AsyncTCPSocket.h"

#include "xmpp/transports/SocketErrors.h"

#include <cstring>

namespace mavrel {

AsyncTCPSocket::AsyncTCPSocket(std::unique_ptr<AsyncSocket> socket, bool listen)
    : WrappedPacketSocket(std::move(socket)), listen_(listen), inbuf_(BUF_SIZE), outbuf_(BUF_SIZE) {
    read_ = socket_->ReadEvent.Add([this](AsyncSocket* s, const EventArgs&) { OnReadEvent(s); });
    write_ = socket_->WriteEvent.Add([this](AsyncSocket*, const EventArgs&) { OnWriteEvent(); });
    connect_ =
        socket_->ConnectEvent.Add([this](AsyncSocket*, const EventArgs&) { Connect.Raise(this); });
    close_ = socket_->CloseEvent.Add(
        [this](AsyncSocket*, const TypedEventArgs<int>& e) { CloseEvent.Raise(this, e.data); });
}

AsyncTCPSocket::~AsyncTCPSocket() {
    socket_->ReadEvent.Remove(read_);
    socket_->WriteEvent.Remove(write_);
    socket_->ConnectEvent.Remove(connect_);
    socket_->CloseEvent.Remove(close_);
}

std::unique_ptr<AsyncTCPSocket> AsyncTCPSocket::Create(std::unique_ptr<AsyncSocket> socket,
                                                       const TalkSocketAddress& bind_address,
                                                       const TalkSocketAddress& remote_address) {
    if (!socket || socket->Bind(bind_address) < 0 || socket->Connect(remote_address) < 0)
        return nullptr;
    return std::make_unique<AsyncTCPSocket>(std::move(socket), false);
}

int AsyncTCPSocket::Send(const std::uint8_t* pv, std::uint32_t cb) {
    if (cb > MAX_PACKET_SIZE) {
        socket_->SetError(socket_errors::kMessageTooLong);
        return -1;
    }
    if (outpos_ != 0) {
        socket_->SetError(socket_errors::kWouldBlock);
        return -1;
    }
    outbuf_[0] = static_cast<std::uint8_t>(cb >> 8);
    outbuf_[1] = static_cast<std::uint8_t>(cb);
    if (cb > 0)
        std::memcpy(outbuf_.data() + PKT_LEN_SIZE, pv, cb);
    outpos_ = cb + PKT_LEN_SIZE;
    const int n = Flush();
    if (n > 0)
        return static_cast<int>(cb);
    // Nothing of the packet went out: it is not half sent, so drop it.
    outpos_ = 0;
    return n;
}

int AsyncTCPSocket::SendTo(const std::uint8_t* pv, std::uint32_t cb,
                           const TalkSocketAddress& addr) {
    if (addr.Equals(socket_->GetRemoteAddress()))
        return Send(pv, cb);
    socket_->SetError(socket_errors::kNotConnected);
    return -1;
}

int AsyncTCPSocket::SendRaw(const std::uint8_t* pv, std::uint32_t cb) {
    if (outpos_ + cb > BUF_SIZE) {
        socket_->SetError(socket_errors::kMessageTooLong);
        return -1;
    }
    std::memcpy(outbuf_.data() + outpos_, pv, cb);
    outpos_ += cb;
    return Flush();
}

int AsyncTCPSocket::Flush() {
    const int n = socket_->Send(outbuf_.data(), outpos_);
    if (n <= 0)
        return n;
    if (static_cast<std::uint32_t>(n) > outpos_)
        return -1;
    std::memmove(outbuf_.data(), outbuf_.data() + n, outpos_ - static_cast<std::uint32_t>(n));
    outpos_ -= static_cast<std::uint32_t>(n);
    return n;
}

void AsyncTCPSocket::OnWriteEvent() {
    if (outpos_ != 0)
        Flush();
}

AsyncPacketSocket::State AsyncTCPSocket::GetState() {
    switch (socket_->GetState()) {
        case TalkSocket::CS_CONNECTED:
            return STATE_CONNECTED;
        case TalkSocket::CS_CONNECTING:
            return listen_ ? STATE_BOUND : STATE_CONNECTING;
        default:
            return STATE_CLOSED;
    }
}

void AsyncTCPSocket::OnReadEvent(AsyncSocket* socket) {
    if (listen_) {
        TalkSocketAddress address;
        AsyncSocket* accepted = socket->Accept(address);
        if (accepted == nullptr)
            return;
        auto packet =
            std::make_shared<AsyncTCPSocket>(std::unique_ptr<AsyncSocket>(accepted), false);
        NewConnection.Raise(this, packet);
        packet->OnReadEvent(accepted);  // bytes may already wait
        return;
    }
    const int n = socket_->Recv(inbuf_.data() + inpos_, BUF_SIZE - inpos_);
    if (n <= 0)
        return;
    inpos_ += static_cast<std::uint32_t>(n);
    ProcessInput(inbuf_.data(), inpos_);
    if (inpos_ >= BUF_SIZE)
        inpos_ = 0;  // cannot happen with framed input: a whole packet fits
}

void AsyncTCPSocket::ProcessInput(std::uint8_t* data, std::uint32_t& len) {
    const TalkSocketAddress remote = socket_->GetRemoteAddress();
    std::uint32_t pos = 0;
    while (len - pos >= PKT_LEN_SIZE) {
        const std::uint32_t size = std::uint32_t{data[pos]} << 8 | data[pos + 1];
        if (len - pos - PKT_LEN_SIZE < size)
            break;
        ReadPacket.Raise(this, ReadPacketEventArgs(data + pos + PKT_LEN_SIZE, size, remote));
        pos += PKT_LEN_SIZE + size;
    }
    if (pos > 0) {
        std::memmove(data, data + pos, len - pos);
        len -= pos;
    }
}

}  // namespace mavrel

#include "xmpp/transports/BufferedReadAdapter.h"

#include "xmpp/transports/SocketErrors.h"

#include <algorithm>
#include <cstring>

namespace mavrel {

BufferedReadAdapter::BufferedReadAdapter(std::unique_ptr<AsyncSocket> socket,
                                         std::uint32_t buffer_size)
    : AsyncSocketAdapter(std::move(socket)), buffer_(buffer_size) {}

int BufferedReadAdapter::Send(const std::uint8_t* pv, std::uint32_t cb) {
    if (buffering_) {
        socket_->SetError(socket_errors::kWouldBlock);
        return -1;
    }
    return AsyncSocketAdapter::Send(pv, cb);
}

int BufferedReadAdapter::Recv(std::uint8_t* pv, std::uint32_t cb) {
    if (buffering_) {
        socket_->SetError(socket_errors::kWouldBlock);
        return -1;
    }
    const std::uint32_t held = std::min(cb, data_len_);
    if (held > 0) {
        std::memcpy(pv, buffer_.data(), held);
        std::memmove(buffer_.data(), buffer_.data() + held, data_len_ - held);
        data_len_ -= held;
    }
    if (held == cb)
        return static_cast<int>(held);
    const int n = AsyncSocketAdapter::Recv(pv + held, cb - held);
    if (n < 0)
        return held > 0 ? static_cast<int>(held) : n;
    return static_cast<int>(held) + n;
}

void BufferedReadAdapter::EndNegotiation(std::uint32_t left, bool signalConnect) {
    buffering_ = false;
    if (signalConnect)
        SignalConnectEvent(EventArgs{});
    if (left > 0)
        SignalReadEvent(EventArgs{});
}

void BufferedReadAdapter::FailNegotiation(int error) {
    buffering_ = false;
    failed_ = true;
    Close();
    socket_->SetError(error);
    SignalCloseEvent(TypedEventArgs<int>{error});
}

void BufferedReadAdapter::OnCloseEvent(AsyncSocket* socket, int err) {
    // A refusal and the peer's close often arrive together, and the wrapped
    // socket may have queued its close before the refusal was read: the
    // close told with the refusal's reason is the only one.
    if (failed_)
        return;
    AsyncSocketAdapter::OnCloseEvent(socket, err);
}

void BufferedReadAdapter::OnReadEvent(AsyncSocket* socket) {
    if (!buffering_) {
        SignalReadEvent(EventArgs{});
        return;
    }
    const auto size = static_cast<std::uint32_t>(buffer_.size());
    if (data_len_ >= size)
        data_len_ = 0;  // a peer that says more than fits is not negotiating
    const int n = socket_->Recv(buffer_.data() + data_len_, size - data_len_);
    if (n <= 0)
        return;
    data_len_ += static_cast<std::uint32_t>(n);
    ProcessInput(buffer_.data(), data_len_);
    (void)socket;
}

}  // namespace mavrel

#include "xmpp/net/PhysicalSocket.h"

#include "xmpp/net/AsioService.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"

#include <openssl/crypto.h>

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace mavrel {

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("not implemented");
}
}  // namespace

// Everything the pool thread touches. Completion handlers hold it alive; the
// owner pointer is cleared (under `lock`) when the socket goes, so nothing is
// posted to a destroyed socket.
struct PhysicalSocket::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(asio::io_context& io) : socket(io) {}

    asio::ip::tcp::socket socket;
    std::mutex lock;
    MessageHandler* owner = nullptr;
    TalkThread* thread = nullptr;
    std::atomic<bool> connected{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> closeReported{false};

    // The store, guarded by storeLock.
    mutable std::mutex storeLock;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(max_buffer_size);
    std::size_t offset = 0;
    std::vector<std::uint8_t> parked;
    // Landing area of the one outstanding receive (pool thread only).
    std::vector<std::uint8_t> buff = std::vector<std::uint8_t>(max_buffer_size);

    // Pool thread only.
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;

    void Post(int id, std::shared_ptr<MessageData> data = nullptr) {
        std::lock_guard guard(lock);
        if (owner != nullptr) {
            thread->Post(owner, id, std::move(data));
        }
    }

    void ReportClose(int code) {
        connected = false;
        if (closed.load() || closeReported.exchange(true)) {
            return;  // closed by us, or already told
        }
        Post(MSG_CLOSE, std::make_shared<TypedMessageData<int>>(code));
    }

    void ArmReceive() {
        if (closed.load() || !connected.load() || !socket.is_open()) {
            return;
        }
        socket.async_read_some(asio::buffer(buff), [self = shared_from_this()](
                                                       const asio::error_code& ec, std::size_t n) {
            self->OnReceive(ec, n);
        });
    }

    void OnReceive(const asio::error_code& ec, std::size_t n) {
        if (ec) {
            // The peer's orderly close ends the stream like any other close.
            ReportClose(ec == asio::error::eof ? 0 : ec.value());
            return;
        }
        if (n == 0) {
            ArmReceive();
            return;
        }
        {
            std::lock_guard store(storeLock);
            if (max_buffer_size - offset < n) {
                parked.assign(buff.begin(), buff.begin() + static_cast<std::ptrdiff_t>(n));
                return;  // Recv re-arms once it has made room
            }
            std::memcpy(buffer.data() + offset, buff.data(), n);
            offset += n;
            Post(MSG_READ);
        }
        ArmReceive();
    }

    void StartWrite() {
        if (writing || writes.empty() || closed.load()) {
            return;
        }
        writing = true;
        asio::async_write(socket, asio::buffer(writes.front()),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                              auto& done = self->writes.front();
                              OPENSSL_cleanse(done.data(), done.size());
                              self->writes.pop_front();
                              self->writing = false;
                              if (ec) {
                                  self->ReportClose(ec.value());
                                  return;
                              }
                              self->StartWrite();
                          });
    }

    void ShutDown() {
        asio::error_code ignored;
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
        for (auto& w : writes) {
            OPENSSL_cleanse(w.data(), w.size());
        }
    }
};

PhysicalSocket::PhysicalSocket(PhysicalSocketServer* ss, AddressFamily family)
    : service_(AsioService::Acquire()),
      family_(family),
      ss_(ss),
      m_currentThread_(ThreadManager::Instance().CurrentThread()) {}

PhysicalSocket::~PhysicalSocket() {
    if (s_) {
        {
            std::lock_guard guard(s_->lock);
            s_->owner = nullptr;
        }
        s_->closed = true;
        asio::post(service_->context(), [impl = s_] { impl->ShutDown(); });
        s_.reset();
    }
    if (m_currentThread_ != nullptr) {
        m_currentThread_->Clear(this);
    }
}

bool PhysicalSocket::Create(AddressFamily family, SocketType, ProtocolType) {
    if (m_currentThread_ == nullptr) {
        return false;  // nowhere to deliver its events
    }
    family_ = family;
    s_ = std::make_shared<Impl>(service_->context());
    s_->owner = this;
    s_->thread = m_currentThread_;
    return true;
}

TalkSocketAddress PhysicalSocket::GetLocalAddress() {
    return TalkSocketAddress(TalkSocketAddress::StringToIP("10.0.0.1"), 40001);
}

TalkSocketAddress PhysicalSocket::GetRemoteAddress() {
    return TalkSocketAddress(TalkSocketAddress::StringToIP("10.0.0.2"), 40001);
}

int PhysicalSocket::Bind(const TalkSocketAddress&) {
    return 0;
}

int PhysicalSocket::Connect(const TalkSocketAddress& addr) {
    if (!s_) {
        return 0;
    }
    state_ = CS_CONNECTING;
    asio::ip::tcp::endpoint ep;
    if (const auto& ip = addr.RemoteEndPoint.address) {
        const auto b = ip->Bytes();
        if (ip->IsV6()) {
            asio::ip::address_v6::bytes_type bytes;
            std::copy(b.begin(), b.end(), bytes.begin());
            ep = asio::ip::tcp::endpoint(asio::ip::address_v6(bytes), addr.RemoteEndPoint.port);
        } else {
            asio::ip::address_v4::bytes_type bytes;
            std::copy(b.begin(), b.end(), bytes.begin());
            ep = asio::ip::tcp::endpoint(asio::ip::address_v4(bytes), addr.RemoteEndPoint.port);
        }
    }
    asio::post(service_->context(), [impl = s_, ep] {
        if (impl->closed.load()) {
            return;
        }
        impl->socket.async_connect(ep, [impl](const asio::error_code& ec) {
            if (ec) {
                impl->ReportClose(ec.value());
                return;
            }
            asio::error_code ignored;
            impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            impl->connected = true;
            impl->Post(MSG_CONNECT);
            impl->ArmReceive();
        });
    });
    return 0;
}

int PhysicalSocket::Send(const std::uint8_t* pv, std::uint32_t cb) {
    if (!s_ || !s_->connected.load() || s_->closed.load()) {
        return 0;
    }
    std::vector<std::uint8_t> copy(pv, pv + cb);
    asio::post(service_->context(), [impl = s_, data = std::move(copy)]() mutable {
        impl->writes.push_back(std::move(data));
        impl->StartWrite();
    });
    return static_cast<int>(cb);
}

int PhysicalSocket::SendTo(const std::uint8_t*, std::uint32_t, const TalkSocketAddress&) {
    NotImplemented();
}

int PhysicalSocket::Recv(std::uint8_t* pv, std::uint32_t incb) {
    if (!s_) {
        return 0;
    }
    if (pv != nullptr) {
        std::memset(pv, 0, incb);
    }
    bool rearm = false;
    std::size_t n = 0;
    {
        std::lock_guard store(s_->storeLock);
        n = std::min<std::size_t>(incb, s_->offset);
        if (pv != nullptr && n > 0) {
            std::memcpy(pv, s_->buffer.data(), n);
        }
        if (n == s_->offset) {
            s_->offset = 0;
        } else {
            std::memmove(s_->buffer.data(), s_->buffer.data() + n, s_->offset - n);
            s_->offset -= n;
        }
        if (!s_->parked.empty() && max_buffer_size - s_->offset >= s_->parked.size()) {
            std::memcpy(s_->buffer.data() + s_->offset, s_->parked.data(), s_->parked.size());
            s_->offset += s_->parked.size();
            s_->parked.clear();
            m_currentThread_->Post(this, MSG_READ);
            rearm = true;
        }
    }
    if (rearm) {
        asio::post(service_->context(), [impl = s_] { impl->ArmReceive(); });
    }
    return static_cast<int>(n);
}

int PhysicalSocket::RecvFrom(std::uint8_t*, std::uint32_t, TalkSocketAddress&) {
    NotImplemented();
}

int PhysicalSocket::Listen(int) {
    NotImplemented();
}

int PhysicalSocket::Close() {
    if (s_ && s_->connected.load() && !s_->closed.exchange(true)) {
        s_->connected = false;
        asio::post(service_->context(), [impl = s_] { impl->ShutDown(); });
        state_ = CS_CLOSED;
    }
    return 0;
}

int PhysicalSocket::GetOption(Option, int&) {
    NotImplemented();
}

int PhysicalSocket::SetOption(Option, int) {
    NotImplemented();
}

int PhysicalSocket::EstimateMTU(std::uint16_t&) {
    NotImplemented();
}

AsyncSocket* PhysicalSocket::Accept(TalkSocketAddress&) {
    NotImplemented();
}

void PhysicalSocket::OnMessage(Message& pmsg) {
    switch (pmsg.messageID) {
        case MSG_READ:
            SignalReadEvent(EventArgs{});
            break;
        case MSG_CONNECT:
            state_ = CS_CONNECTED;
            SignalConnectEvent(EventArgs{});
            break;
        case MSG_CLOSE: {
            const auto* code = pmsg.DataAs<TypedMessageData<int>>();
            SignalCloseEvent(TypedEventArgs<int>(code != nullptr ? code->data() : 0));
            break;
        }
        default:
            break;
    }
}

std::size_t PhysicalSocket::StoredBytes() const {
    if (!s_)
        return 0;
    std::lock_guard store(s_->storeLock);
    return s_->offset;
}

}  // namespace mavrel

#include "xmpp/transports/StreamSocket.h"

#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"
#include "xmpp/transports/AsioAddress.h"
#include "xmpp/transports/SocketErrors.h"

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace mavrel {

using tcp = asio::ip::tcp;

// Everything the platform completions touch. They run inside the socket
// server's wait on the thread that made the socket and hold this alive; the
// owner is cleared (under `lock`) when the socket goes. Once connecting or
// listening has begun, the platform socket and acceptor are used only from
// work posted to that server.
struct StreamSocket::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(asio::io_context& context) : io(context), socket(context), acceptor(context) {}

    asio::io_context& io;
    tcp::socket socket;
    tcp::acceptor acceptor;
    std::mutex lock;
    MessageHandler* owner = nullptr;
    TalkThread* thread = nullptr;
    std::atomic<bool> closed{false};
    std::atomic<bool> connected{false};

    // Under dataLock.
    std::mutex dataLock;
    std::vector<std::uint8_t> store;
    std::size_t pending = 0;  // bytes taken by Send and not yet written
    bool writeWanted = false;
    std::deque<std::shared_ptr<Impl>> accepted;
    TalkSocketAddress local, remote;

    // Pool thread only.
    std::vector<std::uint8_t> landing = std::vector<std::uint8_t>(64 * 1024);
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;
    bool listening = false;

    void Post(int id, std::shared_ptr<MessageData> data = nullptr) {
        std::lock_guard guard(lock);
        if (owner != nullptr)
            thread->Post(owner, id, std::move(data));
    }

    void NoteAddresses() {
        asio::error_code ec;
        std::lock_guard guard(dataLock);
        if (auto ep = socket.local_endpoint(ec); !ec)
            local = asio_address::FromEndpoint(ep);
        if (auto ep = socket.remote_endpoint(ec); !ec)
            remote = asio_address::FromEndpoint(ep);
    }

    void ReportClose(int code) {
        connected = false;
        if (!closed.exchange(true))
            Post(MSG_CLOSE, std::make_shared<TypedMessageData<int>>(code));
        asio::error_code ignored;
        socket.close(ignored);
    }

    void ArmReceive() {
        if (closed.load())
            return;
        socket.async_read_some(
            asio::buffer(landing),
            [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                if (self->closed.load())
                    return;
                if (ec) {
                    self->ReportClose(ec == asio::error::eof ? 0 : ec.value());
                    return;
                }
                {
                    std::lock_guard guard(self->dataLock);
                    self->store.insert(self->store.end(), self->landing.begin(),
                                       self->landing.begin() + static_cast<std::ptrdiff_t>(n));
                }
                self->Post(MSG_READ);
                self->ArmReceive();
            });
    }

    void StartWrite() {
        if (writing || writes.empty() || closed.load())
            return;
        writing = true;
        asio::async_write(socket, asio::buffer(writes.front()),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                              self->writing = false;
                              self->writes.pop_front();
                              if (ec) {
                                  self->ReportClose(ec.value());
                                  return;
                              }
                              bool notify = false;
                              {
                                  std::lock_guard guard(self->dataLock);
                                  self->pending -= n;
                                  if (self->pending == 0 && self->writeWanted) {
                                      self->writeWanted = false;
                                      notify = true;
                                  }
                              }
                              if (notify)
                                  self->Post(MSG_WRITE);
                              self->StartWrite();
                          });
    }

    void ArmAccept() {
        auto next = std::make_shared<Impl>(io);
        acceptor.async_accept(next->socket,
                              [self = shared_from_this(), next](const asio::error_code& ec) {
                                  if (self->closed.load())
                                      return;
                                  if (ec) {
                                      self->ReportClose(ec.value());
                                      return;
                                  }
                                  next->connected = true;
                                  next->NoteAddresses();
                                  {
                                      std::lock_guard guard(self->dataLock);
                                      self->accepted.push_back(next);
                                  }
                                  self->Post(MSG_READ);
                                  self->ArmAccept();
                              });
    }
};

StreamSocket::StreamSocket()
    : server_(PhysicalSocketServer::Current()),
      thread_(ThreadManager::Instance().CurrentThread()) {}

StreamSocket::StreamSocket(std::shared_ptr<Impl> accepted) : StreamSocket() {
    s_ = std::move(accepted);
    {
        std::lock_guard guard(s_->lock);
        s_->owner = this;
        s_->thread = thread_;
    }
    state_ = CS_CONNECTED;
    // Bytes may already wait; the receive starts now that there is an owner.
    asio::post(server_->context(), [impl = s_] { impl->ArmReceive(); });
}

StreamSocket::~StreamSocket() {
    if (s_) {
        {
            std::lock_guard guard(s_->lock);
            s_->owner = nullptr;
        }
        Close();
    }
    if (thread_ != nullptr)
        thread_->Clear(this);
}

bool StreamSocket::Create(AddressFamily family) {
    if (!server_)
        return false;  // no reactor on this thread to run on
    auto impl = std::make_shared<Impl>(server_->context());
    asio::error_code ec;
    impl->socket.open(family == AddressFamily::InterNetworkV6 ? tcp::v6() : tcp::v4(), ec);
    if (ec) {
        error_ = ec.value();
        return false;
    }
    impl->owner = this;
    impl->thread = thread_;
    s_ = std::move(impl);
    return true;
}

TalkSocketAddress StreamSocket::GetLocalAddress() {
    if (!s_)
        return {};
    std::lock_guard guard(s_->dataLock);
    return s_->local;
}

TalkSocketAddress StreamSocket::GetRemoteAddress() {
    if (!s_)
        return {};
    std::lock_guard guard(s_->dataLock);
    return s_->remote;
}

int StreamSocket::Bind(const TalkSocketAddress& addr) {
    if (!s_ || s_->closed.load() || state_ != CS_CLOSED) {
        error_ = socket_errors::kInvalidArgument;
        return -1;
    }
    // Nothing is pending before connecting or listening, so this runs on the
    // caller's thread without a completion to race with.
    asio::error_code ec;
    s_->socket.set_option(tcp::socket::reuse_address(true), ec);
    s_->socket.bind(asio_address::ToEndpoint<tcp::endpoint>(addr), ec);
    if (ec) {
        error_ = ec.value();
        return -1;
    }
    s_->NoteAddresses();
    return 0;
}

int StreamSocket::Connect(const TalkSocketAddress& addr) {
    if (!s_ || s_->closed.load() || state_ != CS_CLOSED) {
        error_ = socket_errors::kInvalidArgument;
        return -1;
    }
    state_ = CS_CONNECTING;
    const auto ep = asio_address::ToEndpoint<tcp::endpoint>(addr);
    asio::post(server_->context(), [impl = s_, ep] {
        if (impl->closed.load())
            return;
        impl->socket.async_connect(ep, [impl](const asio::error_code& ec) {
            if (impl->closed.load())
                return;
            if (ec) {
                impl->ReportClose(ec.value());
                return;
            }
            impl->connected = true;
            impl->NoteAddresses();
            impl->Post(MSG_CONNECT);
            impl->ArmReceive();
            impl->StartWrite();
        });
    });
    return 0;
}

int StreamSocket::Send(const std::uint8_t* pv, std::uint32_t cb) {
    if (!s_ || state_ != CS_CONNECTED || s_->closed.load()) {
        error_ = socket_errors::kNotConnected;
        return -1;
    }
    {
        std::lock_guard guard(s_->dataLock);
        if (s_->pending >= kSendLimit) {
            s_->writeWanted = true;
            error_ = socket_errors::kWouldBlock;
            return -1;
        }
        s_->pending += cb;
    }
    std::vector<std::uint8_t> copy(pv, pv + cb);
    asio::post(server_->context(), [impl = s_, data = std::move(copy)]() mutable {
        impl->writes.push_back(std::move(data));
        impl->StartWrite();
    });
    return static_cast<int>(cb);
}

int StreamSocket::SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress&) {
    return Send(pv, cb);
}

int StreamSocket::Recv(std::uint8_t* pv, std::uint32_t cb) {
    if (!s_) {
        error_ = socket_errors::kNotConnected;
        return -1;
    }
    std::lock_guard guard(s_->dataLock);
    if (s_->store.empty()) {
        error_ = socket_errors::kWouldBlock;
        return -1;
    }
    const auto n = std::min<std::size_t>(cb, s_->store.size());
    std::memcpy(pv, s_->store.data(), n);
    s_->store.erase(s_->store.begin(), s_->store.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
}

int StreamSocket::RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress& addr) {
    addr = GetRemoteAddress();
    return Recv(pv, cb);
}

int StreamSocket::Listen(int backlog) {
    if (!s_ || s_->closed.load()) {
        error_ = socket_errors::kInvalidArgument;
        return -1;
    }
    // The bound socket hands its address to the acceptor.
    asio::error_code ec;
    const auto ep = s_->socket.local_endpoint(ec);
    if (ec) {
        error_ = ec.value();
        return -1;
    }
    s_->socket.close(ec);
    s_->acceptor.open(ep.protocol(), ec);
    if (!ec)
        s_->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        s_->acceptor.bind(ep, ec);
    if (!ec)
        s_->acceptor.listen(backlog > 0 ? backlog : asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error_ = ec.value();
        return -1;
    }
    state_ = CS_CONNECTING;
    asio::post(server_->context(), [impl = s_] {
        impl->listening = true;
        impl->ArmAccept();
    });
    return 0;
}

AsyncSocket* StreamSocket::Accept(TalkSocketAddress& addr) {
    if (!s_)
        return nullptr;
    std::shared_ptr<Impl> next;
    {
        std::lock_guard guard(s_->dataLock);
        if (s_->accepted.empty()) {
            error_ = socket_errors::kWouldBlock;
            return nullptr;
        }
        next = std::move(s_->accepted.front());
        s_->accepted.pop_front();
    }
    auto* socket = new StreamSocket(next);
    addr = socket->GetRemoteAddress();
    return socket;
}

int StreamSocket::Close() {
    state_ = CS_CLOSED;
    if (s_ && !s_->closed.exchange(true)) {
        s_->connected = false;
        asio::post(server_->context(), [impl = s_] {
            asio::error_code ignored;
            if (impl->socket.is_open()) {
                impl->socket.shutdown(tcp::socket::shutdown_both, ignored);
                impl->socket.close(ignored);
            }
            impl->acceptor.close(ignored);
            std::lock_guard guard(impl->dataLock);
            impl->accepted.clear();
        });
    }
    return 0;
}

int StreamSocket::GetOption(Option opt, int& value) {
    if (opt == OPT_NODELAY) {
        value = nodelay_;
        return 0;
    }
    return -1;
}

int StreamSocket::SetOption(Option opt, int value) {
    if (!s_ || opt != OPT_NODELAY)
        return -1;
    nodelay_ = value;
    asio::post(server_->context(), [impl = s_, value] {
        asio::error_code ignored;
        impl->socket.set_option(tcp::no_delay(value != 0), ignored);
    });
    return 0;
}

int StreamSocket::EstimateMTU(std::uint16_t&) {
    throw std::logic_error("not implemented");
}

void StreamSocket::OnMessage(Message& pmsg) {
    switch (pmsg.messageID) {
        case MSG_READ:
            SignalReadEvent(EventArgs{});
            break;
        case MSG_CONNECT:
            if (state_ == CS_CONNECTING)
                state_ = CS_CONNECTED;
            SignalConnectEvent(EventArgs{});
            break;
        case MSG_WRITE:
            SignalWriteEvent(EventArgs{});
            break;
        case MSG_CLOSE:
            state_ = CS_CLOSED;
            if (auto* code = pmsg.DataAs<TypedMessageData<int>>()) {
                error_ = code->data();
                SignalCloseEvent(TypedEventArgs<int>{code->data()});
            }
            break;
        default:
            break;
    }
}

}  // namespace mavrel

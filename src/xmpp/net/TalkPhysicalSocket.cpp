#include "xmpp/net/TalkPhysicalSocket.h"

#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"
#include "xmpp/transports/AsioAddress.h"

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace mavrel {

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("not implemented");
}
using udp = asio::ip::udp;
}  // namespace

// Everything the platform completions touch. They run inside the socket
// server's wait, on the network thread that made the socket, after the call
// that started them has returned; they hold this alive, and the owner is
// cleared (under `lock`) when the socket goes, so nothing is posted to a
// destroyed socket.
struct TalkPhysicalSocket::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(asio::io_context& io) : socket(io) {}

    udp::socket socket;
    std::mutex lock;
    MessageHandler* owner = nullptr;
    TalkThread* thread = nullptr;
    std::atomic<bool> closed{false};
    bool receiving = false;  // the thread that made the socket only

    mutable std::mutex queueLock;
    std::deque<std::unique_ptr<UdpSocketReadEvent>> queue;
    TalkSocketAddress local;  // under queueLock
    udp::endpoint sender;     // written by the receive in flight

    void Post(int id, std::shared_ptr<MessageData> data = nullptr) {
        std::lock_guard guard(lock);
        if (owner != nullptr)
            thread->Post(owner, id, std::move(data));
    }

    void NoteLocal() {
        asio::error_code ec;
        const auto ep = socket.local_endpoint(ec);
        if (!ec) {
            std::lock_guard guard(queueLock);
            local = asio_address::FromEndpoint(ep);
        }
    }

    void StartReceiving() {
        if (receiving || closed.load() || !socket.is_open())
            return;
        receiving = true;
        RecvAsync();
    }

    void RecvAsync() {
        if (closed.load() || !socket.is_open()) {
            receiving = false;
            return;
        }
        auto record = TalkSocket::RecvPool().Pop();
        auto* raw = record.get();
        socket.async_receive_from(asio::buffer(raw->buffer), sender,
                                  [self = shared_from_this(), record = std::move(record)](
                                      const asio::error_code& ec, std::size_t n) mutable {
                                      record->error = ec.value();
                                      record->transferred = n;
                                      self->OnRecvFromCompleted(std::move(record), ec);
                                  });
    }

    void OnRecvFromCompleted(std::unique_ptr<SocketOperation> record, const asio::error_code& ec) {
        if (ec == asio::error::operation_aborted || closed.load()) {
            receiving = false;
            TalkSocket::RecvPool().Push(std::move(record));
            return;
        }
        ProcessReceive(*record);
        TalkSocket::RecvPool().Push(std::move(record));
        RecvAsync();  // re-armed after errors too; asio never completes inline
    }

    void ProcessReceive(const SocketOperation& record) {
        if (record.error != 0) {
            Post(MSG_CLOSE, std::make_shared<TypedMessageData<int>>(record.error));
            return;
        }
        if (record.transferred == 0)
            return;
        auto datagram = TalkSocket::UdpReadPool().Pop();
        datagram->SetData(std::vector<std::uint8_t>(
            record.buffer.begin(),
            record.buffer.begin() + static_cast<std::ptrdiff_t>(record.transferred)));
        datagram->SetPort(sender.port());
        if (sender.address().is_v4())
            datagram->SetIP(static_cast<int>(sender.address().to_v4().to_uint()));
        datagram->SetHost(sender.address().to_string());
        {
            std::lock_guard guard(queueLock);
            queue.push_back(std::move(datagram));
        }
        Post(MSG_READ);
    }

    void OnSendToCompleted(std::unique_ptr<SocketOperation> record) {
        TalkSocket::SendPool().Push(std::move(record));
        NoteLocal();
        StartReceiving();
    }
};

TalkPhysicalSocket::TalkPhysicalSocket(PhysicalSocketServer* ss, AddressFamily family)
    // Completions must run on the reactor of the thread that gets this
    // socket's messages, whichever server object made the socket.
    : server_(PhysicalSocketServer::Current()),
      ss_(ss),
      family_(family),
      m_currentThread(ThreadManager::Instance().CurrentThread()) {}

TalkPhysicalSocket::~TalkPhysicalSocket() {
    if (s_) {
        {
            std::lock_guard guard(s_->lock);
            s_->owner = nullptr;
        }
        Close();
    }
    if (m_currentThread != nullptr)
        m_currentThread->Clear(this);
}

bool TalkPhysicalSocket::Create(AddressFamily family, SocketType, ProtocolType) {
    family_ = family;
    if (!server_)
        return false;  // no reactor on this thread to run on
    auto impl = std::make_shared<Impl>(server_->context());
    asio::error_code ec;
    impl->socket.open(family == AddressFamily::InterNetworkV6 ? udp::v6() : udp::v4(), ec);
    if (ec) {
        error_ = ec.value();
        return false;
    }
    impl->owner = this;
    impl->thread = m_currentThread;
    s_ = std::move(impl);
    state_ = CS_CONNECTED;
    return true;
}

TalkSocketAddress TalkPhysicalSocket::GetLocalAddress() {
    if (!s_)
        return TalkSocketAddress();
    std::lock_guard guard(s_->queueLock);
    return s_->local;
}

TalkSocketAddress TalkPhysicalSocket::GetRemoteAddress() {
    return remote_;
}

int TalkPhysicalSocket::Bind(const TalkSocketAddress& addr) {
    if (!s_ || s_->closed.load()) {
        error_ = EBADF;
        return -1;
    }
    // Nothing is pending on the socket before it has a port, so binding here
    // on the caller's thread races with no completion.
    asio::error_code ec;
    s_->socket.bind(asio_address::ToEndpoint<udp::endpoint>(addr), ec);
    if (ec) {
        error_ = ec.value();
        return -1;
    }
    s_->NoteLocal();
    asio::post(server_->context(), [impl = s_] { impl->StartReceiving(); });
    return 0;
}

int TalkPhysicalSocket::Connect(const TalkSocketAddress& addr) {
    remote_ = addr;
    state_ = CS_CONNECTING;
    return 0;
}

int TalkPhysicalSocket::Send(const std::uint8_t* pv, std::uint32_t cb) {
    if (remote_.port() == 0)
        return 0;
    return SendTo(pv, cb, remote_);
}

int TalkPhysicalSocket::SendTo(const std::uint8_t* pv, std::uint32_t cb,
                               const TalkSocketAddress& addr) {
    if (!s_ || s_->closed.load()) {
        error_ = EBADF;
        return -1;
    }
    auto record = TalkSocket::SendPool().Pop();
    record->buffer.assign(pv, pv + cb);
    record->count = cb;
    record->remote = addr;
    if (state_ != CS_CONNECTING)
        remote_ = addr;
    const auto ep = asio_address::ToEndpoint<udp::endpoint>(addr);
    asio::post(server_->context(), [impl = s_, ep, record = std::move(record)]() mutable {
        if (impl->closed.load()) {
            TalkSocket::SendPool().Push(std::move(record));
            return;
        }
        auto* raw = record.get();
        impl->socket.async_send_to(
            asio::buffer(raw->buffer.data(), raw->count), ep,
            [impl, record = std::move(record)](const asio::error_code& ec, std::size_t n) mutable {
                record->error = ec.value();
                record->transferred = n;
                impl->OnSendToCompleted(std::move(record));
            });
    });
    return static_cast<int>(cb);
}

int TalkPhysicalSocket::Recv(std::uint8_t*, std::uint32_t) {
    return 0;
}

int TalkPhysicalSocket::RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress& addr) {
    if (!s_)
        return 0;
    std::unique_ptr<UdpSocketReadEvent> datagram;
    {
        std::lock_guard guard(s_->queueLock);
        if (s_->queue.empty())
            return 0;
        datagram = std::move(s_->queue.front());
        s_->queue.pop_front();
    }
    const auto n = std::min<std::size_t>(cb, datagram->Data().size());
    std::memcpy(pv, datagram->Data().data(), n);
    // The sender's text names either family; the kernel wrote it.
    asio::error_code ec;
    const auto from = asio::ip::make_address(datagram->Host(), ec);
    addr = ec ? TalkSocketAddress()
              : asio_address::FromEndpoint(udp::endpoint(from, datagram->Port()));
    TalkSocket::UdpReadPool().Push(std::move(datagram));
    return static_cast<int>(n);
}

std::size_t TalkPhysicalSocket::QueuedDatagrams() const {
    if (!s_)
        return 0;
    std::lock_guard guard(s_->queueLock);
    return s_->queue.size();
}

int TalkPhysicalSocket::Listen(int) {
    NotImplemented();
}

int TalkPhysicalSocket::Close() {
    state_ = CS_CLOSED;
    if (s_ && !s_->closed.exchange(true)) {
        asio::post(server_->context(), [impl = s_] {
            asio::error_code ignored;
            impl->socket.close(ignored);
        });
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

void TalkPhysicalSocket::OnMessage(Message& pmsg) {
    switch (pmsg.messageID) {
        case MSG_READ:
            SignalReadEvent(EventArgs{});
            break;
        case MSG_CONNECT:
            SignalConnectEvent(EventArgs{});
            break;
        case MSG_CLOSE:
            if (auto* code = pmsg.DataAs<TypedMessageData<int>>())
                SignalCloseEvent(TypedEventArgs<int>{code->data()});
            break;
        default:
            break;
    }
}

}  // namespace mavrel

/*
 * Runs a TCP stream over asio and turns its completions into messages on the thread that built the
 * socket. Create makes the shared Impl, Connect starts the connection, and completions post
 * messages that OnMessage turns into events. Received bytes wait in a store until Recv takes them;
 * outgoing bytes go straight to the kernel or, when it is full, into a queue. The next receive is
 * armed by a message behind the read event, so handlers see the bytes before another read can
 * report a close. Network failures come back as a close message, not as return values.
 */
#include "xmpp/net/PhysicalSocket.h"

#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"

#include <openssl/crypto.h>

#include <asio.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <vector>

namespace mavrel {

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("not implemented");
}
}  // namespace

// The platform socket with its store and write queue. Completion handlers
// hold it alive; the owner pointer is cleared when the socket goes, so
// nothing is posted to a destroyed socket. Touched on the socket's thread
// only: its reactor runs the completions there.
struct PhysicalSocket::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(asio::io_context& io) : socket(io) {}

    asio::ip::tcp::socket socket;
    MessageHandler* owner = nullptr;
    TalkThread* thread = nullptr;
    bool connected = false;
    bool closed = false;
    bool closeReported = false;

    // The store: bytes [begin, end) are held; one receive at a time lands
    // straight behind them.
    std::unique_ptr<std::uint8_t[]> store{new std::uint8_t[max_buffer_size]};
    std::size_t begin = 0;
    std::size_t end = 0;
    bool receiving = false;
    // A re-arm is posted behind the read event: see ArmAfterReaders.
    bool armPosted = false;

    // The front block is the one async_write is sending while writing is true, so new blocks may
    // only be added behind it.
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;

    void Post(int id, std::shared_ptr<MessageData> data = nullptr) {
        if (owner != nullptr) {
            thread->Post(owner, id, std::move(data));
        }
    }

    void ReportClose(int code) {
        // Cleared first, so Send refuses further data even when the close was already reported.
        // Stored bytes are left alone and Recv can still take them.
        connected = false;
        if (closed || closeReported) {
            return;  // closed by us, or already told
        }
        closeReported = true;
        Post(MSG_CLOSE, std::make_shared<TypedMessageData<int>>(code));
    }

    void ArmReceive() {
        if (receiving || closed || !connected) {
            return;
        }
        // Moving bytes or lowering end is allowed here alone: with no receive pending, nobody
        // holds a pointer into the store.
        if (begin == end) {
            begin = end = 0;
        } else if (begin > 0 && max_buffer_size - end < max_buffer_size / 4) {
            // Held bytes move to the front only when the free tail is under a quarter, which
            // avoids a copy for each receive. With a store of 4096, begin 3000 and end 3500 leave
            // 596, below 1024, so 500 bytes move and 3596 become free. The ranges may overlap,
            // hence memmove.
            std::memmove(store.get(), store.get() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (end == max_buffer_size) {
            return;  // full: Recv arms the next receive once it has made room
        }
        receiving = true;
        socket.async_read_some(
            asio::buffer(store.get() + end, max_buffer_size - end),
            [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                self->OnReceive(ec, n);
            });
    }

    // asio tries every new receive at once, and right after a receive the
    // kernel has nothing more: that read fails. Posted behind the read
    // event, it fails after the bytes have been handed on, not before.
    void ArmAfterReaders() {
        if (armPosted || receiving || closed || !connected) {
            return;
        }
        armPosted = true;
        Post(MSG_REARM);
    }

    void OnReceive(const asio::error_code& ec, std::size_t n) {
        receiving = false;
        if (closed) {
            return;
        }
        if (ec) {
            // The peer's orderly close ends the stream like any other close.
            ReportClose(ec == asio::error::eof ? 0 : ec.value());
            return;
        }
        if (n > 0) {
            end += n;
            Post(MSG_READ);
        }
        ArmAfterReaders();
    }

    std::size_t Take(std::uint8_t* pv, std::size_t cb) {
        const std::size_t n = std::min(cb, end - begin);
        if (n > 0) {
            std::memcpy(pv, store.get() + begin, n);
            // Only begin moves; end must stay, even when the store is now empty, because a pending
            // receive may be writing behind it.
            begin += n;
        }
        ArmAfterReaders();
        return n;
    }

    void Write(const std::uint8_t* pv, std::size_t cb) {
        std::size_t sent = 0;
        // A direct write while blocks are queued would overtake them, so it is tried on an empty
        // queue only.
        if (writes.empty()) {
            // Most writes fit the kernel's buffer: no queue, no copy.
            asio::error_code ec;
            sent = socket.write_some(asio::buffer(pv, cb), ec);
            if (ec == asio::error::would_block || ec == asio::error::try_again) {
                sent = 0;
            } else if (ec) {
                ReportClose(ec.value());
                return;
            }
        }
        if (sent < cb) {
            // Copies just the unsent rest: of 1000 bytes with 600 sent, 400 are queued. The
            // caller's buffer is free on return.
            writes.emplace_back(pv + sent, pv + cb);
            StartWrite();
        }
    }

    void StartWrite() {
        if (writing || writes.empty() || closed) {
            return;
        }
        writing = true;
        asio::async_write(socket, asio::buffer(writes.front()),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                              self->writing = false;
                              if (self->closed) {
                                  return;  // ShutDown wiped and dropped the queue
                              }
                              auto& done = self->writes.front();
                              OPENSSL_cleanse(done.data(), done.size());
                              self->writes.pop_front();
                              if (ec) {
                                  self->ReportClose(ec.value());
                                  return;
                              }
                              self->StartWrite();
                          });
    }

    void ShutDown() {
        // Set before the socket is closed, so the cancelled handlers, which run later and find it
        // true, leave the queue and the owner alone.
        closed = true;
        connected = false;
        asio::error_code ignored;
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
        // Pending writes were cancelled with the close; their bytes go now.
        for (auto& w : writes) {
            OPENSSL_cleanse(w.data(), w.size());
        }
        writes.clear();
    }
};

// The thread that constructs the socket is the one its events arrive on. ss_ keeps the raw pointer
// as well, for a server that no shared_ptr owns and whose weak_from_this gives nothing.
PhysicalSocket::PhysicalSocket(PhysicalSocketServer* ss, AddressFamily family)
    : server_(ss != nullptr ? ss->weak_from_this().lock() : PhysicalSocketServer::Current()),
      family_(family),
      ss_(ss),
      m_currentThread_(ThreadManager::Instance().CurrentThread()) {}

PhysicalSocket::~PhysicalSocket() {
    if (s_) {
        // Cleared before the call to Clear below, so no later completion can put a new message for
        // this socket behind it.
        s_->owner = nullptr;
        s_->ShutDown();
        s_.reset();
    }
    if (m_currentThread_ != nullptr) {
        m_currentThread_->Clear(this);
    }
}

bool PhysicalSocket::Create(AddressFamily family, SocketType, ProtocolType) {
    PhysicalSocketServer* server = ss_ != nullptr ? ss_ : server_.get();
    if (m_currentThread_ == nullptr || server == nullptr) {
        return false;  // nowhere to run its completions and deliver its events
    }
    family_ = family;
    s_ = std::make_shared<Impl>(server->context());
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
    // Captures the Impl and not this, so the handler stays valid if the socket object is destroyed
    // first.
    s_->socket.async_connect(ep, [impl = s_](const asio::error_code& ec) {
        if (impl->closed) {
            return;
        }
        if (ec) {
            impl->ReportClose(ec.value());
            return;
        }
        asio::error_code ignored;
        impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        // Write relies on this: in blocking mode write_some would hold up the thread instead of
        // returning would_block.
        impl->socket.non_blocking(true, ignored);
        impl->connected = true;
        impl->Post(MSG_CONNECT);
        // Needs connected to be true, and comes after MSG_CONNECT so that the connect message is
        // queued ahead of any read message.
        impl->ArmReceive();
    });
    return 0;
}

int PhysicalSocket::Send(const std::uint8_t* pv, std::uint32_t cb) {
    if (!s_ || !s_->connected || s_->closed) {
        return 0;
    }
    s_->Write(pv, cb);
    // The full count, even if part of it is only queued; a failed write shows up later as a close
    // event.
    return static_cast<int>(cb);
}

int PhysicalSocket::SendTo(const std::uint8_t*, std::uint32_t, const TalkSocketAddress&) {
    NotImplemented();
}

int PhysicalSocket::Recv(std::uint8_t* pv, std::uint32_t incb) {
    if (!s_ || pv == nullptr) {
        return 0;
    }
    // 0 means that nothing is stored at the moment, not that the stream has ended; the end comes
    // as CloseEvent.
    return static_cast<int>(s_->Take(pv, incb));
}

int PhysicalSocket::RecvFrom(std::uint8_t*, std::uint32_t, TalkSocketAddress&) {
    NotImplemented();
}

int PhysicalSocket::Listen(int) {
    NotImplemented();
}

int PhysicalSocket::Close() {
    if (s_ && s_->connected && !s_->closed) {
        // No CloseEvent follows a close made here, since ShutDown sets closed and ReportClose then
        // stays quiet.
        s_->ShutDown();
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
        case MSG_REARM:
            if (s_) {
                s_->armPosted = false;
                s_->ArmReceive();
            }
            break;
        case MSG_CLOSE: {
            const auto* code = pmsg.DataAs<TypedMessageData<int>>();
            // Missing data counts as code 0, the same as an orderly end.
            SignalCloseEvent(TypedEventArgs<int>(code != nullptr ? code->data() : 0));
            break;
        }
        default:
            break;
    }
}

std::size_t PhysicalSocket::StoredBytes() const {
    return s_ ? s_->end - s_->begin : 0;
}

}  // namespace mavrel

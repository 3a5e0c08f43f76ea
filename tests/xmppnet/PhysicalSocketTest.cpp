#include "xmpp/net/PhysicalSocket.h"
#include "xmppnet/LoopbackClient.h"

#include <gtest/gtest.h>
#include <asio.hpp>

#include <thread>

namespace mavrel {
namespace {

// A raw peer that writes `bytes` to the first connection, then closes.
class Blaster {
public:
    explicit Blaster(std::string bytes) : bytes_(std::move(bytes)) {
        thread_ = std::thread([this] {
            asio::ip::tcp::socket s(io_);
            acceptor_.accept(s);
            asio::write(s, asio::buffer(bytes_));
            asio::error_code ignored;
            s.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        });
    }
    ~Blaster() { thread_.join(); }
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    std::string bytes_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread thread_;
};

TEST(PhysicalSocketTest, ReceivesMoreThanTheStoreHoldsIntactThenEndOfStream) {
    std::string payload(150'000, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7);
    Blaster peer(payload);
    LoopbackClient lc;  // for its network thread
    std::mutex lock;
    std::string got;
    int closeCode = -1;
    std::unique_ptr<PhysicalSocket> socket;
    lc.OnNet([&] {
        socket = std::make_unique<PhysicalSocket>(nullptr, AddressFamily::InterNetwork);
        ASSERT_TRUE(
            socket->Create(AddressFamily::InterNetwork, SocketType::Stream, ProtocolType::Tcp));
        socket->ReadEvent.Add([&](AsyncSocket* s, const EventArgs&) {
            std::uint8_t buf[4096];
            // Read only a little per event so the store fills up meanwhile.
            const int n = s->Recv(buf, sizeof(buf));
            std::lock_guard g(lock);
            got.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
        });
        socket->CloseEvent.Add([&](AsyncSocket*, const TypedEventArgs<int>& e) {
            std::lock_guard g(lock);
            closeCode = e.data;
        });
        auto addr = TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", peer.Port());
        socket->Connect(*addr);
    });
    // Reads of 4,096 per event leave bytes behind; drain them from here on the
    // network thread until the peer's end is reported.
    ASSERT_TRUE(lc.WaitUntil([&] {
        lc.OnNet([&] {
            std::uint8_t buf[4096];
            int n;
            while ((n = socket->Recv(buf, sizeof(buf))) > 0) {
                std::lock_guard g(lock);
                got.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
            }
        });
        std::lock_guard g(lock);
        return closeCode != -1 && got.size() == payload.size();
    }));
    EXPECT_TRUE(got == payload);
    EXPECT_EQ(closeCode, 0);  // the peer's orderly close
    lc.OnNet([&] {
        EXPECT_EQ(socket->Send(reinterpret_cast<const std::uint8_t*>("x"), 1), 0);
        socket.reset();
    });
}

TEST(PhysicalSocketTest, RecvLeavesTheCallersBytesAndSendBeforeConnectTakesNothing) {
    LoopbackClient lc;
    lc.OnNet([&] {
        PhysicalSocket s(nullptr, AddressFamily::InterNetwork);
        ASSERT_TRUE(s.Create(AddressFamily::InterNetwork, SocketType::Stream, ProtocolType::Tcp));
        std::uint8_t buf[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(s.Recv(buf, sizeof(buf)), 0);
        EXPECT_EQ(buf[7], 8);  // no zero-fill: the reader gets what was read, nothing more
        EXPECT_EQ(s.Send(buf, sizeof(buf)), 0);
    });
}

TEST(PhysicalSocketTest, ASocketNeedsAThreadWithASocketServer) {
    // A thread without a loop (this one) has no reactor to run a socket on.
    PhysicalSocket s(nullptr, AddressFamily::InterNetwork);
    EXPECT_FALSE(s.Create(AddressFamily::InterNetwork, SocketType::Stream, ProtocolType::Tcp));
}

}  // namespace
}  // namespace mavrel

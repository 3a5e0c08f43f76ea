#include "transports/NetThread.h"
#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/net/TalkPhysicalSocket.h"
#include "xmpp/transports/AsyncTCPSocket.h"
#include "xmpp/transports/AsyncUDPSocket.h"
#include "xmpp/transports/SocketErrors.h"
#include "xmpp/transports/StreamSocket.h"

#include <gtest/gtest.h>

#include <mutex>

namespace mavrel {
namespace {

using transports_test::NetThread;

TalkSocketAddress Loopback(std::uint16_t port = 0) {
    return *TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", port);
}

std::vector<std::uint8_t> Pattern(std::size_t n, int seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::uint8_t>(i * 31 + static_cast<std::size_t>(seed));
    return v;
}

TEST(UdpSocketTest, BindsWhereAskedAndDeliversExactDatagramsInOrder) {
    NetThread t;
    PhysicalSocketServer server;
    std::unique_ptr<AsyncSocket> a, b;
    int reads = 0;
    t.Run([&] {
        a = server.CreateAsyncSocket(SocketType::Dgram);
        b = server.CreateAsyncSocket(SocketType::Dgram);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->Bind(Loopback()), 0);
        ASSERT_EQ(b->Bind(Loopback()), 0);
        b->ReadEvent.Add([&](AsyncSocket*, const EventArgs&) { ++reads; });
    });
    TalkSocketAddress aAddr, bAddr;
    t.Run([&] {
        aAddr = a->GetLocalAddress();
        bAddr = b->GetLocalAddress();
    });
    EXPECT_EQ(aAddr.IPAsString(), "127.0.0.1");
    EXPECT_NE(aAddr.port(), 0);
    EXPECT_NE(aAddr.port(), bAddr.port());

    // Three datagrams of which only the first cb bytes count; the caller's
    // buffer stays as it was.
    std::vector<std::uint8_t> buffer = Pattern(5000, 1);
    const auto before = buffer;
    t.Run([&] {
        EXPECT_EQ(a->SendTo(buffer.data(), 3, bAddr), 3);
        EXPECT_EQ(a->SendTo(buffer.data() + 3, 4500, bAddr), 4500);
        EXPECT_EQ(a->SendTo(buffer.data(), 1, bAddr), 1);
    });
    ASSERT_TRUE(t.WaitUntil([&] {
        return static_cast<TalkPhysicalSocket*>(b.get())->QueuedDatagrams() == 3 && reads == 3;
    }));
    EXPECT_EQ(buffer, before);
    t.Run([&] {
        std::vector<std::uint8_t> got(65536);
        TalkSocketAddress from;
        ASSERT_EQ(b->RecvFrom(got.data(), 65536, from), 3);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 3, buffer.begin()));
        EXPECT_TRUE(from.Equals(aAddr));
        ASSERT_EQ(b->RecvFrom(got.data(), 65536, from), 4500);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4500, buffer.begin() + 3));
        ASSERT_EQ(b->RecvFrom(got.data(), 65536, from), 1);
        EXPECT_EQ(b->RecvFrom(got.data(), 65536, from), 0);
        EXPECT_TRUE(a->GetRemoteAddress().Equals(bAddr));
        a.reset();
        b.reset();
    });
}

TEST(UdpSocketTest, AnUnboundSocketGetsAKernelPortOnItsFirstSendAndThenReceives) {
    NetThread t;
    PhysicalSocketServer server;
    std::unique_ptr<AsyncUDPSocket> bound, unbound;
    std::mutex m;
    std::vector<std::string> got;
    t.Run([&] {
        bound = AsyncUDPSocket::Create(server, Loopback());
        unbound = std::make_unique<AsyncUDPSocket>(server.CreateAsyncSocket(SocketType::Dgram));
        unbound->ReadPacket.Add([&](AsyncPacketSocket*, const ReadPacketEventArgs& e) {
            std::lock_guard g(m);
            got.emplace_back(reinterpret_cast<const char*>(e.data), e.length);
        });
        bound->ReadPacket.Add([&](AsyncPacketSocket* s, const ReadPacketEventArgs& e) {
            s->SendTo(e.data, e.length, e.remote);  // echo
        });
        const std::uint8_t ping[] = {'p', 'i', 'n', 'g'};
        EXPECT_EQ(unbound->SendTo(ping, 4, bound->GetLocalAddress()), 4);
        EXPECT_EQ(unbound->SendTo(ping, 2, bound->GetLocalAddress()), 2);
    });
    ASSERT_TRUE(t.WaitUntil([&] {
        std::lock_guard g(m);
        return got.size() == 2;
    }));
    EXPECT_EQ(got, (std::vector<std::string>{"ping", "pi"}));
    t.Run([&] {
        EXPECT_NE(unbound->GetLocalAddress().port(), 0);
        bound.reset();
        unbound.reset();
    });
}

TEST(SocketPoolsTest, KeepTenRecordsAndMakeNewOnesWhenEmpty) {
    RecvSocketEventArgsPool recv;
    auto fresh = recv.Pop();
    EXPECT_EQ(fresh->buffer.size(), RecvSocketEventArgsPool::MAX_BUFFER_SIZE);
    fresh->buffer[0] = 9;
    fresh->error = 5;
    recv.Push(std::move(fresh));
    auto again = recv.Pop();
    EXPECT_EQ(again->buffer[0], 0);
    EXPECT_EQ(again->error, 0);
    for (int i = 0; i < 11; ++i)
        recv.Push(std::make_unique<SocketOperation>());
    EXPECT_EQ(recv.Count(), 10u);
    UDPSocketReadEventArgsPool reads;
    for (int i = 0; i < 11; ++i) {
        auto r = std::make_unique<UdpSocketReadEvent>(std::vector<std::uint8_t>{1, 2}, 1, 9, "h");
        reads.Push(std::move(r));
    }
    EXPECT_EQ(reads.Count(), 10u);
    auto r = reads.Pop();
    EXPECT_TRUE(r->Data().empty());
    EXPECT_EQ(r->Port(), 0);
    EXPECT_EQ(r->Host(), "");
    EXPECT_EQ(TalkSocket::SendPool().Limit(), 10u);
}

// A listening packet socket and a client connected to it through real
// loopback TCP, with what each side received.
struct TcpPair {
    NetThread t;
    std::unique_ptr<AsyncTCPSocket> listener, client;
    std::shared_ptr<AsyncPacketSocket> accepted;
    std::mutex m;
    std::vector<std::vector<std::uint8_t>> atServer;
    bool connected = false;

    TcpPair() {
        t.Run([&] {
            auto ls = std::make_unique<StreamSocket>();
            ASSERT_TRUE(ls->Create(AddressFamily::InterNetwork));
            ASSERT_EQ(ls->Bind(Loopback()), 0);
            ASSERT_EQ(ls->Listen(5), 0);
            listener = std::make_unique<AsyncTCPSocket>(std::move(ls), true);
            EXPECT_EQ(listener->GetState(), AsyncPacketSocket::STATE_BOUND);
            listener->NewConnection.Add(
                [&](AsyncPacketSocket*, std::shared_ptr<AsyncPacketSocket> s) {
                    accepted = s;
                    s->ReadPacket.Add([&](AsyncPacketSocket*, const ReadPacketEventArgs& e) {
                        std::lock_guard g(m);
                        atServer.emplace_back(e.data, e.data + e.length);
                    });
                });
            auto cs = std::make_unique<StreamSocket>();
            ASSERT_TRUE(cs->Create(AddressFamily::InterNetwork));
            client = AsyncTCPSocket::Create(std::move(cs), Loopback(), listener->GetLocalAddress());
            ASSERT_TRUE(client);
            client->Connect.Add([&](AsyncPacketSocket*) { connected = true; });
        });
        EXPECT_TRUE(t.WaitUntil([&] { return connected && accepted != nullptr; }));
    }
    ~TcpPair() {
        t.Run([&] {
            client.reset();
            accepted.reset();
            listener.reset();
        });
    }
    std::size_t Received() {
        std::lock_guard g(m);
        return atServer.size();
    }
};

TEST(AsyncTCPSocketTest, PacketsCrossWithTheirFramingWhole) {
    TcpPair p;
    const std::vector<std::vector<std::uint8_t>> packets = {
        Pattern(300, 1), {}, Pattern(1, 2), Pattern(AsyncTCPSocket::MAX_PACKET_SIZE, 3)};
    std::size_t sent = 0;
    // One packet at a time: a second one offered while the first is still
    // going out is refused (would block), never dropped.
    ASSERT_TRUE(p.t.WaitUntil([&] {
        while (sent < packets.size()) {
            const auto& pk = packets[sent];
            const int n = p.client->Send(pk.data(), static_cast<std::uint32_t>(pk.size()));
            if (n < 0) {
                EXPECT_EQ(p.client->GetError(), socket_errors::kWouldBlock);
                return false;
            }
            EXPECT_EQ(n, static_cast<int>(pk.size()));
            ++sent;
        }
        return p.Received() == packets.size();
    }));
    std::lock_guard g(p.m);
    EXPECT_EQ(p.atServer, packets);
}

TEST(AsyncTCPSocketTest, RefusesOversizeAndForeignDestinations) {
    TcpPair p;
    p.t.Run([&] {
        const auto big = Pattern(AsyncTCPSocket::MAX_PACKET_SIZE + 1, 0);
        EXPECT_EQ(p.client->Send(big.data(), static_cast<std::uint32_t>(big.size())), -1);
        EXPECT_EQ(p.client->GetError(), socket_errors::kMessageTooLong);
        const std::uint8_t x[] = {7};
        EXPECT_EQ(p.client->SendTo(x, 1, Loopback(1)), -1);
        EXPECT_EQ(p.client->GetError(), socket_errors::kNotConnected);
        // Equal in value, another object: accepted.
        const TalkSocketAddress same = Loopback(p.client->GetRemoteAddress().port());
        EXPECT_EQ(p.client->SendTo(x, 1, same), 1);
        EXPECT_EQ(p.client->GetState(), AsyncPacketSocket::STATE_CONNECTED);
    });
    ASSERT_TRUE(p.t.WaitUntil([&] { return p.Received() == 1; }));
}

}  // namespace
}  // namespace mavrel

#include "transports/NetThread.h"
#include "xmpp/transports/AsyncSSLSocket.h"
#include "xmpp/transports/StreamSocket.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using transports_test::NetThread;

TalkSocketAddress Loopback(std::uint16_t port = 0) {
    return *TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", port);
}

std::string ReadAll(AsyncSocket* s) {
    std::string out;
    std::uint8_t buf[512];
    int n;
    while ((n = s->Recv(buf, sizeof(buf))) > 0)
        out.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
    return out;
}

// A listening socket whose accepted connection gets a handshake server.
struct HandshakePeer {
    NetThread& t;
    std::unique_ptr<StreamSocket> listener;
    std::unique_ptr<AsyncSocket> server;
    std::string atServer;

    explicit HandshakePeer(NetThread& thread) : t(thread) {
        t.Run([&] {
            listener = std::make_unique<StreamSocket>();
            ASSERT_TRUE(listener->Create(AddressFamily::InterNetwork));
            ASSERT_EQ(listener->Bind(Loopback()), 0);
            ASSERT_EQ(listener->Listen(1), 0);
            listener->ReadEvent.Add([&](AsyncSocket* l, const EventArgs&) {
                TalkSocketAddress from;
                std::unique_ptr<AsyncSocket> raw(l->Accept(from));
                if (!raw)
                    return;
                server = std::make_unique<AsyncSSLServerSocket>(std::move(raw));
                server->ReadEvent.Add(
                    [&](AsyncSocket* s, const EventArgs&) { atServer += ReadAll(s); });
            });
        });
    }
    ~HandshakePeer() {
        t.Run([&] {
            server.reset();
            listener.reset();
        });
    }
};

TEST(HandshakeSocketTest, ExchangesTheFixedRecordsThenCarriesTheStream) {
    NetThread t;
    HandshakePeer peer(t);
    std::unique_ptr<AsyncSSLSocket> client;
    bool connected = false;
    t.Run([&] {
        auto raw = std::make_unique<StreamSocket>();
        ASSERT_TRUE(raw->Create(AddressFamily::InterNetwork));
        client = std::make_unique<AsyncSSLSocket>(std::move(raw));
        client->ConnectEvent.Add([&](AsyncSocket* s, const EventArgs&) {
            connected = true;
            s->Send(reinterpret_cast<const std::uint8_t*>("payload"), 7);
        });
        ASSERT_EQ(client->Connect(peer.listener->GetLocalAddress()), 0);
        // Writes wait for the handshake.
        EXPECT_EQ(client->Send(reinterpret_cast<const std::uint8_t*>("early"), 5), -1);
    });
    ASSERT_TRUE(t.WaitUntil([&] { return connected && peer.atServer == "payload"; }));
    t.Run([&] { client.reset(); });
}

TEST(HandshakeSocketTest, AWrongRecordClosesWithErrorZero) {
    NetThread t;
    HandshakePeer peer(t);
    std::unique_ptr<StreamSocket> raw;
    int closed = -1;
    t.Run([&] {
        raw = std::make_unique<StreamSocket>();
        ASSERT_TRUE(raw->Create(AddressFamily::InterNetwork));
        raw->ConnectEvent.Add([&](AsyncSocket* s, const EventArgs&) {
            const std::string junk(72, 'x');
            s->Send(reinterpret_cast<const std::uint8_t*>(junk.data()), 72);
        });
        raw->CloseEvent.Add([&](AsyncSocket*, const TypedEventArgs<int>& e) { closed = e.data; });
        raw->Connect(peer.listener->GetLocalAddress());
    });
    // The server end closes; the raw client sees the end of the stream.
    ASSERT_TRUE(t.WaitUntil([&] { return closed != -1; }));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(peer.atServer, "");
    t.Run([&] { raw.reset(); });
}

}  // namespace
}  // namespace mavrel

#include "testkit/TempDir.h"
#include "transports/EchoServer.h"
#include "transports/NetThread.h"
#include "transports/PeerProcess.h"
#include "xmpp/transports/AsyncHttpsProxySocket.h"
#include "xmpp/transports/AsyncSocksProxySocket.h"
#include "xmpp/transports/AsyncTCPSocket.h"
#include "xmpp/transports/BasicPacketSocketFactory.h"

#include <gtest/gtest.h>
#include <asio.hpp>

#include <array>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

namespace mavrel {
namespace {

using namespace transports_test;

TalkSocketAddress Loopback(std::uint16_t port) {
    return *TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", port);
}

// A client packet socket through a proxy to the echo server, with what it saw.
struct ProxiedClient {
    NetThread t;
    BasicPacketSocketFactory factory;
    std::unique_ptr<AsyncPacketSocket> socket;
    std::mutex m;
    bool connected = false;
    int closed = -1;
    std::vector<int> closes;  // every close told, in order
    std::vector<std::string> echoed;

    ProxiedClient(ProxyInfo proxy, std::uint16_t echoPort) {
        t.Run([&] {
            socket = factory.CreateClientTcpSocket(Loopback(0), Loopback(echoPort), proxy,
                                                   "mavrel-test", false);
            ASSERT_TRUE(socket) << factory.LastError();
            socket->Connect.Add([&](AsyncPacketSocket* s) {
                connected = true;
                const std::string hello = "through the proxy";
                s->Send(reinterpret_cast<const std::uint8_t*>(hello.data()),
                        static_cast<std::uint32_t>(hello.size()));
            });
            socket->CloseEvent.Add([&](AsyncPacketSocket*, int err) {
                closed = err;
                closes.push_back(err);
            });
            socket->ReadPacket.Add([&](AsyncPacketSocket*, const ReadPacketEventArgs& e) {
                std::lock_guard g(m);
                echoed.emplace_back(reinterpret_cast<const char*>(e.data), e.length);
            });
        });
    }
    ~ProxiedClient() {
        t.Run([&] { socket.reset(); });
    }
    bool Echoed() {
        return t.WaitUntil([&] {
            std::lock_guard g(m);
            return echoed.size() == 1;
        });
    }
    bool Closed() {
        return t.WaitUntil([&] { return closed != -1; });
    }
};

struct Tinyproxy {
    std::string Log() {
        std::ifstream in(dir / "tinyproxy.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    testkit::TempDir dir;
    PeerProcess process;
    std::uint16_t port = FreePort();
    std::string error;

    explicit Tinyproxy(const std::string& basicAuth) {
        std::ofstream(dir / "tinyproxy.conf")
            << "Port " << port
            << "\nListen 127.0.0.1\nTimeout 10\n"
               "MaxClients 10\nAllow 127.0.0.1\nLogLevel Info\n"
            << (basicAuth.empty() ? "" : "BasicAuth " + basicAuth + "\n");
        error = process.Start({"tinyproxy", "-d", "-c", (dir / "tinyproxy.conf").string()}, port,
                              dir / "tinyproxy.log");
    }
};

struct Microsocks {
    testkit::TempDir dir;
    PeerProcess process;
    std::uint16_t port = FreePort();
    std::string error;

    Microsocks(const std::string& user, const std::string& pass) {
        std::vector<std::string> argv = {"microsocks", "-i", "127.0.0.1", "-p",
                                         std::to_string(port)};
        if (!user.empty())
            argv.insert(argv.end(), {"-u", user, "-P", pass});
        error = process.Start(argv, port, dir / "microsocks.log");
    }
};

TEST(HttpsProxySocketTest, TunnelsToTheEchoServerWithAndWithoutBasicAuth) {
    EchoServer echo;
    struct Case {
        const char* name;
        std::string auth, user, pass;
    };
    for (const Case& c : {Case{"open proxy", "", "", ""},
                          Case{"basic auth", "mavrel s3cret", "mavrel", "s3cret"}}) {
        SCOPED_TRACE(c.name);
        Tinyproxy proxy(c.auth);
        ASSERT_EQ(proxy.error, "");
        ProxiedClient client({PROXY_HTTPS, Loopback(proxy.port), c.user, c.pass}, echo.Port());
        ASSERT_TRUE(client.Echoed()) << proxy.Log();
        EXPECT_TRUE(client.connected);
        EXPECT_EQ(client.echoed[0], "through the proxy");
    }
}

TEST(HttpsProxySocketTest, AWrongPasswordEndsInTheProxyAuthenticationPath) {
    EchoServer echo;
    Tinyproxy proxy("mavrel s3cret");
    ASSERT_EQ(proxy.error, "");
    ProxiedClient client({PROXY_HTTPS, Loopback(proxy.port), "mavrel", "wrong"}, echo.Port());
    ASSERT_TRUE(client.Closed());
    EXPECT_EQ(client.closed, 0);
    EXPECT_FALSE(client.connected);
    client.t.Run([&] {
        auto* tcp = static_cast<AsyncTCPSocket*>(client.socket.get());
        auto* http = static_cast<AsyncHttpsProxySocket*>(tcp->wrapped());
        // tinyproxy refuses a CONNECT with 401 where the standard says 407.
        EXPECT_TRUE(http->status_code() == 407 || http->status_code() == 401)
            << http->status_code();
        EXPECT_EQ(http->proxy_state(), AsyncHttpsProxySocket::PS_ERROR);
    });
}

TEST(SocksProxySocketTest, TunnelsWithAndWithoutUserAndPassword) {
    EchoServer echo;
    struct Case {
        const char* name;
        std::string user, pass;
    };
    for (const Case& c :
         {Case{"no authentication", "", ""}, Case{"user and password", "mavrel", "s3cret"}}) {
        SCOPED_TRACE(c.name);
        Microsocks proxy(c.user, c.pass);
        ASSERT_EQ(proxy.error, "");
        ProxiedClient client({PROXY_SOCKS5, Loopback(proxy.port), c.user, c.pass}, echo.Port());
        ASSERT_TRUE(client.Echoed());
        EXPECT_EQ(client.echoed[0], "through the proxy");
    }
}

TEST(SocksProxySocketTest, RefusedCredentialsCloseWithConnectionRefused) {
    EchoServer echo;
    Microsocks proxy("mavrel", "s3cret");
    ASSERT_EQ(proxy.error, "");
    for (const std::string user : {"", "mavrel"}) {
        SCOPED_TRACE(user.empty() ? "no credentials offered" : "wrong password");
        ProxiedClient client(
            {PROXY_SOCKS5, Loopback(proxy.port), user, user.empty() ? "" : "wrong"}, echo.Port());
        ASSERT_TRUE(client.Closed());
        EXPECT_EQ(client.closed, AsyncSocksProxySocket::kProxyRefused);
        EXPECT_FALSE(client.connected);
    }
}

// A proxy that refuses and closes in one breath, while the client's thread
// is busy: when it next looks, the refusal's bytes and the peer's end are
// both in, and the wrapped socket's close (with 0) used to be told after the
// refusal's own.
TEST(SocksProxySocketTest, ARefusalThatArrivesWithThePeersCloseIsToldOnce) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::promise<void> helloRead;
    std::promise<void> clientBusy;
    std::promise<void> refused;
    std::thread peer([&] {
        asio::ip::tcp::socket s(io);
        acceptor.accept(s);
        std::array<char, 3> hello{};
        asio::error_code ec;
        asio::read(s, asio::buffer(hello), ec);
        helloRead.set_value();
        clientBusy.get_future().wait();
        asio::write(s, asio::buffer(std::string("\x05\xFF", 2)), ec);
        s.close(ec);
        refused.set_value();
    });
    ProxiedClient client({PROXY_SOCKS5, Loopback(acceptor.local_endpoint().port()), "", ""}, 9);
    ASSERT_EQ(helloRead.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Posted, not sent: the thread runs its socket turn right after it.
    auto refusedDone = refused.get_future();
    FunctionHandler busy([&] {
        clientBusy.set_value();
        refusedDone.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    });
    client.t.net.Post(&busy);
    ASSERT_TRUE(client.Closed());
    // Whatever was queued behind the refusal has been told by now.
    client.t.WaitUntil([] { return false; }, std::chrono::milliseconds(200));
    client.t.Run(
        [&] { EXPECT_EQ(client.closes, std::vector<int>{AsyncSocksProxySocket::kProxyRefused}); });
    peer.join();
}

TEST(PacketSocketFactoryTest, RefusesTheSslFlagWithAClearError) {
    NetThread t;
    t.Run([&] {
        BasicPacketSocketFactory factory;
        EXPECT_EQ(factory.CreateClientTcpSocket(Loopback(0), Loopback(1), {}, "", true), nullptr);
        EXPECT_EQ(factory.LastError(), BasicPacketSocketFactory::kSslRefused);
        EXPECT_EQ(factory.CreateServerTcpSocket(Loopback(0), 0, 0, true), nullptr);
        EXPECT_EQ(factory.LastError(), BasicPacketSocketFactory::kSslRefused);
    });
}

TEST(PacketSocketFactoryTest, AFactoryForAThreadMakesSocketsOnlyThere) {
    NetThread owner;
    BasicPacketSocketFactory factory(&owner.net);
    PacketSocketFactory& user = factory;
    EXPECT_EQ(user.CreateUdpSocket(Loopback(0), 0, 0), nullptr);
    EXPECT_NE(factory.LastError(), "");
    owner.Run([&] {
        auto udp = user.CreateUdpSocket(Loopback(0), 0, 0);
        ASSERT_TRUE(udp) << factory.LastError();
        EXPECT_EQ(factory.LastError(), "");
        EXPECT_NE(udp->GetLocalAddress().port(), 0);
    });
}

TEST(PacketSocketFactoryTest, BindsUdpAtTheFirstFreePortOfTheRange) {
    NetThread t;
    t.Run([&] {
        BasicPacketSocketFactory factory;
        const std::uint16_t base = FreePort();
        auto first =
            factory.CreateUdpSocket(Loopback(0), base, static_cast<std::uint16_t>(base + 2));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetLocalAddress().port(), base);
        auto second =
            factory.CreateUdpSocket(Loopback(0), base, static_cast<std::uint16_t>(base + 2));
        ASSERT_TRUE(second);
        EXPECT_EQ(second->GetLocalAddress().port(), base + 1);
        EXPECT_EQ(factory.CreateUdpSocket(Loopback(0), base, base), nullptr);
        auto server = factory.CreateServerTcpSocket(Loopback(0), 0, 0, false);
        ASSERT_TRUE(server);
        EXPECT_EQ(server->GetState(), AsyncPacketSocket::STATE_BOUND);
        EXPECT_NE(server->GetLocalAddress().port(), 0);
    });
}

}  // namespace
}  // namespace mavrel

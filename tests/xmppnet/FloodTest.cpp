#include "xmpp/XmppConstants.h"
#include "xmpp/client/ReadGate.h"
#include "xmpp/client/XmppTask.h"
#include "xmppnet/LoopbackClient.h"

#include <gtest/gtest.h>
#include <asio.hpp>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace mavrel {
namespace {

using namespace std::chrono_literals;

// A server that logs the client in and then writes numbered chat messages
// as fast as TCP takes them, far faster than the client parses them. Its
// send buffer is small, so TCP holding it back shows at once.
class FloodServer {
public:
    explicit FloodServer(int messages) : messages_(messages) {
        thread_ = std::thread([this] { Run(); });
    }
    ~FloodServer() {
        stop_ = true;
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        if (const int fd = peer_.load(); fd >= 0)
            ::shutdown(fd, SHUT_RDWR);  // ends a blocked read or write
        thread_.join();
    }
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    int Written() const { return written_.load(); }

private:
    void Run() {
        asio::ip::tcp::socket s(io_);
        asio::error_code ec;
        acceptor_.accept(s, ec);
        if (ec)
            return;
        peer_ = s.native_handle();
        s.set_option(asio::socket_base::send_buffer_size(16 * 1024), ec);
        std::string in(4096, '\0');
        s.read_some(asio::buffer(in), ec);  // the header and login element, in one write
        const std::string open =
            "<stream:stream from=\"chat.test\" id=\"s1\" version=\"1.0\" "
            "xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\">"
            "<success xmlns=\"" +
            std::string(XmppConstants::ns_sasl_) + "\"><jid>u1@chat.test/res</jid></success>";
        asio::write(s, asio::buffer(open), ec);
        const std::string padding(120, 'p');
        std::string batch;
        for (int n = 0; n < messages_ && !stop_ && !ec;) {
            batch.clear();
            const int first = n;
            for (; n < messages_ && n < first + 64; ++n) {
                batch += "<message from=\"game.chat.test\" type=\"chat\"><body>" +
                         std::to_string(n) + "</body><x>" + padding + "</x></message>";
            }
            asio::write(s, asio::buffer(batch), ec);
            if (!ec)
                written_ = n;
        }
        // Until the client goes.
        while (!ec && !stop_)
            s.read_some(asio::buffer(in), ec);
    }

    int messages_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::atomic<bool> stop_{false};
    std::atomic<int> written_{0};
    std::atomic<int> peer_{-1};
    std::thread thread_;
};

// Takes every message and records its number when stepped; while held it
// leaves them waiting in its queue, as a busy consumer would.
class CountingTask : public XmppTask {
public:
    explicit CountingTask(Task* parent) : XmppTask(parent, HL_TYPE) {}
    bool HandleStanza(const XmlElement& stanza) override {
        if (stanza.Name() != XmppConstants::QN_MESSAGE)
            return false;
        QueueStanza(stanza);
        return true;
    }
    std::atomic<bool> held{false};
    std::atomic<int> taken{0};
    std::atomic<bool> outOfOrder{false};

protected:
    int ProcessStart() override {
        if (held)
            return STATE_BLOCKED;
        auto next = NextStanza();
        if (!next)
            return STATE_BLOCKED;
        if (next->TextNamed(XmppConstants::QN_BODY) != std::to_string(taken.load()))
            outOfOrder = true;
        ++taken;
        return STATE_START;
    }
};

class FloodTest : public ::testing::Test {
protected:
    // With a gate, it closes as the stream opens (on the network thread, in
    // the read that opened it).
    void LogIn(std::uint16_t port, std::shared_ptr<ReadGate> gate = nullptr) {
        auto settings = LoopbackClient::Settings(port);
        settings.set_Gate(gate);
        lc.Login(settings, [this, gate](XmppClient* c) {
            if (gate) {
                c->StateChange.Add([gate](XmppClient*, const TypedEventArgs<XmppState>& e) {
                    if (e.data == XmppState::STATE_OPEN)
                        gate->Close();
                });
            }
            task = std::make_shared<CountingTask>(c);
            task->Start();
        });
        ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    }
    std::size_t Pending() {
        std::size_t n = 0;
        lc.OnNet([&] { n = lc.client()->PendingStanzas(); });
        return n;
    }
    std::size_t Peak() {
        std::size_t n = 0;
        lc.OnNet([&] { n = lc.client()->PendingStanzasPeak(); });
        return n;
    }

    // Before the client, so it outlives the network thread.
    std::unique_ptr<FunctionHandler> logout;
    LoopbackClient lc;
    std::shared_ptr<CountingTask> task;
    // At most one read chunk of the smallest messages beyond the cap.
    const std::size_t bound = XmppClient::kPendingStanzaCap + XmppClient::kReadChunk / 150 + 1;
};

TEST_F(FloodTest, AConsumerThatFallsBehindHoldsTheSenderBackAndLosesNothing) {
    constexpr int kMessages = 20'000;  // about 3.5 MB
    FloodServer server(kMessages);
    LogIn(server.Port());
    task->held = true;
    // Reading stops at the cap; the socket's store and TCP's buffers fill and
    // the server can write no more.
    ASSERT_TRUE(lc.WaitUntil([&] {
        bool paused = false;
        lc.OnNet([&] { paused = lc.client()->ReadingPaused(); });
        return paused;
    }));
    int written = server.Written();
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(20ms);
        if (server.Written() == written)
            break;
        written = server.Written();
    }
    EXPECT_EQ(server.Written(), written);
    EXPECT_LT(written, kMessages / 2);
    EXPECT_GE(Pending(), XmppClient::kPendingStanzaCap);
    EXPECT_LE(Pending(), bound);

    task->held = false;
    lc.OnNet([&] { task->Wake(); });
    ASSERT_TRUE(lc.WaitUntil([&] { return task->taken.load() == kMessages; }, 20s));
    EXPECT_FALSE(task->outOfOrder.load());
    EXPECT_LE(Peak(), bound);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(FloodTest, AClosedReadGateHoldsTheSenderBackUntilItOpensAndLosesNothing) {
    constexpr int kMessages = 20'000;
    FloodServer server(kMessages);
    auto gate = std::make_shared<ReadGate>();
    LogIn(server.Port(), gate);
    ASSERT_TRUE(lc.WaitUntil([&] {
        bool paused = false;
        lc.OnNet([&] { paused = lc.client()->ReadingPaused(); });
        return paused;
    }));
    // The consumer keeps up, yet nothing more is read: the server stalls.
    int taken = task->taken.load();
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(20ms);
        if (task->taken.load() == taken)
            break;
        taken = task->taken.load();
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(task->taken.load(), taken);
    EXPECT_LE(static_cast<std::size_t>(taken), bound);
    EXPECT_LT(server.Written(), kMessages / 2);

    // Opened from another thread, as the controller's queue does.
    std::thread([&] { gate->Open(); }).join();
    ASSERT_TRUE(lc.WaitUntil([&] { return task->taken.load() == kMessages; }, 20s));
    EXPECT_FALSE(task->outOfOrder.load());
}

TEST_F(FloodTest, ALogoutDuringAFloodTakesEffectAtOnceAndTheMessagesComeInOrder) {
    FloodServer server(1'000'000);  // more than the test will ever read
    LogIn(server.Port());
    ASSERT_TRUE(lc.WaitUntil([&] { return task->taken.load() > 2'000; }));
    // Asked from this thread while the network thread is busy reading.
    logout = std::make_unique<FunctionHandler>([&] { lc.pump()->DoDisconnect(); });
    lc.net.Post(logout.get());
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED, 1s));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    EXPECT_FALSE(task->outOfOrder.load());
    EXPECT_LE(Peak(), bound);
    EXPECT_LT(server.Written(), 1'000'000);
}

}  // namespace
}  // namespace mavrel

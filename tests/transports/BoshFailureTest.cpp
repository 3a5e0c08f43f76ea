#include "device/Clock.h"
#include "testkit/LoopbackHttpServer.h"
#include "transports/NetThread.h"
#include "transports/PeerProcess.h"
#include "transports/WatchedBosh.h"
#include "xmpp/transports/BoshSocket.h"
#include "xmpp/transports/HttpPostWorker.h"
#include "xmpp/transports/SocketErrors.h"

#include <gtest/gtest.h>
#include <asio.hpp>

#include <chrono>
#include <mutex>
#include <thread>

namespace mavrel {
namespace {

using namespace transports_test;

const std::string kNs = " xmlns='http://jabber.org/protocol/httpbind'";
const std::string kCreated = "<body sid='s1' wait='5' inactivity='60'" + kNs + "/>";

// A BOSH socket against a scripted HTTP server, on a network thread whose
// timers follow a manual clock.
struct ScriptedBosh : WatchedBosh {
    ScopedManualClock clock;
    testkit::LoopbackHttpServer http;
    NetThread t;

    void Start(const std::string& url) {
        t.Run([&] { Make(url, "u", "h"); });
    }
    ~ScriptedBosh() {
        t.Run([&] { socket.reset(); });
    }
    void Advance(std::int64_t ms) {
        clock.clock.Advance(ms);
        t.Run([] {});  // wakes the loop, which runs what fell due
    }
    bool ClosedWith(int error) {
        return t.WaitUntil([&] {
            return closed == 1 && socket->GetError() == error &&
                   socket->state() == XmppAsyncSocket::STATE_CLOSED;
        });
    }
};

TEST(BoshFailureTest, FailedSessionCreationsCloseWithConnectionReset) {
    struct Case {
        const char* name;
        std::function<void(testkit::LoopbackHttpServer&)> route;
    };
    const std::vector<Case> cases = {
        {"404 with a body", [](auto&) {}},
        {"empty answer", [](auto& h) { h.Serve("/bind", ""); }},
        {"no sid", [](auto& h) { h.Serve("/bind", "<body wait='5'" + kNs + "/>"); }},
        {"terminate with condition",
         [](auto& h) {
             h.Serve("/bind", "<body type='terminate' condition='host-unknown'" + kNs + "/>");
         }},
        {"not XML", [](auto& h) { h.Serve("/bind", "<body sid='s1'"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBosh b;
        c.route(b.http);
        b.Start(b.http.Url("/bind"));
        ASSERT_TRUE(b.ClosedWith(socket_errors::kConnectionReset));
        EXPECT_EQ(b.connected, 0);
    }
}

TEST(BoshFailureTest, ReadsALargeAnswerWhole) {
    ScriptedBosh b;
    const std::string payload = "<message><body>" + std::string(150'000, 'x') + "</body></message>";
    b.http.Serve("/bind", "<body sid='s1'" + kNs + ">" + payload + "</body>");
    b.Start(b.http.Url("/bind"));
    ASSERT_TRUE(b.t.WaitUntil([&] { return b.read.find("</message>") != std::string::npos; }));
    EXPECT_EQ(b.connected, 1);
    // Later polls may get the same answer again, so what was read is looked
    // at on the network thread that appends to it; the first copy is whole.
    b.t.Run(
        [&] { EXPECT_TRUE(b.read.substr(b.read.find("<message>"), payload.size()) == payload); });
}

// An answer past the size limit is not held: the request fails as a lost
// answer does, and is sent again later; nothing of it is read.
TEST(BoshFailureTest, AnAnswerPastTheSizeLimitFails) {
    ScriptedBosh b;
    b.http.Serve("/bind", "<body sid='s1'" + kNs + ">" +
                              std::string(HttpPostWorker::kMaxAnswerBytes, 'x') + "</body>");
    b.Start(b.http.Url("/bind"));
    ASSERT_TRUE(b.t.WaitUntil([&] { return b.socket->Connection(0).ReconnectsScheduled() == 1; }));
    EXPECT_EQ(b.connected, 0);
    EXPECT_TRUE(b.read.empty());
}

TEST(BoshFailureTest, ClosesAfterTheInactivityLimit) {
    ScriptedBosh b;
    b.http.Serve("/bind", kCreated);
    b.Start(b.http.Url("/bind"));
    // Only the session creation is answered. The polls go out from the
    // network thread once it has read that answer, so holding the thread
    // until the server has taken the creation makes every poll silent: an
    // answered poll read late would restart the limit after the clock moved.
    b.t.Run([&] {
        while (b.http.RequestsFor("/bind") < 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        b.http.Silent("/bind");
    });
    ASSERT_TRUE(b.t.WaitUntil([&] { return b.connected == 1; }));
    // The first poll waits at the server; nothing else is on its way back.
    ASSERT_TRUE(b.t.WaitUntil([&] { return b.http.RequestsFor("/bind") == 2; }));
    b.Advance(60'999);
    b.t.Run([&] { EXPECT_EQ(b.closed, 0); });
    b.Advance(1);
    ASSERT_TRUE(b.ClosedWith(socket_errors::kConnectionReset));
}

TEST(BoshFailureTest, TerminatingASessionSendsItsEndOnce) {
    ScriptedBosh b;
    b.http.Serve("/bind", kCreated);
    b.Start(b.http.Url("/bind"));
    ASSERT_TRUE(b.t.WaitUntil([&] { return b.connected == 1; }));
    b.t.Run([&] {
        ASSERT_EQ(b.socket->GetState(), SESSION_CREATED);
        const int rid = b.socket->GetRID();
        EXPECT_TRUE(b.socket->TerminateSession());
        EXPECT_EQ(b.socket->GetState(), TERMINATE_INIT);
        EXPECT_EQ(b.socket->GetRID(), rid + 1);
        // Already ending: nothing more goes out.
        EXPECT_FALSE(b.socket->TerminateSession());
        EXPECT_EQ(b.socket->GetRID(), rid + 1);
    });
}

TEST(BoshFailureTest, BacksOffOnConnectFailuresWithinBoundsThenGivesUp) {
    ScriptedBosh b;
    b.Start("http://127.0.0.1:" + std::to_string(FreePort()) + "/bind");
    const std::vector<int> delays = {2000, 4000, 8000, 16000, 16000};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(b.t.WaitUntil([&] {
            auto& c = b.socket->Connection(0);
            return c.ReconnectsScheduled() == static_cast<int>(i + 1) &&
                   c.LastReconnectDelayMs() == delays[i];
        }));
        b.Advance(delays[i]);
    }
    // The sixth send of the same body is not made: the session is given up.
    ASSERT_TRUE(b.ClosedWith(socket_errors::kConnectionReset));
    EXPECT_EQ(b.connected, 0);
}

TEST(BoshFailureTest, AnAnswerResetsTheBackOff) {
    ScriptedBosh b;
    b.http.Raw("/bind", "");  // closes without a word
    b.Start(b.http.Url("/bind"));
    auto delayIs = [&](int ms, int count) {
        return b.t.WaitUntil([&] {
            auto& c = b.socket->Connection(0);
            return c.LastReconnectDelayMs() == ms && c.ReconnectsScheduled() == count;
        });
    };
    ASSERT_TRUE(delayIs(2000, 1));
    b.Advance(2000);
    ASSERT_TRUE(delayIs(4000, 2));
    b.http.Serve("/bind", kCreated);
    b.Advance(4000);
    ASSERT_TRUE(b.t.WaitUntil([&] { return b.connected == 1; }));
    b.http.Raw("/bind", "");
    // The next failure waits 2 s again (on whichever connection polls).
    ASSERT_TRUE(b.t.WaitUntil([&] {
        for (std::size_t i = 0; i < 2; ++i) {
            auto& c = b.socket->Connection(i);
            if (c.ReconnectsScheduled() > (i == 0 ? 2 : 0) && c.LastReconnectDelayMs() == 2000)
                return true;
        }
        return false;
    }));
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

// Reads one HTTP request on 127.0.0.1 and keeps its body; never answers.
class CaptureServer {
public:
    CaptureServer() {
        thread_ = std::thread([this] {
            asio::ip::tcp::socket s(io_);
            asio::error_code ec;
            acceptor_.accept(s, ec);
            std::string in;
            char buf[4096];
            while (!ec) {
                in.append(buf, s.read_some(asio::buffer(buf), ec));
                const auto head = in.find("\r\n\r\n");
                const auto cl = in.find("Content-Length: ");
                if (head != std::string::npos && cl != std::string::npos &&
                    in.size() >= head + 4 + std::stoul(in.substr(cl + 16))) {
                    std::lock_guard g(m_);
                    body_ = in.substr(head + 4);
                    break;
                }
            }
            asio::error_code ignored;
            s.close(ignored);
        });
    }
    ~CaptureServer() {
        asio::error_code ignored;
        acceptor_.close(ignored);
        thread_.join();
    }
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/bind";
    }
    std::string Body() {
        std::lock_guard g(m_);
        return body_;
    }

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::mutex m_;
    std::string body_;
    std::thread thread_;
};

TEST(BoshRequestTest, TheCreationBodyCarriesRid101AndItsAttributesInOrder) {
    CaptureServer capture;
    NetThread t;
    std::unique_ptr<BoshSocket> socket;
    t.Run([&] {
        XmppClientSettings settings;
        settings.set_User("guest\"1");
        settings.set_Host("chat.example");
        settings.set_BoshUrl(capture.Url());
        socket = std::make_unique<BoshSocket>(settings);
        socket->Connect(TalkSocketAddress());
        EXPECT_EQ(socket->GetRID(), 101);
        EXPECT_EQ(socket->state(), XmppAsyncSocket::STATE_CONNECTING);
    });
    ASSERT_TRUE(t.WaitUntil([&] { return !capture.Body().empty(); }));
    EXPECT_EQ(capture.Body(),
              "<body content=\"text/xml; charset=utf-8\" from=\"guest&quot;1@chat.example\" "
              "hold=\"1\" rid=\"101\" to=\"chat.example\" xmpp:version=\"1.0\" wait=\"5\" "
              "ack=\"1\" xml:lang=\"en\" xmlns:xmpp=\"urn:xmpp:xbosh\" "
              "xmlns=\"http://jabber.org/protocol/httpbind\"/>");
    t.Run([&] {
        socket->Close();
        socket.reset();
    });
}

}  // namespace
}  // namespace mavrel

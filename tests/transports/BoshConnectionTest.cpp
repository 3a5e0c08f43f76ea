#include "device/Clock.h"
#include "testkit/LoopbackHttpServer.h"
#include "transports/NetThread.h"
#include "xmpp/transports/BoshSocket.h"
#include "xmpp/transports/ConnectSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace mavrel {
namespace {

using namespace transports_test;

const std::string kNs = " xmlns='http://jabber.org/protocol/httpbind'";

// One connection of the binding session against a scripted HTTP server, on
// a network thread whose timers follow a manual clock.
struct ScriptedConnection {
    ScopedManualClock clock;
    testkit::LoopbackHttpServer http;
    NetThread t;
    std::unique_ptr<ConnectSession> conn;
    std::string read;

    ScriptedConnection() {
        t.Run([&] {
            XmppClientSettings settings;
            settings.set_BoshUrl(http.Url("/bind"));
            conn = std::make_unique<ConnectSession>(settings, PUSH_STATE);
            conn->EventRead.Add([this](ConnectSession* c) {
                std::string text;
                if (c->ReadData(text))
                    read += text;
            });
        });
    }
    ~ScriptedConnection() {
        t.Run([&] { conn.reset(); });
    }
    void Advance(std::int64_t ms) {
        clock.clock.Advance(ms);
        t.Run([] {});
    }
    bool BackOffIs(int ms, int count) {
        return t.WaitUntil([&] {
            return conn->LastReconnectDelayMs() == ms && conn->ReconnectsScheduled() == count;
        });
    }
};

TEST(ConnectSessionTest, AConnectAttemptLengthensThePendingBackOffAndAConnectResendsAtOnce) {
    ScriptedConnection s;
    s.http.Raw("/bind", "");  // closes without a word: a network failure
    s.t.Run([&] {
        EXPECT_EQ(s.conn->GetDataToSend(), nullptr);
        s.conn->Send("<body rid='101'/>", 101, true);
        ASSERT_NE(s.conn->GetDataToSend(), nullptr);
        EXPECT_EQ(*s.conn->GetDataToSend(), "<body rid='101'/>");
        EXPECT_NE(s.conn->GetRequestSocket(), nullptr);
    });
    ASSERT_TRUE(s.BackOffIs(2000, 1));
    s.t.Run([&] { s.conn->TryConnect(); });
    ASSERT_TRUE(s.BackOffIs(4000, 2));
    // Only the new back-off is pending: the old 2 s one does not resend.
    s.Advance(2000);
    s.t.Run([&] { EXPECT_EQ(s.http.RequestsFor("/bind"), 1); });

    s.http.Serve("/bind", "<body" + kNs + "><message/></body>");
    s.t.Run([&] { s.conn->OnConnectEvent(); });
    ASSERT_TRUE(s.t.WaitUntil([&] { return s.read.find("<message/>") != std::string::npos; }));
    EXPECT_EQ(s.http.RequestsFor("/bind"), 2);
    // The answer ended the back-off: a connect attempt now schedules nothing.
    s.t.Run([&] {
        s.conn->SetResponseReceived();
        EXPECT_EQ(s.conn->GetDataToSend(), nullptr);
        s.conn->TryConnect();
        EXPECT_EQ(s.conn->ReconnectsScheduled(), 2);
    });
}

TEST(ConnectSessionTest, DestructorDropsTheWaitingBodiesAndTheTimers) {
    ScriptedConnection s;
    s.http.Silent("/bind");
    s.t.Run([&] { s.conn->Send("<body rid='101'/>", 101, true); });
    ASSERT_TRUE(s.t.WaitUntil([&] { return s.http.RequestsFor("/bind") == 1; }));
    s.t.Run([&] {
        s.conn->Destructor();
        EXPECT_EQ(s.conn->GetDataToSend(), nullptr);
    });
    // The wait timer (6 s) is gone with it: nothing is sent again.
    s.Advance(10'000);
    s.t.Run([&] { EXPECT_EQ(s.http.RequestsFor("/bind"), 1); });
}

TEST(BoshSocketTest, KeepsTheServerAddressAtTheBindingPort) {
    NetThread t;
    t.Run([&] {
        XmppClientSettings settings;
        settings.set_Host("127.0.0.1");
        settings.set_BoshUrl("http://127.0.0.1:1/bind");
        BoshSocket socket(settings);
        ASSERT_NE(socket.ServerAddress(), nullptr);
        EXPECT_EQ(socket.ServerAddress()->port(), BoshSocket::kBoshPort);
        EXPECT_EQ(socket.ServerAddress()->IPAsString(), "127.0.0.1");
        EXPECT_EQ(socket.GetConnectSession(static_cast<AsyncSocket*>(nullptr)), nullptr);
        EXPECT_EQ(socket.IncrementRID(), BoshConstants::START_RID + 1);
    });
}

}  // namespace
}  // namespace mavrel

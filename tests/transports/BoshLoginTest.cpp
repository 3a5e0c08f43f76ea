#include "devserver/BoshFront.h"
#include "devserver/DevServer.h"
#include "devserver/GuestSettings.h"
#include "transports/NetThread.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppPump.h"
#include "xmpp/client/XmppRequestTask.h"
#include "xmpp/transports/BoshSocket.h"

#include <gtest/gtest.h>

#include <mutex>

namespace mavrel {
namespace {

using transports_test::NetThread;

const std::string kProbeNs = "prux:iq:probe";

// The client's own login and a game request, carried by HTTP binding
// through the test server's BOSH front.
TEST(BoshLoginTest, CarriesTheLoginAndAGameRequestThroughTheFront) {
    DevServer server;
    const std::uint16_t port = server.Start();
    server.SetResponder(kProbeNs, [](const XmlElement& iq) {
        auto r = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
        r->AddAttr(XmppConstants::QN_TYPE, "result");
        r->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
        auto q = std::make_unique<XmlElement>(QName(kProbeNs, "query"), true);
        q->AddText("dealt");
        r->AddElement(std::move(q));
        return r;
    });
    BoshFront front(port);
    ASSERT_NE(front.Start(), 0);

    NetThread t;
    std::unique_ptr<XmppPump> pump;
    std::mutex m;
    std::vector<XmppState> states;
    std::string answer;
    t.Run([&] {
        XmppClientSettings settings = DevServerGuestSettings(port);
        settings.set_BoshUrl(front.Url());
        pump = std::make_unique<XmppPump>();
        pump->client()->StateChange.Add([&](XmppClient*, const TypedEventArgs<XmppState>& e) {
            std::lock_guard g(m);
            states.push_back(e.data);
        });
        pump->DoLogin(settings, std::make_unique<BoshSocket>(settings));
    });
    ASSERT_TRUE(t.WaitUntil([&] {
        std::lock_guard g(m);
        return !states.empty() && states.back() == XmppState::STATE_OPEN;
    }));
    // The server saw the client's own login element, sent as body content.
    ASSERT_NE(server.LoginElement(), nullptr);
    EXPECT_EQ(front.Sessions(), 1);

    t.Run([&] {
        auto task = std::make_shared<XmppRequestTask>(pump->client(), "ProbeTask");
        task->Request("get", Jid("game.127.0.0.1"),
                      std::make_unique<XmlElement>(QName(kProbeNs, "query"), true));
        task->Succeeded.Add([&](XmppRequestTask*, const auto& e) {
            std::lock_guard g(m);
            answer = e.data->FirstElement() ? e.data->FirstElement()->BodyText() : "?";
        });
        task->Failed.Add([&](XmppRequestTask*, const TypedEventArgs<std::string>& e) {
            std::lock_guard g(m);
            answer = "failed: " + e.data;
        });
        task->Start();
    });
    ASSERT_TRUE(t.WaitUntil([&] {
        std::lock_guard g(m);
        return !answer.empty();
    }));
    EXPECT_EQ(answer, "dealt");

    // Logging out terminates the binding session and closes the stream.
    t.Run([&] { pump->DoDisconnect(); });
    ASSERT_TRUE(t.WaitUntil([&] {
        std::lock_guard g(m);
        return states.back() == XmppState::STATE_CLOSED;
    }));
    EXPECT_TRUE(server.WaitUntil([&] { return server.PeerClosed(0); }, std::chrono::seconds(3)));
    t.Run([&] { pump.reset(); });
}

}  // namespace
}  // namespace mavrel

#include "device/Clock.h"
#include "devserver/DevServer.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppRequestTask.h"
#include "xmppnet/LoopbackClient.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kProbeNs = "prux:iq:probe";

std::unique_ptr<XmlElement> Reply(const XmlElement& iq, const std::string& type,
                                  const std::string& from) {
    auto r = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    r->AddAttr(XmppConstants::QN_TYPE, type);
    r->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
    if (!from.empty())
        r->AddAttr(XmppConstants::QN_FROM, from);
    if (type == "error") {
        auto e = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
        auto t = std::make_unique<XmlElement>(QName(XmppConstants::ns_stanza_, "text"), true);
        t->AddText("table is full");
        e->AddElement(std::move(t));
        r->AddElement(std::move(e));
    }
    return r;
}

// A push listener of the usual pattern: takes sets carrying its query from a
// trusted sender and acknowledges each.
class ProbeListenerTask : public XmppTask {
public:
    explicit ProbeListenerTask(Task* parent) : XmppTask(parent, HL_TYPE) {}
    bool HandleStanza(const XmlElement& stanza) override {
        if (!MatchRequestIq(stanza, "set", QName(kProbeNs, "query")))
            return false;
        QueueStanza(stanza);
        return true;
    }

protected:
    int ProcessStart() override {
        auto next = NextStanza();
        if (!next)
            return STATE_BLOCKED;
        auto ack = MakeIqResult(*next);
        SendStanza(*ack);
        return STATE_START;
    }
};

class XmppTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        lc.Login(LoopbackClient::Settings(server.Start()));
        ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    }

    struct Outcome {
        std::mutex lock;
        std::string failed;
        std::shared_ptr<const XmlElement> result;
        int events = 0;
    };

    // Starts a request on the network thread; its outcome lands in `out`.
    void StartRequest(Outcome& out, const Jid& to = Jid("game.chat.test")) {
        lc.OnNet([&] {
            auto task = std::make_shared<XmppRequestTask>(lc.client(), "ProbeTask");
            auto query = std::make_unique<XmlElement>(QName(kProbeNs, "query"), true);
            task->Request("get", to, std::move(query));
            task->Succeeded.Add([&out](XmppRequestTask*, const auto& e) {
                std::lock_guard g(out.lock);
                out.result = e.data;
                ++out.events;
            });
            task->Failed.Add([&out](XmppRequestTask*, const TypedEventArgs<std::string>& e) {
                std::lock_guard g(out.lock);
                out.failed = e.data;
                ++out.events;
            });
            task->Start();
        });
    }
    bool WaitEvent(Outcome& out) {
        return lc.WaitUntil([&] {
            std::lock_guard g(out.lock);
            return out.events > 0;
        });
    }

    ScopedManualClock clock;
    DevServer server;
    LoopbackClient lc;
};

TEST_F(XmppTaskTest, RequestGetsItsReplyAndCarriesOnePvgStamp) {
    server.SetResponder(kProbeNs,
                        [](const XmlElement& iq) { return Reply(iq, "result", "game.chat.test"); });
    Outcome out;
    StartRequest(out);
    ASSERT_TRUE(WaitEvent(out));
    EXPECT_TRUE(out.failed.empty());
    ASSERT_NE(out.result, nullptr);
    const auto sent = server.Stanzas();
    ASSERT_EQ(sent.size(), 1u);
    const XmlElement* query = sent[0]->FirstElement();
    ASSERT_NE(query, nullptr);
    const XmlElement* pvg = query->FirstNamed(QName(kProbeNs, "pvg"));
    ASSERT_NE(pvg, nullptr);
    EXPECT_EQ(pvg->BodyText(), "android-1.2.3-zolvi");
    EXPECT_EQ(query->NextNamed(QName(kProbeNs, "pvg")), nullptr);
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TO), "game.chat.test");
}

TEST_F(XmppTaskTest, ErrorReplyRaisesTheErrorEventWithTheServersText) {
    server.SetResponder(kProbeNs, [](const XmlElement& iq) { return Reply(iq, "error", ""); });
    Outcome out;
    StartRequest(out);
    ASSERT_TRUE(WaitEvent(out));
    EXPECT_EQ(out.failed, "table is full");
}

TEST_F(XmppTaskTest, ReplyFromAnUntrustedSenderIsDroppedAndTheRequestTimesOut) {
    server.SetResponder(kProbeNs, [](const XmlElement& iq) {
        return Reply(iq, "result", "mallory@elsewhere.test/x");
    });
    Outcome out;
    StartRequest(out);
    // The forged reply arrives (and is refused) before the clock moves.
    ASSERT_TRUE(server.WaitForStanzas(1));
    lc.OnNet([] {});  // the reply's bytes, if here, are handled by now
    {
        std::lock_guard g(out.lock);
        EXPECT_EQ(out.events, 0);
    }
    clock.clock.Advance(29'000);
    lc.OnNet([&] { lc.pump()->PollTasks(); });
    lc.OnNet([] {});
    {
        std::lock_guard g(out.lock);
        EXPECT_EQ(out.events, 0);
    }
    clock.clock.Advance(2'000);
    lc.OnNet([&] { lc.pump()->PollTasks(); });
    ASSERT_TRUE(WaitEvent(out));
    EXPECT_EQ(out.failed, "timeout");
    EXPECT_EQ(out.result, nullptr);
}

TEST_F(XmppTaskTest, RequestOnAClosedConnectionFailsAtOnce) {
    lc.OnNet([&] { lc.client()->Disconnect(); });
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_CLOSED));
    Outcome out;
    StartRequest(out);
    ASSERT_TRUE(WaitEvent(out));
    EXPECT_EQ(out.failed, "not sent");
}

TEST_F(XmppTaskTest, PendingRequestFailsWhenTheConnectionEnds) {
    server.SetResponder(kProbeNs, [](const XmlElement&) { return nullptr; });
    Outcome out;
    StartRequest(out);
    ASSERT_TRUE(server.WaitForStanzas(1));
    server.CloseAll();
    ASSERT_TRUE(WaitEvent(out));
    EXPECT_EQ(out.failed, "connection closed");
    std::lock_guard g(out.lock);
    EXPECT_EQ(out.events, 1);
}

TEST_F(XmppTaskTest, UnhandledGetFromTheServerGetsThe501Reply) {
    server.Push(
        "<iq type=\"get\" id=\"p1\" from=\"game.chat.test\"><query xmlns=\"prux:iq:x\"/></iq>");
    ASSERT_TRUE(server.WaitForStanzas(1));
    const auto reply = server.Stanzas()[0];
    EXPECT_EQ(reply->Attr(XmppConstants::QN_TYPE), "error");
    EXPECT_EQ(reply->Attr(XmppConstants::QN_ID), "p1");
    EXPECT_EQ(reply->Attr(XmppConstants::QN_TO), "game.chat.test");
    const XmlElement* error = reply->FirstNamed(XmppConstants::QN_ERROR);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Attr(XmppConstants::QN_CODE), "501");
    EXPECT_NE(error->FirstNamed(XmppConstants::QN_STANZA_FEATURE_NOT_IMPLEMENTED), nullptr);
}

TEST_F(XmppTaskTest, ListenerTakesPushesOnlyFromTrustedSenders) {
    lc.OnNet([&] { std::make_shared<ProbeListenerTask>(lc.client())->Start(); });
    server.Push("<iq type=\"set\" id=\"bad\" from=\"mallory@elsewhere.test\"><query xmlns=\"" +
                kProbeNs + "\"/></iq>");
    server.Push("<iq type=\"set\" id=\"good\" from=\"table7@game.chat.test/x\"><query xmlns=\"" +
                kProbeNs + "\"/></iq>");
    ASSERT_TRUE(server.WaitForStanzas(2));
    const auto got = server.Stanzas();
    // The forged push is refused like any unhandled request; the real one acknowledged.
    EXPECT_EQ(got[0]->Attr(XmppConstants::QN_ID), "bad");
    EXPECT_EQ(got[0]->Attr(XmppConstants::QN_TYPE), "error");
    EXPECT_EQ(got[1]->Attr(XmppConstants::QN_ID), "good");
    EXPECT_EQ(got[1]->Attr(XmppConstants::QN_TYPE), "result");
}

TEST_F(XmppTaskTest, DisconnectedStopsEveryLiveTaskWithAnError) {
    std::vector<std::shared_ptr<ProbeListenerTask>> tasks;
    std::weak_ptr<ProbeListenerTask> gone;
    lc.OnNet([&] {
        for (int i = 0; i < 3; ++i) {
            tasks.push_back(std::make_shared<ProbeListenerTask>(lc.client()));
            tasks.back()->Start();
        }
        // Ended and freed before the connection is lost: never called.
        tasks[1]->Abort();
        gone = tasks[1];
        tasks.erase(tasks.begin() + 1);
    });
    lc.OnNet([] {});
    lc.OnNet([] {});
    ASSERT_TRUE(gone.expired());
    lc.OnNet([&] { lc.client()->Disconnected.Raise(lc.client(), EventArgs()); });
    lc.OnNet([] {});  // the woken tasks step
    lc.OnNet([&] {
        for (const auto& t : tasks) {
            EXPECT_TRUE(t->HasError());
        }
        tasks.clear();
    });
}

TEST_F(XmppTaskTest, LargeStanzaIsWrittenWholePastTheOutputBuffer) {
    std::string big(150'000, 'z');
    lc.OnNet([&] {
        XmlElement m(XmppConstants::QN_MESSAGE);
        m.AddAttr(XmppConstants::QN_ID, "big");
        m.AddText(big);
        EXPECT_EQ(lc.client()->SendStanza(m), XMPP_RETURN_OK);
    });
    ASSERT_TRUE(server.WaitForStanzas(1));
    EXPECT_EQ(server.Stanzas()[0]->BodyText(), big);
}

// Its queue, driven directly: what is queued comes out in order, however
// taking and queueing interleave.
class QueueProbeTask : public XmppTask {
public:
    explicit QueueProbeTask(Task* parent) : XmppTask(parent, HL_TYPE) {}
    void Queue(const XmlElement& stanza) { QueueStanza(stanza); }
    std::shared_ptr<const XmlElement> Next() { return NextStanza(); }
    bool Holds() const { return HasQueuedStanza(); }
    bool HandleStanza(const XmlElement&) override { return false; }

protected:
    int ProcessStart() override { return STATE_BLOCKED; }
};

TEST_F(XmppTaskTest, QueuedStanzasComeOutInOrderWhenTakingAndQueueingInterleave) {
    struct Step {
        int queue;
        int take;
    };
    const std::vector<std::vector<Step>> plans{
        {{1, 1}, {1, 1}},       // one at a time, the common case
        {{3, 1}, {2, 4}},       // taken down to empty with more queued meanwhile
        {{100, 70}, {50, 80}},  // a long backlog, partly taken and refilled
        {{200, 150}, {10, 5}, {0, 55}},
    };
    for (std::size_t p = 0; p < plans.size(); ++p) {
        SCOPED_TRACE("plan " + std::to_string(p));
        lc.OnNet([&] {
            QueueProbeTask task(lc.client());
            int queued = 0, taken = 0;
            for (const Step& step : plans[p]) {
                for (int i = 0; i < step.queue; ++i) {
                    XmlElement iq(XmppConstants::QN_IQ);
                    iq.AddAttr(XmppConstants::QN_ID, std::to_string(queued++));
                    task.Queue(iq);
                }
                for (int i = 0; i < step.take; ++i) {
                    auto next = task.Next();
                    ASSERT_NE(next, nullptr);
                    EXPECT_EQ(next->Attr(XmppConstants::QN_ID), std::to_string(taken++));
                }
            }
            EXPECT_EQ(taken, queued);
            EXPECT_FALSE(task.Holds());
            EXPECT_EQ(task.Next(), nullptr);
        });
    }
}

}  // namespace
}  // namespace mavrel

#include "protocol/ProtocolHarness.h"

#include "devserver/GuestSettings.h"

#include "xmpp/XmppConstants.h"
#include "xmpp/net/XmppSocket.h"
#include "xmpp/threads/FunctionHandler.h"

namespace mavrel {

namespace {
DevServerOptions Options() {
    DevServerOptions o;
    o.gameDomain = kGameDomain;
    return o;
}
}  // namespace

ProtocolTest::ProtocolTest() : server(Options()) {
    net.Start();
}

ProtocolTest::~ProtocolTest() {
    OnNet([this] { pump_.reset(); });
    net.Stop();
}

void ProtocolTest::SetUp() {
    XmppClientSettings s = DevServerGuestSettings(server.Start());
    // Stanzas are compared against the client's real platform tag.
    s.set_Platform("mavrelandroid");
    s.set_GameDomain(kGameDomain);
    // The tests play the server's part for the game requests themselves.
    for (const char* ns : {"game:iq:activetable", "game:iq:joinactivetable", "zolvi:iq:payment",
                           "prux:iq:tournamentinfo", "zolvi:game:vcards", "game:iq:promotions",
                           "game:iq:pdm", "test:probe", "prux:iq:jointable", "prux:iq:canceljoin",
                           "prux:iq:createtable", "prux:iq:invitereply", "prux:iq:leavetable"})
        server.SetResponder(ns, [](const XmlElement&) { return nullptr; });
    OnNet([&] {
        pump_ = std::make_unique<XmppPump>();
        XmppClient* c = pump_->client();
        c->StateChange.Add([this](XmppClient*, const TypedEventArgs<XmppState>& e) {
            std::lock_guard g(lock_);
            if (e.data == XmppState::STATE_OPEN)
                open_ = true;
            changed_.notify_all();
        });
        c->LogOutput.Add([this](XmppClient*, const LogEventArgs& e) {
            std::lock_guard g(lock_);
            output_.push_back(e.bytes);
            changed_.notify_all();
        });
        pump_->DoLogin(s, std::make_unique<XmppSocket>(s));
    });
    ASSERT_TRUE(WaitUntil([this] {
        std::lock_guard g(lock_);
        return open_;
    }));
}

void ProtocolTest::OnNet(const std::function<void()>& fn) {
    FunctionHandler call(fn);
    net.Send(&call);
}

bool ProtocolTest::WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::unique_lock g(lock_);
        changed_.wait_for(g, std::chrono::milliseconds(10));
    }
    return true;
}

void ProtocolTest::Settle() {
    // Sent calls overtake posted messages, and the runner steps tasks from a
    // posted one: queue behind it instead, twice since a step may post again.
    for (int round = 0; round < 2; ++round) {
        std::mutex m;
        std::condition_variable cv;
        bool ran = false;
        FunctionHandler marker([&] {
            std::lock_guard g(m);
            ran = true;
            cv.notify_all();
        });
        net.Post(&marker);
        std::unique_lock g(m);
        cv.wait(g, [&] { return ran; });
    }
}

void ProtocolTest::ExpireTimeouts() {
    // A request's clock starts when its step ends, which can be just after
    // the server has its bytes: let that step finish before time moves.
    Settle();
    clock.clock.Advance((ProtocolRequestTask::kTimeoutSeconds + 1) * 1000);
    OnNet([this] { pump_->PollTasks(); });
    Settle();
}

std::vector<std::string> ProtocolTest::Output() const {
    std::lock_guard g(lock_);
    return output_;
}

std::string ProtocolTest::WrittenWithId(const std::string& id) const {
    for (const std::string& s : Output()) {
        if (s.find("id=\"" + id + "\"") != std::string::npos)
            return s;
    }
    return "";
}

std::string ProtocolTest::AnswerTypeFor(const std::string& id) const {
    for (const auto& s : server.Stanzas()) {
        if (s->Attr(XmppConstants::QN_ID) == id)
            return std::string(s->Attr(XmppConstants::QN_TYPE));
    }
    return "";
}

std::string ProtocolTest::AnswerTo(const std::string& id) const {
    for (const auto& s : server.Stanzas()) {
        if (s->Attr(XmppConstants::QN_ID) == id)
            return std::string(s->Attr(XmppConstants::QN_TO));
    }
    return "";
}

void ProtocolTest::Push(const std::string& xml) {
    server.Push(xml);
    Sync();
}

void ProtocolTest::Sync() {
    // An IQ nobody takes is answered with an error: once that answer is
    // back, everything sent before it has been dispatched.
    const std::string id = "sync" + std::to_string(++syncs_);
    server.Push("<iq type=\"get\" id=\"" + id + "\" from=\"" + std::string(kGameDomain) +
                "\"><query xmlns=\"test:sync\"/></iq>");
    ASSERT_TRUE(server.WaitUntil([&] {
        for (const auto& s : server.Stanzas()) {
            if (s->Attr(XmppConstants::QN_ID) == id)
                return true;
        }
        return false;
    }));
    Settle();
}

}  // namespace mavrel

#include "device/LogCapture.h"
#include "session/EngineHarness.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadManager.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mavrel {
std::size_t LiveNetworkThreads();
namespace {

const std::string kRelay = "google:relay";
const std::string kDeviceToken = "jabber:iq:devicetoken";

}  // namespace

std::size_t LiveNetworkThreads() {
    std::size_t n = 0;
    for (TalkThread* t : ThreadManager::Instance().Threads()) {
        if (t != ThreadManager::Instance().MainThread() && t->Started())
            ++n;
    }
    return n;
}

namespace {

int PingNumber(const XmlElement& iq) {
    const std::string_view id = iq.Attr(XmppConstants::QN_ID);
    EXPECT_EQ(id.rfind("ping", 0), 0u) << id;
    return std::stoi(std::string(id.substr(4)));
}

TEST(JabberLifeCycleTest, LogoutBeforeAnyLoginOnlySetsTheFlags) {
    EngineHarness h;
    h.engine->DoLogout(true, false);
    EXPECT_TRUE(h.engine->GetDoLogout());
    EXPECT_FALSE(h.engine->GetPingMeBackFail());
    EXPECT_TRUE(h.log.Entries().empty());
    EXPECT_EQ(h.engine->GetJabberStateString(), "Offline");
    EXPECT_EQ(h.server.Connections(), 0u);
}

TEST(JabberLifeCycleTest, LoginOpensTheSessionAnnouncesPresenceOnceAndSendsTheToken) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.engine->SetPushToken("tok-1");
    ASSERT_TRUE(h.WaitForReceived(kDeviceToken, 1));
    ASSERT_TRUE(h.WaitForReceived(kRelay, 1));

    const auto entries = h.log.Entries();
    const std::vector<std::string> expected = {"StateChange 1", "StateChange 2", "StateChange 3",
                                               "LoggedIn " + h.server.BoundJid()};
    ASSERT_GE(entries.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 4), expected);
    EXPECT_EQ(h.engine->GetJabberState(), STATE_OPEN);
    EXPECT_EQ(h.engine->GetJabberStateString(), "Logged In...");
    EXPECT_EQ(h.engine->GetMyJid().Str(), "u1@chat.test/res");
    EXPECT_TRUE(h.engine->GetJabberStatus().Available());

    const auto presences = h.ReceivedNamed("presence");
    ASSERT_EQ(presences.size(), 1u);
    EXPECT_EQ(
        presences[0]->Str(),
        "<cli:presence xmlns:cli=\"jabber:client\"><cli:status/><cli:priority>0</cli:priority>"
        "<c xmlns=\"http://jabber.org/protocol/caps\" "
        "node=\"http://provider.invalid/client/caps\" ver=\"1.0.0.01\"/>"
        "<x xmlns=\"jabber:x:delay\"/>"
        "<x xmlns=\"vcard-temp:x:update\"><photo xmlns=\"vcard-temp:x:update\"/></x>"
        "</cli:presence>");
    // The presence goes before the first ping.
    const auto all = h.server.Stanzas();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0]->Name().LocalPart(), "presence");

    const auto tokens = h.Received(kDeviceToken);
    ASSERT_EQ(tokens.size(), 1u);
    const XmlElement& iq = *tokens[0];
    EXPECT_EQ(iq.Attr(XmppConstants::QN_TYPE), "set");
    EXPECT_FALSE(iq.HasAttr(XmppConstants::QN_TO));
    EXPECT_EQ(iq.Attr(XmppConstants::QN_ID).rfind("SetDeviceTokenTask", 0), 0u);
    const XmlElement* query = iq.FirstElement();
    EXPECT_EQ(query->TextNamed(XmppConstants::QN_DEVICETOKEN_TOKEN), "tok-1");
    EXPECT_EQ(query->TextNamed(XmppConstants::QN_DEVICE_OS_TOKEN), "android_gcm");
    EXPECT_EQ(query->TextNamed(QName(kDeviceToken, "pvg")), "android-1.2.3-zolvi");
}

TEST(JabberLifeCycleTest, AcceptanceUnderAnotherSaslNameOpensTheSession) {
    EngineHarness h;
    h.server.SetLoginAnswer(LoginAnswer::AcceptedOtherName);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    EXPECT_EQ(h.log.Count("LoggedIn " + h.server.BoundJid()), 1u);
    h.Sync();
    EXPECT_EQ(h.engine->GetJabberState(), STATE_OPEN);
    EXPECT_EQ(h.engine->GetMyJid().Str(), "u1@chat.test/res");
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
}

TEST(JabberLifeCycleTest, PushTokenBeforeTheFirstLoginIsNeverSent) {
    EngineHarness h;
    h.engine->SetPushToken("early");
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    ASSERT_TRUE(h.WaitForReceived(kRelay, 1));
    h.Sync();
    EXPECT_TRUE(h.Received(kDeviceToken).empty());
}

TEST(JabberLifeCycleTest, PingsAlternateAndAMissedAwaitedPingForcesARetryableLogout) {
    LogCapture lines;
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    // The first, awaited ping is answered, so the ignored one follows at once.
    ASSERT_TRUE(h.WaitForReceived(kRelay, 2));
    h.server.SetResponder(kRelay, [](const XmlElement&) { return nullptr; });
    const auto first = h.Received(kRelay);
    EXPECT_EQ(PingNumber(*first[1]), PingNumber(*first[0]) + 1);

    // The ignored ping's answer is not awaited: its time-out paces the next
    // awaited ping and forces nothing.
    h.Advance(31'000);
    ASSERT_TRUE(h.WaitForReceived(kRelay, 3));
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
    // It times out every 30 s by design: no error is logged for it.
    EXPECT_FALSE(lines.Contains(LogLevel::Error, "SignalTimeout"));

    h.Advance(29'000);
    h.Sync();
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
    h.Advance(7'000);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_FALSE(h.engine->GetDoLogout());
    EXPECT_TRUE(h.engine->GetPingMeBackFail());
    EXPECT_TRUE(lines.Contains(LogLevel::Error, "SignalTimeout"));
    EXPECT_EQ(h.engine->GetJabberStateString(), "Logged Out...(will retry)");
    EXPECT_FALSE(h.engine->GetJabberStatus().Available());
    EXPECT_EQ(h.Received(kRelay).size(), 3u);
    // The address of the last session stays readable.
    EXPECT_EQ(h.engine->GetMyJid().Str(), "u1@chat.test/res");
}

TEST(JabberLifeCycleTest, LoginThatOverrunsThirtySecondsForcesALogout) {
    EngineHarness h;
    h.server.SetLoginAnswer(LoginAnswer::Silence);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("StateChange 2"));
    h.Advance(29'999);
    h.Sync();
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
    h.Advance(2);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_TRUE(h.engine->GetPingMeBackFail());
    EXPECT_FALSE(h.engine->GetDoLogout());
    EXPECT_EQ(h.engine->GetJabberStateString(), "Logged Out...(will retry)");
    EXPECT_EQ(h.log.Count("LoggedIn"), 0u);
}

// A listener whose accept queue is full: a further connect stays pending.
class StalledListener {
public:
    StalledListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 0);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        for (int i = 0; i < 4; ++i) {
            int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers_.push_back(c);
        }
    }
    ~StalledListener() {
        for (int c : fillers_)
            ::close(c);
        ::close(fd_);
    }
    std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> fillers_;
};

TEST(JabberLifeCycleTest, ConnectThatOverrunsFifteenSecondsForcesALogout) {
    StalledListener stalled;
    EngineHarness h;
    h.engine->SetServer(TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", stalled.port()));
    auto settings = EngineHarness::Settings(stalled.port());
    h.engine = std::make_unique<Jabber>(settings);
    EventLog log;
    h.engine->LoggedOut.Add([&](Jabber*, const LoggedOutEventArgs&) { log.Add("LoggedOut"); });
    h.engine->StateChange.Add([&](Jabber* j, const EventArgs&) {
        log.Add("StateChange " + std::to_string(j->GetJabberState()));
    });
    h.engine->DoLogin();
    ASSERT_TRUE(log.WaitFor("StateChange 1"));
    h.Sync();
    if (h.engine->GetJabberState() != STATE_START)
        GTEST_SKIP() << "this host completes loopback connects to a full accept queue";
    h.Advance(14'999);
    h.Sync();
    EXPECT_EQ(log.Count("LoggedOut"), 0u);
    h.Advance(2);
    ASSERT_TRUE(log.WaitFor("LoggedOut"));
    EXPECT_TRUE(h.engine->GetPingMeBackFail());
    EXPECT_FALSE(h.engine->GetDoLogout());
    EXPECT_EQ(log.Count("StateChange 2"), 0u);
    h.engine.reset();
}

TEST(JabberLifeCycleTest, ASecondLoginRetiresTheFirstAndLeavesOneNetworkThread) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    EXPECT_EQ(LiveNetworkThreads(), 1u);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn", 2));
    EXPECT_EQ(LiveNetworkThreads(), 1u);
    EXPECT_TRUE(h.server.WaitUntil([&] { return h.server.PeerClosed(0); }));
    EXPECT_EQ(h.server.Connections(), 2u);
    // The retired connection reports nothing of its own close.
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
    // Only the current connection polls: one more login adds no poll cycle.
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn", 3));
    EXPECT_EQ(LiveNetworkThreads(), 1u);
    h.engine.reset();
    EXPECT_EQ(LiveNetworkThreads(), 0u);
}

TEST(JabberLifeCycleTest, LogoutAskedForIsFinalAndAllowsANewLogin) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.engine->DoLogout(true, false);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_TRUE(h.engine->GetDoLogout());
    EXPECT_EQ(h.engine->GetJabberStateString(), "Logged Out...");
    EXPECT_EQ(h.engine->GetJabberState(), STATE_CLOSED);
    h.Login();
    EXPECT_FALSE(h.engine->GetDoLogout());
    ASSERT_TRUE(h.log.WaitFor("LoggedIn", 2));
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

TEST(JabberPingTrustTest, APingAnswerFromAStrangerIsNotTakenAndTheCycleTimesOut) {
    EngineHarness h;
    h.server.SetResponder("google:relay", [](const XmlElement& iq) {
        auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
        reply->AddAttr(XmppConstants::QN_TYPE, "result");
        reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
        reply->AddAttr(XmppConstants::QN_FROM, "mallory@elsewhere.test/x");
        return reply;
    });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    ASSERT_TRUE(h.server.WaitForStanzas(2));
    h.Sync();
    // Not taken: no ignored ping follows the awaited one.
    EXPECT_EQ(h.Received("google:relay").size(), 1u);
    h.Advance(31'000);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_TRUE(h.engine->GetPingMeBackFail());
}

TEST(JabberClearTest, ClearWithReconnectLogsInAgainOnAFreshThread) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.engine->ClearJabber(true);
    ASSERT_TRUE(h.log.WaitFor("LoggedIn", 2));
    EXPECT_EQ(LiveNetworkThreads(), 1u);
    h.engine->ClearJabber(false);
    EXPECT_EQ(LiveNetworkThreads(), 0u);
    EXPECT_EQ(h.engine->GetJabberState(), STATE_NONE);
    // Without a thread nothing is posted.
    h.engine->DoLogout(true, false);
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
}

}  // namespace
}  // namespace mavrel

#include "session/EngineHarness.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

IPAddressPtr Ip(const char* text) {
    return std::make_shared<const IPAddress>(*IPAddress::Parse(text));
}

LoggedOutEventArgs LastLogout(EngineHarness& h) {
    std::lock_guard guard(h.lock);
    return h.loggedOut.back();
}

struct AnswerCase {
    const char* name;
    LoginAnswer answer;
    XmppError error;
    bool final;
    int subcode;
};

class JabberLoginCloseTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(JabberLoginCloseTest, CloseDuringLoginIsJudgedByItsError) {
    const AnswerCase& c = GetParam();
    EngineHarness h;
    h.server.SetLoginAnswer(c.answer);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    const LoggedOutEventArgs e = LastLogout(h);
    EXPECT_EQ(e.error, c.error);
    EXPECT_EQ(e.subcode, c.subcode);
    EXPECT_EQ(h.engine->GetDoLogout(), c.final);
    EXPECT_FALSE(h.engine->GetPingMeBackFail());
    EXPECT_EQ(h.engine->GetJabberStateString(),
              c.final ? "Logged Out..." : "Logged Out...(will retry)");
    // StateChange comes right before LoggedOut, and only once.
    const auto entries = h.log.Entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 2], "StateChange 4");
    EXPECT_EQ(h.log.Count("StateChange 4"), 1u);
    EXPECT_EQ(h.log.Count("LoggedIn"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, JabberLoginCloseTest,
    ::testing::Values(
        AnswerCase{"replaced", LoginAnswer::StreamError, ERROR_STREAM, true, 100},
        AnswerCase{"unauthorized", LoginAnswer::Failure, ERROR_UNAUTHORIZED, true, 0},
        AnswerCase{"bad_version", LoginAnswer::BadVersion, ERROR_VERSION, true, 0},
        AnswerCase{"closing_tag", LoginAnswer::CloseTag, ERROR_DOCUMENT_CLOSED, false, 0},
        AnswerCase{"tcp_close", LoginAnswer::Close, ERROR_CONNECTION_CLOSED, false, 0},
        AnswerCase{"missing_username", LoginAnswer::MissingUsername, ERROR_MISSING_USERNAME, false,
                   0},
        AnswerCase{"sasl_failure_missing_username", LoginAnswer::FailureNoUsername,
                   ERROR_MISSING_USERNAME, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JabberCloseTest, OtherStreamErrorBeforeOpenIsFinalWithoutTheSubcode) {
    DevServerOptions options;
    options.streamErrorText = "system-shutdown";
    EngineHarness h(options);
    h.server.SetLoginAnswer(LoginAnswer::StreamError);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_EQ(LastLogout(h).error, ERROR_STREAM);
    EXPECT_EQ(LastLogout(h).subcode, 0);
    EXPECT_TRUE(h.engine->GetDoLogout());
}

const std::string kStreamError =
    "<stream:error><conflict xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/>"
    "<text xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\">";

TEST(JabberCloseTest, ReplacedWhileOpenIsFinalWithSubcode100) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.server.Push(kStreamError + "Replaced by new connection</text></stream:error>");
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    const LoggedOutEventArgs e = LastLogout(h);
    EXPECT_EQ(e.error, ERROR_STREAM);
    EXPECT_EQ(e.subcode, 100);
    EXPECT_FALSE(e.checkMaintainance);
    EXPECT_TRUE(h.engine->GetDoLogout());
}

TEST(JabberCloseTest, OtherStreamErrorWhileOpenIsRetryable) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.server.Push(kStreamError + "system-shutdown</text></stream:error>");
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_EQ(LastLogout(h).error, ERROR_STREAM);
    EXPECT_FALSE(h.engine->GetDoLogout());
    EXPECT_EQ(h.engine->GetJabberStateString(), "Logged Out...(will retry)");
}

struct CacheCase {
    const char* name;
    std::vector<const char*> cached;
    bool maintenance;
    std::size_t left;
};

class JabberCacheTest : public ::testing::TestWithParam<CacheCase> {};

TEST_P(JabberCacheTest, RetryableCloseEvictsTheFailedAddress) {
    const CacheCase& c = GetParam();
    EngineHarness h;
    for (const char* ip : c.cached)
        TalkSocketAddress::AddCachedHost("chat.test", Ip(ip));
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    h.server.CloseAll();
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_EQ(LastLogout(h).checkMaintainance, c.maintenance);
    EXPECT_EQ(TalkSocketAddress::DnsCacheSize(), c.left);
    for (const DNSCache& e : TalkSocketAddress::CachedEntries())
        EXPECT_FALSE(SameAddressValue(e.ip, Ip("127.0.0.1")));
}

INSTANTIATE_TEST_SUITE_P(Caches, JabberCacheTest,
                         ::testing::Values(CacheCase{"only_one", {"127.0.0.1"}, true, 0},
                                           CacheCase{"two", {"127.0.0.1", "10.1.2.3"}, false, 1},
                                           CacheCase{"empty", {}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JabberCloseTest, FinalCloseKeepsTheCache) {
    EngineHarness h;
    TalkSocketAddress::AddCachedHost("chat.test", Ip("127.0.0.1"));
    h.server.SetLoginAnswer(LoginAnswer::Failure);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    EXPECT_FALSE(LastLogout(h).checkMaintainance);
    EXPECT_EQ(TalkSocketAddress::DnsCacheSize(), 1u);
}

}  // namespace
}  // namespace mavrel

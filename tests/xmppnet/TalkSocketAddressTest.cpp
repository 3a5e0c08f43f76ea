/*
 * Checks the address objects and the process-wide DNS cache behind them: rotation and removal of
 * entries, sharing of equal addresses, and on which threads a lookup may happen. The test thread
 * counts as the main thread, where lookups are refused, so tests that need one use a worker
 * thread, a ChatServerLookup or a client's network thread. Cache and shared addresses are static
 * state, which the fixture resets around each test.
 */
#include "devserver/DevServer.h"
#include "xmpp/net/ChatServerLookup.h"
#include "xmpp/net/TalkSocketAddress.h"
#include "xmppnet/LoopbackClient.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <thread>

namespace mavrel {
namespace {

// Dereferences the parse result unchecked, so the text must be a valid address literal.
IPAddressPtr Ip(const char* text) {
    return std::make_shared<const IPAddress>(*IPAddress::Parse(text));
}

class TalkSocketAddressTest : public ::testing::Test {
protected:
    void SetUp() override { TalkSocketAddress::ResetForTesting(); }
    void TearDown() override { TalkSocketAddress::ResetForTesting(); }
    // Flattens the cache to "host=ip" strings in cache order, so that a rotation shows up in a
    // plain vector comparison.
    static std::vector<std::string> Cache() {
        std::vector<std::string> out;
        for (const auto& e : TalkSocketAddress::CachedEntries()) {
            out.push_back(e.host + "=" + e.ip->ToString());
        }
        return out;
    }
};

TEST_F(TalkSocketAddressTest, NextRotatesTheHostAndEmptyHostMovesNothing) {
    const auto a = Ip("10.0.0.1"), b = Ip("10.0.0.2"), c = Ip("10.0.0.3");
    for (const auto& ip : {a, b, c})
        TalkSocketAddress::AddCachedHost("h", ip);
    TalkSocketAddress::AddCachedHost("h", Ip("10.0.0.2"));  // same value: no duplicate
    // The host's first entry moves behind its others and the new first one is returned: 1, 2, 3
    // becomes 2, 3, 1, and the result is 10.0.0.2.
    EXPECT_EQ(TalkSocketAddress::next("h")->ip, b);
    EXPECT_EQ(Cache(), (std::vector<std::string>{"h=10.0.0.2", "h=10.0.0.3", "h=10.0.0.1"}));
    // An empty host returns the front entry and leaves the order alone.
    EXPECT_EQ(TalkSocketAddress::next("")->ip, b);
    EXPECT_EQ(Cache().front(), "h=10.0.0.2");
}

TEST_F(TalkSocketAddressTest, RemoveWithEmptyHostTakesOneEntryOfAnyHost) {
    TalkSocketAddress::AddCachedHost("h1", Ip("10.0.0.2"));
    TalkSocketAddress::AddCachedHost("h2", Ip("10.0.0.2"));
    // Both entries match the address, but only the first is taken, so h2 remains.
    TalkSocketAddress::RemoveCachedHost("", Ip("10.0.0.2"));
    EXPECT_EQ(Cache(), std::vector<std::string>{"h2=10.0.0.2"});
    // This pair is already gone. Removing it again must not touch the h2 entry with the same
    // address.
    TalkSocketAddress::RemoveCachedHost("h1", Ip("10.0.0.2"));
    EXPECT_EQ(TalkSocketAddress::DnsCacheSize(), 1u);
    EXPECT_EQ(TalkSocketAddress::next("none"), TalkSocketAddress::next(""));
}

TEST_F(TalkSocketAddressTest, LiteralFactoriesNeedNoLookupAndShareObjects) {
    auto v4 = TalkSocketAddress::CreateTalkSocketAddress("1.2.3.4", 5222);
    EXPECT_TRUE(v4->hostname().empty());
    EXPECT_EQ(v4->ToString(), "1.2.3.4:5222");
    // Comparing shared pointers tests identity: the factory hands out the same object again, not
    // an equal copy.
    EXPECT_EQ(TalkSocketAddress::CreateTalkSocketAddress("1.2.3.4", 5222), v4);
    EXPECT_EQ(
        TalkSocketAddress::CreateTalkSocketAddress((1u << 24) + (2u << 16) + (3u << 8) + 4, 5222),
        v4);
    // An IPv6 literal stays IPv6.
    auto v6 = TalkSocketAddress::CreateTalkSocketAddress("::1", 5222);
    EXPECT_EQ(v6->Family(), AddressFamily::InterNetworkV6);
    // The port simply follows a last colon, without brackets around the IPv6 address.
    EXPECT_EQ(v6->ToString(), "::1:5222");
    EXPECT_EQ(TalkSocketAddress::IPToString((1u << 24) + (2u << 16) + (3u << 8) + 4), "1.2.3.4");
    EXPECT_EQ(TalkSocketAddress::StringToIP("1.2.3.4"), (1u << 24) + (2u << 16) + (3u << 8) + 4);
}

TEST_F(TalkSocketAddressTest, LookupIsRefusedOnTheMainThreadAndCachedElsewhere) {
    // This test's thread is the registry's main thread.
    auto onMain = TalkSocketAddress::CreateTalkSocketAddress("localhost", 5222);
    EXPECT_EQ(onMain->ip(), nullptr);
    // An address without an IP reports IPv4 as its family.
    EXPECT_EQ(onMain->Family(), AddressFamily::InterNetwork);
    EXPECT_EQ(TalkSocketAddress::DnsCacheSize(), 0u);

    bool resolved = false;
    // Resolves the very object made on the main thread. The join below makes its results visible
    // here.
    std::thread worker([&] {
        resolved = onMain->Resolve();
        onMain->Resolve();  // twice: no duplicate entries
    });
    worker.join();
    ASSERT_TRUE(resolved);
    ASSERT_NE(onMain->ip(), nullptr);
    const auto entries = TalkSocketAddress::CachedEntries();
    EXPECT_FALSE(entries.empty());
    // Compares each pair once. A name may resolve to several addresses, so the number of entries
    // is not fixed, only their being distinct.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            EXPECT_FALSE(entries[i].Equals(entries[j]));
        }
    }
    EXPECT_TRUE(TalkSocketAddress::FindCachedHostAndIP("localhost", onMain->ip()));
    // The same host and port again is the same object.
    EXPECT_EQ(TalkSocketAddress::CreateTalkSocketAddress("localhost", 5222), onMain);
}

TEST_F(TalkSocketAddressTest, StartUpLookupFillsTheCacheOffTheMainThread) {
    // Made once on the main thread first: the lookup resolves that object.
    auto early = TalkSocketAddress::CreateTalkSocketAddress("localhost", 5222);
    ChatServerLookup lookup("localhost", 5222);
    const auto addr = lookup.Get();
    // Pointer equality again: the lookup filled in the existing object, so holders of the early
    // pointer see the IP as well.
    EXPECT_EQ(addr, early);
    ASSERT_NE(addr->ip(), nullptr);
    EXPECT_EQ(addr->hostname(), "localhost");
    EXPECT_TRUE(TalkSocketAddress::FindCachedHostAndIP("localhost", addr->ip()));
    EXPECT_GE(TalkSocketAddress::DnsCacheSize(), 1u);
}

TEST_F(TalkSocketAddressTest, StartUpLookupOverlappingTheFirstConnectSharesTheAddressSafely) {
    // The lookup and the first login's connect run at once on one shared
    // address object; under ThreadSanitizer this shows any unguarded access.
    DevServer server;
    const std::uint16_t port = server.Start();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Without this, later rounds would get the object already resolved in the round before,
        // and nothing would overlap.
        TalkSocketAddress::ResetForTesting();
        // Made on the main thread, so still unresolved: both sides resolve it.
        auto shared = TalkSocketAddress::CreateTalkSocketAddress("localhost", port);
        ASSERT_EQ(shared->ip(), nullptr);
        auto settings = LoopbackClient::Settings(port);
        settings.set_Server(shared);
        LoopbackClient lc;
        ChatServerLookup lookup("localhost", port);
        lc.Login(settings);
        EXPECT_EQ(lookup.Get(), shared);
        ASSERT_TRUE(lc.WaitUntil([&] {
            for (XmppState s : lc.States()) {
                // Either end is accepted here, because localhost may resolve to an IPv6 address on
                // which the server does not listen. The open state is demanded only for IPv4.
                if (s == XmppState::STATE_OPEN || s == XmppState::STATE_CLOSED)
                    return true;
            }
            return false;
        }));
        const IPAddressPtr ip = shared->ip();
        ASSERT_NE(ip, nullptr);
        if (!ip->IsV6()) {
            // The server listens on IPv4 loopback only.
            EXPECT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
        }
    }
}

TEST_F(TalkSocketAddressTest, ResolveIpIsNotImplemented) {
    TalkSocketAddress addr("", 5222);
    EXPECT_THROW(addr.ResolveIP(), std::logic_error);
}

TEST_F(TalkSocketAddressTest, UnresolvableHostGivesAnAddressWithoutIp) {
    std::shared_ptr<TalkSocketAddress> addr;
    // On the main thread the lookup would be refused and the IP missing for that reason. The
    // worker makes the lookup really run and fail; names under .invalid are reserved and never
    // resolve.
    std::thread worker(
        [&] { addr = TalkSocketAddress::CreateTalkSocketAddress("no-such-host.invalid", 5222); });
    worker.join();
    EXPECT_EQ(addr->ip(), nullptr);
    EXPECT_EQ(addr->Family(), AddressFamily::InterNetwork);
    EXPECT_TRUE(addr->IsUnresolved());
}

}  // namespace
}  // namespace mavrel

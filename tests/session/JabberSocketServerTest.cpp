#include "session/EngineHarness.h"
#include "xmpp/net/PhysicalSocketServer.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The socket server the current network thread waits in.
std::shared_ptr<PhysicalSocketServer> NetworkThreadServer(Jabber& engine) {
    std::shared_ptr<PhysicalSocketServer> server;
    FunctionHandler ask([&] { server = PhysicalSocketServer::Current(); });
    engine.SendToNetworkThread(&ask);
    return server;
}

TEST(JabberSocketServerTest, EachLoginRunsOnASocketServerOfItsOwn) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    const auto first = NetworkThreadServer(*h.engine);
    ASSERT_NE(first, nullptr);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn", 2));
    const auto second = NetworkThreadServer(*h.engine);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);  // `first` is still held, so its address is not reused
}

}  // namespace
}  // namespace mavrel

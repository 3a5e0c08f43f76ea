#include "transports/NetThread.h"
#include "xmpp/threads/Message.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/transports/BasicNetworkManager.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace mavrel {
namespace {

using transports_test::NetThread;

std::vector<std::string> Names(const NetworkManagerBase& m) {
    std::vector<std::string> out;
    for (const auto& n : m.GetNetworks())
        out.push_back(n.Name());
    return out;
}

TEST(NetworkManagerTest, MergeNotifiesOnChangesOnlyAndDropsVanishedNetworks) {
    BasicNetworkManager m;
    int changes = 0;
    m.NetworksChanged.Add([&](NetworkManager*, const EventArgs&) { ++changes; });
    const Network eth("eth0", "eth0", 0x0A000001, 0x0A0000FE);
    const Network lo("lo", "lo", 0x7F000001, 0);
    struct Step {
        const char* name;
        std::vector<Network> list;
        bool force;
        int changesAfter;
        std::vector<std::string> names;
    };
    const std::vector<Step> steps = {
        {"first list, forced", {lo, eth}, true, 1, {"eth0", "lo"}},
        {"same list", {eth, lo}, false, 1, {"eth0", "lo"}},
        {"same list, forced", {eth, lo}, true, 2, {"eth0", "lo"}},
        {"new address",
         {Network("eth0", "eth0", 0x0A000002, 0x0A0000FE), lo},
         false,
         3,
         {"eth0", "lo"}},
        {"eth0 vanished", {lo}, false, 4, {"lo"}},
        {"nothing left", {}, false, 5, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        m.MergeNetworkList(s.list, s.force);
        EXPECT_EQ(changes, s.changesAfter);
        EXPECT_EQ(Names(m), s.names);
    }
}

// A manager whose raises are counted by its own overrides, seen only
// through the interface its users hold.
class CountingManager : public NetworkManagerBase {
public:
    void StartUpdating() override {}
    void StopUpdating() override {}
    void SignalNetworksChanged(const EventArgs& e) override {
        ++changes;
        NetworkManagerBase::SignalNetworksChanged(e);
    }
    int changes = 0;

protected:
    void DoUpdateNetworks() override {}
};

TEST(NetworkManagerTest, LookupByNameFollowsEachMergeAndRaisesGoThroughTheOverride) {
    CountingManager m;
    NetworkManager& user = m;
    int seen = 0;
    user.NetworksChanged.Add([&](NetworkManager* sender, const EventArgs&) {
        EXPECT_EQ(sender, &user);
        ++seen;
    });
    m.MergeNetworkList({Network("lo", "lo", 0x7F000001, 0), Network("eth0", "eth0", 1, 2)}, true);
    ASSERT_NE(m.FindNetwork("eth0"), nullptr);
    EXPECT_EQ(m.FindNetwork("eth0")->ip(), 1u);
    EXPECT_EQ(m.FindNetwork("lo")->Name(), "lo");

    m.MergeNetworkList({Network("eth0", "eth0", 5, 2)}, false);
    EXPECT_EQ(m.FindNetwork("lo"), nullptr);
    ASSERT_NE(m.FindNetwork("eth0"), nullptr);
    EXPECT_EQ(m.FindNetwork("eth0")->ip(), 5u);
    std::vector<Network> out;
    user.GetNetworks(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].ip(), 5u);
    EXPECT_EQ(m.changes, 2);
    EXPECT_EQ(seen, 2);
}

TEST(NetworkManagerTest, HostHasNoNameLookupAndNoLocalHostIsSet) {
    EXPECT_THROW(Host::GetHostName(), std::logic_error);
    EXPECT_EQ(Host::gLocalHost, nullptr);
}

TEST(NetworkManagerTest, ListsThisMachinesInterfaces) {
    std::vector<Network> list;
    // Whether a way out is up depends on the machine; loopback is listed.
    (void)BasicNetworkManager::CreateNetworks(false, list);
    bool loopback = false;
    for (const auto& n : list)
        loopback = loopback || n.ip() == BasicNetworkManager::StringToIp("127.0.0.1");
    EXPECT_TRUE(loopback);
    EXPECT_EQ(Network("lo", "des cription", 0x7F000001, 0).ToString(), "Net[des:127.0.0.1]");
}

TEST(NetworkManagerTest, ANewInterfaceInItsOwnNetworkNamespaceRaisesNetworksChanged) {
    NetThread t;
    std::string skip;
    // Only the manager's thread (and the commands it starts) moves into the
    // new namespace; the rest of the test program keeps its network.
    t.Run([&] {
        if (::unshare(CLONE_NEWNET) != 0)
            skip = std::string("cannot make a network namespace: ") + std::strerror(errno);
        else if (std::system("ip link set lo up") != 0)
            skip = "the ip command cannot configure the namespace";
    });
    if (!skip.empty())
        GTEST_SKIP() << skip;

    BasicNetworkManager m;
    int changes = 0, errors = 0;
    m.NetworksChanged.Add([&](NetworkManager*, const EventArgs&) { ++changes; });
    m.NetworkError.Add([&](NetworkManager*, const EventArgs&) { ++errors; });
    // Loopback alone is no network: the update is an error.
    t.Run([&] { m.StartUpdating(); });
    ASSERT_TRUE(t.WaitUntil([&] { return errors == 1; }));
    t.Run([&] { EXPECT_TRUE(m.GetNetworks().empty()); });
    EXPECT_EQ(changes, 0);

    int rc = -1;
    t.Run([&] {
        rc = std::system(
            "{ ip link add mvtest0 type dummy 2>/dev/null || ip link add mvtest0 type bridge; } && "
            "ip addr add 10.77.0.1/24 dev mvtest0 && "
            "ip link set mvtest0 up");
    });
    ASSERT_EQ(rc, 0);
    // Run the next update now rather than waiting out the interval.
    t.Run([&] {
        Message msg;
        m.OnMessage(msg);
    });
    std::vector<Network> after;
    t.Run([&] { after = m.GetNetworks(); });
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Name(), "lo");
    EXPECT_EQ(after[1].Name(), "mvtest0");
    EXPECT_EQ(after[1].ToString(), "Net[mvtest0:10.77.0.1]");

    // Gone again: an error, and the list keeps its last content.
    const int errorsBefore = errors;
    t.Run([&] {
        rc = std::system("ip link del mvtest0");
        Message msg;
        m.OnMessage(msg);
        EXPECT_EQ(Names(m), (std::vector<std::string>{"lo", "mvtest0"}));
        m.StopUpdating();
    });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(errors, errorsBefore + 1);
}

// A quick stop and start runs one update cycle: the stopped cycle's pending
// update is dropped, not left to run beside the new one.
TEST(NetworkManagerTest, AStopDropsThePendingUpdate) {
    NetThread t;
    BasicNetworkManager m;
    int updates = 0;
    m.NetworksChanged.Add([&](NetworkManager*, const EventArgs&) { ++updates; });
    m.NetworkError.Add([&](NetworkManager*, const EventArgs&) { ++updates; });
    t.Run([&] { m.StartUpdating(); });
    ASSERT_TRUE(t.WaitUntil([&] { return updates >= 1; }));
    std::size_t pending = 0;
    t.Run([&] {
        m.StopUpdating();
        m.StartUpdating();
        pending = TalkThread::Current()->PendingFor(&m);
    });
    EXPECT_EQ(pending, 1u);
    t.Run([&] { m.StopUpdating(); });
}

}  // namespace
}  // namespace mavrel

#include "devserver/DevServer.h"
#include "xmpp/net/PhysicalSocketServer.h"
#include "xmppnet/LoopbackClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace mavrel {
namespace {

using namespace std::chrono_literals;

std::size_t ThreadsOfThisProcess() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

TEST(PhysicalSocketServerTest, AWakeUpFromAnotherThreadEndsAWaitWithoutLimit) {
    PhysicalSocketServer server;
    std::thread waker([&] {
        std::this_thread::sleep_for(20ms);
        server.WakeUp();
    });
    const auto t0 = std::chrono::steady_clock::now();
    server.Wait(-1, true);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 15ms);
    waker.join();
    // A wake-up that came before the wait is not lost.
    server.WakeUp();
    std::thread([&] { server.WakeUp(); }).join();
    server.Wait(-1, true);
}

// The waiter looks around for a short while before it sleeps, and a wake-up
// from another thread is sent differently in each phase: one that comes just
// before, during, as or just after the look ends must end the wait all alike.
TEST(PhysicalSocketServerTest, AWakeUpIsNeverLostWhereverItFallsInTheWait) {
    PhysicalSocketServer server;
    const std::chrono::microseconds delays[] = {0us, 10us, 40us, 50us, 60us, 100us, 500us, 2ms};
    for (int round = 0; round < 25; ++round) {
        for (const auto delay : delays) {
            std::atomic<bool> waiting{false};
            std::thread waker([&] {
                while (!waiting.load())
                    std::this_thread::yield();
                std::this_thread::sleep_for(delay);
                server.WakeUp();
            });
            waiting.store(true);
            const auto t0 = std::chrono::steady_clock::now();
            // A lost wake-up would hold the wait for its whole limit.
            server.Wait(5'000, true);
            const auto took = std::chrono::steady_clock::now() - t0;
            waker.join();
            ASSERT_LT(took, 2s) << "wake-up after " << delay.count() << " us, round " << round;
            // What a wake-up left behind ends at most one later wait early.
            server.Wait(0, true);
        }
    }
}

TEST(PhysicalSocketServerTest, AConnectionNeedsNoThreadBesideItsNetworkThread) {
    DevServer server;
    const auto before = ThreadsOfThisProcess();
    LoopbackClient lc;
    server.Start();
    lc.Login(LoopbackClient::Settings(server.Port()));
    ASSERT_TRUE(lc.WaitForState(XmppState::STATE_OPEN));
    // This thread, the server's, and the network thread, which runs the
    // socket's completions itself. ThreadSanitizer starts a thread of its
    // own when it likes, so the count means nothing there.
#if !defined(__SANITIZE_THREAD__)
    EXPECT_EQ(ThreadsOfThisProcess(), before + 2);
#else
    (void)before;
#endif
    std::shared_ptr<PhysicalSocketServer> ownServer;
    lc.OnNet([&] { ownServer = PhysicalSocketServer::Current(); });
    ASSERT_NE(ownServer, nullptr);
    EXPECT_EQ(ownServer, std::dynamic_pointer_cast<PhysicalSocketServer>(lc.net.SocketServer()));
}

}  // namespace
}  // namespace mavrel

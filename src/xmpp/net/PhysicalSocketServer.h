#pragma once

#include "xmpp/net/SocketServer.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace asio {
class io_context;
}

namespace mavrel {

// The reactor of one network thread: the thread's message loop waits in it,
// the sockets made on that thread run their completions in it, and a post
// from another thread wakes it. One per thread; Wait only on that thread.
class PhysicalSocketServer : public TalkSocketServer,
                             public SocketFactory,
                             public std::enable_shared_from_this<PhysicalSocketServer> {
public:
    PhysicalSocketServer();
    ~PhysicalSocketServer() override;
    PhysicalSocketServer(const PhysicalSocketServer&) = delete;
    PhysicalSocketServer& operator=(const PhysicalSocketServer&) = delete;

    // Runs socket completions until one has run, WakeUp is called or cms ms
    // have passed (negative: no limit; 0: only what is ready).
    bool Wait(int cms, bool process_io) override;
    // Any thread. Free on the waiting thread itself, which looks at its
    // queue before it waits again.
    void WakeUp() override;
    void Add(void* /*dispatcher*/) {}
    void Remove(void* /*dispatcher*/) {}

    // A UDP socket over IPv4, whatever is asked for; nullptr when it cannot be made.
    std::unique_ptr<TalkSocket> CreateSocket(SocketType type, AddressFamily family) override;
    std::unique_ptr<AsyncSocket> CreateAsyncSocket(SocketType type) override;

    asio::io_context& context();
    // True on the thread that waits in this server.
    bool IsCurrent() const { return waiter_.load() == std::this_thread::get_id(); }

    // The socket server of the calling thread's message loop, or nullptr.
    static std::shared_ptr<PhysicalSocketServer> Current();

private:
    // Before it sleeps, a waiter looks at its sockets and posts for a short
    // while: a reply or the next request that comes within it costs no wake
    // on either side, and one that does not costs this much processor time.
    static constexpr std::chrono::microseconds kSpin{100};
    // True when a completion ran or a wake-up came before `until`.
    bool Spin(std::chrono::steady_clock::time_point until);

    struct State;
    std::unique_ptr<State> state_;
    std::atomic<std::thread::id> waiter_{};
    std::atomic<bool> wakePending_{false};
    // Set by every wake from another thread; a spinning waiter takes it.
    std::atomic<bool> woken_{false};
    std::atomic<bool> spinning_{false};
};

}  // namespace mavrel

#pragma once

#include "xmpp/threads/FunctionHandler.h"
#include "xmpp/threads/TalkThread.h"

#include <chrono>
#include <functional>
#include <thread>

namespace mavrel::transports_test {

// A started network thread that tests run code on, and a poll for a
// condition with a limit.
class NetThread {
public:
    NetThread() { net.Start(); }
    ~NetThread() { net.Stop(); }

    void Run(const std::function<void()>& fn) {
        FunctionHandler h(fn);
        net.Send(&h);
    }
    // Evaluated on the network thread until true or the limit passes.
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            bool ok = false;
            Run([&] { ok = condition(); });
            if (ok)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    TalkThread net{"transports"};
};

}  // namespace mavrel::transports_test

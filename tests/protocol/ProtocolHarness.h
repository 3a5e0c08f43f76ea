#pragma once

#include "device/Clock.h"
#include "devserver/DevServer.h"
#include "protocol/ProtocolRequestTask.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/client/XmppPump.h"
#include "xmpp/threads/TalkThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

inline constexpr const char* kGameDomain = "game.chat.test";

// Collects what one task event delivered; read from the test thread.
template <class Args>
class Recorder {
public:
    void Attach(TaskEvent<Args>& event) {
        event.Add([this](Task*, const Args& args) {
            std::lock_guard g(lock_);
            got_.push_back(args);
        });
    }
    std::size_t Count() const {
        std::lock_guard g(lock_);
        return got_.size();
    }
    Args At(std::size_t i) const {
        std::lock_guard g(lock_);
        return got_.at(i);
    }

private:
    mutable std::mutex lock_;
    std::vector<Args> got_;
};

// One real client logged in to the test server on loopback, its tasks run on
// a network thread of their own, time on a manual clock.
class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest();
    ~ProtocolTest() override;
    void SetUp() override;

    // Runs fn on the network thread and waits for it.
    void OnNet(const std::function<void()>& fn);
    // Makes a task with the client as parent (on the network thread).
    template <class T>
    std::shared_ptr<T> Make() {
        std::shared_ptr<T> task;
        OnNet([&] { task = std::make_shared<T>(client()); });
        return task;
    }
    XmppClient* client() const { return pump_->client(); }
    // Makes a task, lets `wire` subscribe to it and build it, starts it and
    // returns once the server has the request; its time-outs count in
    // `timeouts`.
    template <class T, class Wire>
    std::shared_ptr<T> Started(Wire wire) {
        std::shared_ptr<T> task;
        const std::size_t before = server.Stanzas().size();
        OnNet([&] {
            task = std::make_shared<T>(client());
            task->Timeout.Add([this](Task*, const EventArgs&) { timeouts++; });
            wire(*task);
            task->Start();
        });
        EXPECT_TRUE(ServerGot(before + 1));
        return task;
    }

    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Lets the network thread handle what the server sent so far.
    void Settle();
    // Moves the clock past the request time-out and lets the runner look.
    void ExpireTimeouts();
    // Every stanza the client wrote, as written.
    std::vector<std::string> Output() const;
    // The one written stanza that carries the id attribute; "" when none.
    std::string WrittenWithId(const std::string& id) const;
    // The server sends the text; returns once the client has handled it.
    void Push(const std::string& xml);
    // Returns once the client has handled everything the server sent before.
    void Sync();
    // The type and addressee of what the client sent back with the id; ""
    // when nothing.
    std::string AnswerTypeFor(const std::string& id) const;
    std::string AnswerTo(const std::string& id) const;
    // Waits until the server has received `count` stanzas in all.
    bool ServerGot(std::size_t count) { return server.WaitForStanzas(count); }

    ScopedManualClock clock;
    DevServer server;
    std::atomic<int> timeouts{0};
    TalkThread net{"network"};

private:
    std::unique_ptr<XmppPump> pump_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> output_;
    bool open_ = false;
    int syncs_ = 0;
};

}  // namespace mavrel

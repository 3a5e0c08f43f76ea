/*
 * Tests threads that run a message loop: posting, synchronous sends, clearing, stopping, failing
 * handlers and finding the current thread. Handlers record what ran and where, and the test thread
 * waits for them through condition variables, joins or the return of Send. Many cases guard
 * against a hang, so a broken rule may show as a test that never ends rather than as a failed
 * check.
 */
#include "xmpp/threads/CrashRecord.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/threads/ThreadExceptionHandler.h"
#include "xmpp/threads/ThreadManager.h"

#include "device/Files.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

// Records the ids it runs and on which thread, and lets a test wait for them.
class Collector : public MessageHandler {
public:
    void OnMessage(Message& m) override {
        // Throws before anything is recorded, so a failing message never counts towards WaitFor.
        if (m.messageID == kThrow) {
            throw std::runtime_error("handler failed");
        }
        std::lock_guard lock(mutex_);
        ids_.push_back(m.messageID);
        threads_.push_back(std::this_thread::get_id());
        cv_.notify_all();
    }
    // Returns a copy made under the lock, so the caller can read it while the worker goes on
    // recording. There is no time limit: if fewer than n messages arrive, this blocks for good.
    std::vector<int> WaitFor(std::size_t n) {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return ids_.size() >= n; });
        return ids_;
    }
    // The index must already be recorded, or at() throws; call WaitFor first.
    std::thread::id ThreadOf(std::size_t i) {
        std::lock_guard lock(mutex_);
        return threads_.at(i);
    }

    static constexpr int kThrow = 666;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<int> ids_;
    std::vector<std::thread::id> threads_;
};

// Registers itself for its lifetime and writes each report down as one line of text. Tests declare
// it before their threads, so it is destroyed after them. The mutex is public because the tests
// read calls while a worker may still be adding to it.
class FakeExceptionHandler : public ThreadExceptionHandler {
public:
    FakeExceptionHandler() { Register(this); }
    ~FakeExceptionHandler() override { Register(nullptr); }
    void HandleExceptionOnThread(const std::string& thread, const std::string& type,
                                 const std::string& message) override {
        std::lock_guard lock(mutex);
        calls.push_back(thread + "|" + type + "|" + message);
    }
    void HandleDisposeOnThread(const std::string& thread) override {
        std::lock_guard lock(mutex);
        calls.push_back(thread + "|dispose");
    }
    std::mutex mutex;
    std::vector<std::string> calls;
};

TEST(TalkThreadTest, PostsRunOnTheThreadInPostingOrder) {
    TalkThread t("worker");
    Collector c;
    t.Start();
    for (int i = 0; i < 100; ++i) {
        t.Post(&c, i);
    }
    const auto ids = c.WaitFor(100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ids[i], i);
    }
    EXPECT_NE(c.ThreadOf(0), std::this_thread::get_id());
    t.Stop();
    EXPECT_FALSE(t.IsRunning());
}

TEST(TalkThreadTest, SendWaitsUntilTheHandlerHasRunOnTheTarget) {
    TalkThread t;
    t.Start();
    // The fields need no lock: the test reads them after Send has returned, and by then the
    // handler must have finished. The payload is used without a null check, so this handler must
    // be sent an int.
    struct H : MessageHandler {
        void OnMessage(Message& m) override {
            ran_on = std::this_thread::get_id();
            value = m.DataAs<TypedMessageData<int>>()->data();
        }
        std::thread::id ran_on;
        int value = 0;
    } h;
    ASSERT_TRUE(t.Send(&h, 1, std::make_shared<TypedMessageData<int>>(42)));
    EXPECT_EQ(h.value, 42);
    EXPECT_NE(h.ran_on, std::this_thread::get_id());
}

TEST(TalkThreadTest, SendToItselfRunsInlineAndNestedSendsBetweenThreadsFinish) {
    TalkThread a("a");
    TalkThread b("b");
    a.Start();
    b.Start();
    // main -> a, whose handler sends to b, whose handler sends back to a (which
    // is blocked in its own Send and must serve it) and to b itself (inline).
    struct H : MessageHandler {
        void OnMessage(Message& m) override {
            if (m.messageID == 1) {
                ok1 = b->Send(this, 2);
            } else if (m.messageID == 2) {
                // Each Send returns after its handler has run, so 3 is recorded before 4 is sent,
                // and seen needs no lock although two threads write to it. If the first send
                // fails, the second is not tried.
                ok2 = a->Send(this, 3) && b->Send(this, 4);
            } else {
                seen.push_back(m.messageID);
            }
        }
        TalkThread* a = nullptr;
        TalkThread* b = nullptr;
        bool ok1 = false;
        bool ok2 = false;
        std::vector<int> seen;
    } h;
    h.a = &a;
    h.b = &b;
    ASSERT_TRUE(a.Send(&h, 1));
    EXPECT_TRUE(h.ok1);
    EXPECT_TRUE(h.ok2);
    EXPECT_EQ(h.seen, (std::vector<int>{3, 4}));
}

TEST(TalkThreadTest, SendToAThreadWithoutARunningLoopFailsAtOnce) {
    Collector c;
    TalkThread never("never started");
    EXPECT_FALSE(never.Send(&c, 1));

    TalkThread stopped;
    stopped.Start();
    stopped.Stop();
    EXPECT_FALSE(stopped.Send(&c, 1));

    TalkThread* ui = ThreadManager::Instance().MainThread();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetThreadName(), "UIThread");
    // The main thread runs no loop here, so a send to it has to fail; if it waited instead, the
    // join below would never return.
    std::thread other([&] { EXPECT_FALSE(ui->Send(&c, 1)); });
    other.join();
}

TEST(TalkThreadTest, ClearReleasesAPendingSendWithoutRunningIt) {
    TalkThread t;
    t.Start();
    // Keeps the loop busy until released, so the send stays pending.
    struct Block : MessageHandler {
        void OnMessage(Message&) override {
            std::unique_lock lock(m);
            entered = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        }
        std::mutex m;
        std::condition_variable cv;
        bool entered = false;
        bool release = false;
    } block;
    Collector c;
    t.Post(&block, 1);
    {
        // Waits until the loop is inside the blocking handler. Without this the loop could still
        // take the send itself, and there would be nothing left to clear.
        std::unique_lock lock(block.m);
        block.cv.wait(lock, [&] { return block.entered; });
    }
    bool result = true;
    std::thread sender([&] { result = t.Send(&c, 9); });
    // Clear removes only what is already queued, so it must not run before the send is pending.
    // Coming too early, it would leave the sender waiting on a blocked loop.
    while (t.PendingSends() == 0) {
        std::this_thread::yield();
    }
    t.Clear(&c, 9);
    // result is a plain bool written by the other thread; the join makes it readable here. The
    // loop is still blocked at this point, so only Clear can have ended the send.
    sender.join();
    EXPECT_FALSE(result);
    {
        std::lock_guard lock(block.m);
        // Set under the lock, so that the change cannot fall between the handler's check and its
        // wait and be missed.
        block.release = true;
    }
    block.cv.notify_all();
    EXPECT_TRUE(t.Send(&c, 10));
    // Only 10 was recorded, so the cleared 9 did not run later either.
    EXPECT_EQ(c.WaitFor(1), (std::vector<int>{10}));
}

TEST(TalkThreadTest, StopWakesAnIdleLoopAndJoinsIt) {
    TalkThread t;
    t.Start();
    EXPECT_TRUE(t.IsRunning());
    t.Stop();
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(t.IsStopping());
}

TEST(TalkThreadTest, AHandlerMayDestroyItsOwnThread) {
    struct Destroyer : MessageHandler {
        void OnMessage(Message&) override {
            // Deletes the thread object from within its own loop, so the destructor cannot join,
            // and the loop must not touch the object once the handler returns. The promise is set
            // after the delete, so the wait below also covers the destructor.
            delete doomed;
            done.set_value();
        }
        TalkThread* doomed = nullptr;
        std::promise<void> done;
    };
    // Both ways in are tried, since Send has a caller still waiting for the result when the object
    // disappears.
    for (const bool viaSend : {false, true}) {
        SCOPED_TRACE(viaSend ? "send" : "post");
        Destroyer destroyer;
        destroyer.doomed = new TalkThread("doomed");
        destroyer.doomed->Start();
        auto done = destroyer.done.get_future();
        if (viaSend)
            EXPECT_TRUE(destroyer.doomed->Send(&destroyer, 1));
        else
            destroyer.doomed->Post(&destroyer, 1);
        done.wait();
    }
}

TEST(TalkThreadTest, ExceptionInAHandlerIsRecordedAndTheLoopGoesOn) {
    testkit::ScopedDataFolder folder;
    FakeExceptionHandler fake;
    TalkThread t("net");
    Collector c;
    t.Start();
    t.Post(&c, Collector::kThrow);
    t.Post(&c, 1);
    // 1 was posted behind the failing message, so its arrival shows that the loop survived.
    EXPECT_EQ(c.WaitFor(1), (std::vector<int>{1}));
    EXPECT_FALSE(t.Send(&c, Collector::kThrow));  // a throwing send reports failure
    EXPECT_TRUE(t.Send(&c, 2));
    // Ends the worker before the crash file and the recorded calls are read.
    t.Stop();

    const std::string crash = files::ReadAll(folder / "JabberCrash.txt");
    EXPECT_NE(crash.find("std::runtime_error: handler failed"), std::string::npos);
    // Two records, appended one after the other.
    EXPECT_NE(crash.find("std::runtime_error", crash.find("std::runtime_error") + 1),
              std::string::npos);
    std::lock_guard lock(fake.mutex);
    // One call for the posted failure and one for the sent one; the handlers that succeeded
    // reported nothing.
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[0], "net|std::runtime_error|handler failed");
}

TEST(TalkThreadTest, ADisposeMessageIsReportedWithNoExceptionBeforeItsObjectGoes) {
    FakeExceptionHandler fake;
    std::thread::id destroyedOn;
    struct Doomed {
        // Takes the same non-recursive mutex as the exception handler, so the object may go only
        // after HandleDisposeOnThread has returned and released it.
        ~Doomed() {
            std::lock_guard lock(fake->mutex);
            fake->calls.push_back("destroyed");
            *on = std::this_thread::get_id();
        }
        FakeExceptionHandler* fake;
        std::thread::id* on;
    };
    TalkThread t("disposer");
    t.Start();
    t.Dispose(std::unique_ptr<Doomed>(new Doomed{&fake, &destroyedOn}));
    Collector c;
    t.Post(&c, 1);  // runs after the dispose message was taken
    c.WaitFor(1);
    {
        std::lock_guard lock(fake.mutex);
        EXPECT_EQ(fake.calls, (std::vector<std::string>{"disposer|dispose", "destroyed"}));
    }
    EXPECT_EQ(destroyedOn, c.ThreadOf(0));
    t.Stop();
}

TEST(TalkThreadTest, CurrentFindsOnlyRegisteredThreads) {
    EXPECT_EQ(TalkThread::Current(), ThreadManager::Instance().MainThread());
    // Starts as a value that is not null, so a null afterwards can only have come from Current.
    TalkThread* seen = reinterpret_cast<TalkThread*>(1);
    std::thread plain([&] { seen = TalkThread::Current(); });
    plain.join();
    EXPECT_EQ(seen, nullptr);

    TalkThread t;
    t.Start();
    struct H : MessageHandler {
        void OnMessage(Message&) override { current = TalkThread::Current(); }
        TalkThread* current = nullptr;
    } h;
    ASSERT_TRUE(t.Send(&h));
    EXPECT_EQ(h.current, &t);
    EXPECT_TRUE(t.SetName("x") == false);  // only before Start
}

TEST(TalkThreadTest, ProcessMessagesForALimitedTime) {
    TalkThread t;
    Collector c;
    t.Post(&c, 1);
    t.PostDelayed(10, &c, 2);
    // The thread was never started, so the loop runs on the calling thread. The delay of 10 ms
    // falls well within the 50 ms, and WaitFor then finds both ids present.
    t.ProcessMessages(50);
    EXPECT_EQ(c.WaitFor(2), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace mavrel

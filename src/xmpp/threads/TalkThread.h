#pragma once

#include "xmpp/threads/MessageQueue.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {

// A thread that owns a message queue and runs a loop dispatching it. An
// exception that escapes a handler is reported (CrashRecord) and the loop goes
// on. The loop waits in its socket server's reactor (its own one unless it is
// given one), so the sockets made on the thread complete on it. The thread
// that first uses the registry is wrapped as "UIThread": it has a queue but
// runs no loop and no reactor.
class TalkThread : public MessageQueue {
public:
    enum ThreadPriority { PRIORITY_NORMAL = 0, PRIORITY_IDLE = 1, PRIORITY_CRITICAL = 2 };

    explicit TalkThread(std::string threadName = "");
    TalkThread(std::shared_ptr<TalkSocketServer> ss, std::string threadName);
    // Stops and joins the thread and unregisters it.
    ~TalkThread() override;

    // Starts the loop on a new thread; only the first call does anything.
    void Start();
    // Asks the loop to end once nothing is ready, wakes it and waits for the
    // thread to end (unless called on the thread itself).
    void Stop() override;
    void Join();

    bool Started() const { return started_.load(); }
    // True while the loop runs and accepts synchronous sends.
    bool IsRunning() const { return running_.load(); }
    bool IsCurrent() const;
    static TalkThread* Current();

    // Runs the handler on this thread and waits until it has run. Gives false,
    // without running it, when the thread is stopping, has no running loop, or
    // the send was cleared; also false when the handler threw.
    bool Send(MessageHandler* phandler, std::int32_t messageId = -1,
              std::shared_ptr<MessageData> pData = nullptr);

    bool SetName(std::string name);
    std::string GetThreadName() const { return threadName_; }
    bool SetPriority(ThreadPriority priority) {
        priority_ = priority;
        return true;
    }

    using MessageQueue::Clear;
    // Also releases matching pending sends; their senders get false.
    void Clear(MessageHandler* phandler, std::int32_t id) override;

    // Dispatches messages for cmsLoop ms (kForever: until stopped and empty).
    // Gives false when the queue is stopped and empty.
    bool ProcessMessages(std::int64_t cmsLoop);

    // Synchronous sends waiting to be run.
    std::size_t PendingSends();

protected:
    void ReceiveSends() override;
    void DisposeTaken() override;

private:
    friend class ThreadManager;
    struct ForCurrentThread {};
    TalkThread(ForCurrentThread, std::string threadName);

    struct SendState {
        Message msg;
        std::shared_ptr<ManualResetEvent> senderEvent;
        std::atomic<bool> ready{false};
        std::atomic<bool> ran{false};
    };

    void Run();
    bool DispatchGuarded(Message& msg);
    void ReleaseSends(std::vector<std::shared_ptr<SendState>> sends);

    std::string threadName_;
    ThreadPriority priority_ = PRIORITY_NORMAL;
    std::thread thread_;
    std::atomic<std::thread::id> threadId_{};
    std::atomic<bool> started_{false};
    std::atomic<bool> running_{false};
    std::vector<std::shared_ptr<SendState>> sendlist_;
    std::atomic<bool> has_sends_{false};
};

}  // namespace mavrel

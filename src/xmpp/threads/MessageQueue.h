#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/threads/ManualResetEvent.h"
#include "xmpp/threads/Message.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace mavrel {

class TalkSocketServer;

// A FIFO of ready messages plus a list of delayed ones, served by one thread.
// Post and PostDelayed may be called from any thread; Get, Peek and Dispatch
// only from the queue's own thread. With a socket server the loop waits in
// the server's reactor, so socket completions and posts wake the same wait.
class MessageQueue {
public:
    static constexpr int kForever = -1;
    static constexpr std::int32_t MQID_ANY = -1;
    static constexpr std::int32_t MQID_DISPOSE = -2;

    explicit MessageQueue(std::shared_ptr<TalkSocketServer> ss = nullptr);
    virtual ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // Raises QueueDestroyed; the destructor calls it first.
    virtual void SignalQueueDestroyed();
    virtual void Stop();
    bool IsStopping() const { return fStop_.load(); }
    void Restart() { fStop_ = false; }

    // Takes the next due message, waiting at most cmsWait ms (kForever: no
    // limit). A stopped queue still hands out what is ready or due and then
    // returns false.
    bool Get(Message& pmsg, std::int64_t cmsWait);
    // Like Get, but the message stays for the next Get.
    bool Peek(Message& pmsg, std::int64_t cmsWait);
    // 0 when a message is ready, else the time until the first delayed one
    // falls due, else kForever.
    std::int64_t GetDelay();

    void Post(MessageHandler* phandler, std::int32_t id = 0,
              std::shared_ptr<MessageData> pdata = nullptr);
    void PostDelayed(std::int64_t cmsDelay, MessageHandler* phandler, std::int32_t id = 0,
                     std::shared_ptr<MessageData> pdata = nullptr);

    // Drops pending messages of the handler (nullptr: any) with the id
    // (MQID_ANY: any).
    void Clear(MessageHandler* phandler) { Clear(phandler, MQID_ANY); }
    virtual void Clear(MessageHandler* phandler, std::int32_t id);
    // How many messages of the handler wait, ready or delayed.
    std::size_t PendingFor(MessageHandler* phandler);

    void Dispatch(Message& pmsg);

    // Releases the object on the queue's thread.
    template <class T>
    void Dispose(std::unique_ptr<T> doomed) {
        if (doomed) {
            Post(nullptr, MQID_DISPOSE, std::make_shared<DisposeData<T>>(std::move(doomed)));
        }
    }

    // Wakes a loop waiting in Get.
    void WakeUp();

    // The server whose reactor the loop waits in; nullptr for none.
    const std::shared_ptr<TalkSocketServer>& SocketServer() const { return ss_; }

    // Raised on the destroying thread while the queue is being destroyed:
    // handlers may compare the pointer but must not call into the queue.
    Event<MessageQueue*, const EventArgs&> QueueDestroyed;

protected:
    // What wakes the loop. Taken before a message goes in, because its
    // handler may destroy the queue.
    struct Waker {
        std::shared_ptr<ManualResetEvent> event;
        std::shared_ptr<TalkSocketServer> ss;
        void operator()() const;
    };
    Waker TakeWaker() const { return Waker{event_, ss_}; }

    virtual void ReceiveSends() {}
    // Called once for each dispose message the loop takes, before its
    // payload is released.
    virtual void DisposeTaken() {}
    static bool Matches(const Message& msg, MessageHandler* phandler, std::int32_t id);
    void EnsureActive();

    std::recursive_mutex crit_;
    // Shared so a sender blocked in TalkThread::Send can be signalled safely.
    std::shared_ptr<ManualResetEvent> event_ = std::make_shared<ManualResetEvent>(true);
    std::atomic<bool> fStop_{false};
    // Cleared when the queue is destroyed; a loop holds its own reference, so
    // a handler that destroys the queue on its thread can be noticed.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

private:
    // Waits for a post, a delayed message or (with a socket server) a socket
    // completion; waitMs < 0: no limit.
    void WaitForWork(std::int64_t waitMs);
    // Runs the socket completions that are ready while messages keep coming,
    // so a busy queue never starves its sockets.
    void PollSocketsIfDue(std::int64_t now);

    const std::shared_ptr<TalkSocketServer> ss_;
    std::int64_t lastSocketTurnMs_ = 0;
    // Written under crit_; read without it by the queue's own thread.
    std::atomic<bool> fPeekKeep_{false};
    Message msgPeek_;
    std::atomic<bool> active_{false};
    std::deque<Message> msgq_;
    std::deque<DelayedMessage> dmsgq_;
};

}  // namespace mavrel

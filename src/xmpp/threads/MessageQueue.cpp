#include "xmpp/threads/MessageQueue.h"

#include "xmpp/net/SocketServer.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/threads/MessageQueueManager.h"
#include "xmpp/threads/Time.h"

#include <algorithm>

namespace mavrel {

namespace {
// How long a queue that always has messages ready may go without running
// its socket completions.
constexpr std::int64_t kSocketTurnMs = 1;
}  // namespace

MessageQueue::MessageQueue(std::shared_ptr<TalkSocketServer> ss) : ss_(std::move(ss)) {}

MessageQueue::~MessageQueue() {
    SignalQueueDestroyed();
    alive_->store(false);
    if (active_.load()) {
        MessageQueueManager::Instance().Remove(this);
    }
}

void MessageQueue::SignalQueueDestroyed() {
    QueueDestroyed.Raise(this, EventArgs{});
}

void MessageQueue::Stop() {
    fStop_ = true;
    WakeUp();
}

void MessageQueue::WakeUp() {
    TakeWaker()();
}

void MessageQueue::Waker::operator()() const {
    event->Set();
    if (ss)
        ss->WakeUp();
}

void MessageQueue::WaitForWork(std::int64_t waitMs) {
    if (!ss_) {
        event_->Wait(waitMs);
        return;
    }
    constexpr std::int64_t kLongest = 1'000'000'000;
    ss_->Wait(waitMs < 0 ? -1 : static_cast<int>(std::min(waitMs, kLongest)), true);
    lastSocketTurnMs_ = Time::NowMs();
}

void MessageQueue::PollSocketsIfDue(std::int64_t now) {
    if (ss_ && now - lastSocketTurnMs_ >= kSocketTurnMs) {
        lastSocketTurnMs_ = now;
        ss_->Wait(0, true);
    }
}

void MessageQueue::EnsureActive() {
    // Registered before the queue's lock is taken, so the lock order is always
    // manager, then queue (the manager's Clear walks queues under its lock).
    if (!active_.exchange(true)) {
        MessageQueueManager::Instance().Add(this);
    }
}

bool MessageQueue::Get(Message& pmsg, std::int64_t cmsWait) {
    // Only this thread keeps a peeked message, so without one no lock is needed.
    if (fPeekKeep_.load()) {
        std::lock_guard lock(crit_);
        if (fPeekKeep_) {
            pmsg = std::move(msgPeek_);
            msgPeek_ = Message();
            fPeekKeep_ = false;
            return true;
        }
    }
    const auto alive = alive_;
    // Clock readings cost a call each; a wait without end needs no start.
    const std::int64_t start = cmsWait == kForever ? 0 : Time::NowMs();
    std::int64_t now = start;
    // A reading taken just after the reactor ran, or none.
    std::int64_t afterWait = -1;
    for (;;) {
        event_->Reset();
        // Before the checks below: a wake-up the reactor hands over here
        // must not stand for a send or post that comes after them.
        PollSocketsIfDue(afterWait >= 0 ? afterWait : Time::NowMs());
        afterWait = -1;
        if (!alive->load())
            return false;
        ReceiveSends();
        if (!alive->load())
            return false;
        std::int64_t nextDelay = kForever;
        // Released after the lock: a payload may own, and destroy, this queue.
        std::vector<Message> disposed;
        bool got = false;
        {
            std::lock_guard lock(crit_);
            now = Time::NowMs();
            while (!dmsgq_.empty()) {
                if (now < dmsgq_.front().msTrigger_) {
                    nextDelay = dmsgq_.front().msTrigger_ - now;
                    break;
                }
                msgq_.push_back(std::move(dmsgq_.front().msg_));
                dmsgq_.pop_front();
            }
            while (!msgq_.empty()) {
                Message msg = std::move(msgq_.front());
                msgq_.pop_front();
                if (msg.messageID == MQID_DISPOSE) {
                    // The payload is released on the queue's thread.
                    disposed.push_back(std::move(msg));
                    continue;
                }
                pmsg = std::move(msg);
                got = true;
                break;
            }
        }
        for (std::size_t i = 0; i < disposed.size(); ++i)
            DisposeTaken();
        if (got)
            return true;  // what was disposed goes on the way out, as before
        disposed.clear();
        if (!alive->load())
            return false;
        if (fStop_.load()) {
            return false;
        }
        std::int64_t wait;
        if (cmsWait == kForever) {
            wait = nextDelay;
        } else {
            wait = std::max<std::int64_t>(0, cmsWait - (now - start));
            if (nextDelay != kForever && nextDelay < wait) {
                wait = nextDelay;
            }
        }
        WaitForWork(wait);
        now = ss_ ? lastSocketTurnMs_ : Time::NowMs();
        afterWait = now;
        if (cmsWait != kForever && now - start >= cmsWait) {
            return false;
        }
    }
}

bool MessageQueue::Peek(Message& pmsg, std::int64_t cmsWait) {
    {
        std::lock_guard lock(crit_);
        if (fPeekKeep_) {
            pmsg = msgPeek_;
            return true;
        }
    }
    if (!Get(pmsg, cmsWait)) {
        return false;
    }
    std::lock_guard lock(crit_);
    msgPeek_ = pmsg;
    fPeekKeep_ = true;
    return true;
}

std::int64_t MessageQueue::GetDelay() {
    std::lock_guard lock(crit_);
    if (fPeekKeep_ || !msgq_.empty()) {
        return 0;
    }
    if (!dmsgq_.empty()) {
        return std::max<std::int64_t>(0, dmsgq_.front().msTrigger_ - Time::NowMs());
    }
    return kForever;
}

void MessageQueue::Post(MessageHandler* phandler, std::int32_t id,
                        std::shared_ptr<MessageData> pdata) {
    EnsureActive();
    // Taken before the message is in: its handler may destroy the queue.
    Waker wake;
    {
        std::lock_guard lock(crit_);
        wake = TakeWaker();
        msgq_.emplace_back(phandler, id, std::move(pdata));
    }
    wake();
}

void MessageQueue::PostDelayed(std::int64_t cmsDelay, MessageHandler* phandler, std::int32_t id,
                               std::shared_ptr<MessageData> pdata) {
    EnsureActive();
    // Taken before the message is in: its handler may destroy the queue.
    Waker wake;
    {
        std::lock_guard lock(crit_);
        wake = TakeWaker();
        Message msg(phandler, id, std::move(pdata));
        msg.cmsDelay_ = cmsDelay;
        msg.msTrigger_ = Time::NowMs() + cmsDelay;
        const std::int64_t trigger = msg.msTrigger_;
        // Behind every entry with the same trigger, so equal times keep posting order.
        auto at = std::upper_bound(
            dmsgq_.begin(), dmsgq_.end(), trigger,
            [](std::int64_t t, const DelayedMessage& d) { return t < d.msTrigger_; });
        dmsgq_.emplace(at, cmsDelay, trigger, std::move(msg));
    }
    wake();
}

bool MessageQueue::Matches(const Message& msg, MessageHandler* phandler, std::int32_t id) {
    return (phandler == nullptr || msg.phandler == phandler) &&
           (id == MQID_ANY || msg.messageID == id);
}

void MessageQueue::Clear(MessageHandler* phandler, std::int32_t id) {
    std::lock_guard lock(crit_);
    if (fPeekKeep_ && Matches(msgPeek_, phandler, id)) {
        msgPeek_ = Message();
        fPeekKeep_ = false;
    }
    std::erase_if(msgq_, [&](const Message& m) { return Matches(m, phandler, id); });
    std::erase_if(dmsgq_, [&](const DelayedMessage& d) { return Matches(d.msg_, phandler, id); });
}

std::size_t MessageQueue::PendingFor(MessageHandler* phandler) {
    std::lock_guard lock(crit_);
    std::size_t n = fPeekKeep_ && Matches(msgPeek_, phandler, MQID_ANY) ? 1 : 0;
    n += static_cast<std::size_t>(std::count_if(msgq_.begin(), msgq_.end(), [&](const Message& m) {
        return Matches(m, phandler, MQID_ANY);
    }));
    n += static_cast<std::size_t>(std::count_if(
        dmsgq_.begin(), dmsgq_.end(),
        [&](const DelayedMessage& d) { return Matches(d.msg_, phandler, MQID_ANY); }));
    return n;
}

void MessageQueue::Dispatch(Message& pmsg) {
    if (pmsg.phandler != nullptr) {
        pmsg.phandler->OnMessage(pmsg);
    }
}

}  // namespace mavrel

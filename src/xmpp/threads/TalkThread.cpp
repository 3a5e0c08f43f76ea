#include "xmpp/threads/TalkThread.h"

#include "xmpp/net/PhysicalSocketServer.h"
#include "xmpp/threads/CrashRecord.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/threads/ThreadExceptionHandler.h"
#include "xmpp/threads/ThreadManager.h"
#include "xmpp/threads/Time.h"

namespace mavrel {

TalkThread::TalkThread(std::string threadName)
    : TalkThread(std::make_shared<PhysicalSocketServer>(), std::move(threadName)) {}

TalkThread::TalkThread(std::shared_ptr<TalkSocketServer> ss, std::string threadName)
    : MessageQueue(ss ? std::move(ss) : std::make_shared<PhysicalSocketServer>()),
      threadName_(std::move(threadName)) {
    ThreadManager::Instance().Add(this);
}

TalkThread::TalkThread(ForCurrentThread, std::string threadName)
    : threadName_(std::move(threadName)) {
    threadId_ = std::this_thread::get_id();
    started_ = true;
}

TalkThread::~TalkThread() {
    Stop();
    if (thread_.joinable()) {
        thread_.detach();  // only when destroyed on its own thread
    }
    std::vector<std::shared_ptr<SendState>> left;
    {
        std::lock_guard lock(crit_);
        running_ = false;
        left.swap(sendlist_);
    }
    ReleaseSends(std::move(left));
    ThreadManager::Instance().Remove(this);
}

void TalkThread::Start() {
    if (started_.exchange(true)) {
        return;
    }
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

void TalkThread::Stop() {
    MessageQueue::Stop();
    Join();
}

void TalkThread::Join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        WakeUp();
        thread_.join();
    }
}

bool TalkThread::IsCurrent() const {
    return threadId_.load() == std::this_thread::get_id();
}

TalkThread* TalkThread::Current() {
    return ThreadManager::Instance().CurrentThread();
}

bool TalkThread::SetName(std::string name) {
    if (started_.load()) {
        return false;
    }
    threadName_ = std::move(name);
    return true;
}

void TalkThread::Run() {
    const auto alive = alive_;
    threadId_ = std::this_thread::get_id();
    ProcessMessages(kForever);
    if (!alive->load())
        return;  // a handler destroyed the thread, which released its sends
    std::vector<std::shared_ptr<SendState>> left;
    {
        std::lock_guard lock(crit_);
        running_ = false;
        left.swap(sendlist_);
    }
    ReleaseSends(std::move(left));
}

bool TalkThread::DispatchGuarded(Message& msg) {
    try {
        Dispatch(msg);
        return true;
    } catch (...) {
        CrashRecord::Report(threadName_.empty() ? "network thread" : threadName_,
                            std::current_exception());
        return false;
    }
}

bool TalkThread::ProcessMessages(std::int64_t cmsLoop) {
    // A handler may destroy this thread; then nothing here may touch it again.
    const auto alive = alive_;
    const std::int64_t end = cmsLoop == kForever ? 0 : Time::NowMs() + cmsLoop;
    std::int64_t wait = cmsLoop;
    for (;;) {
        Message msg;
        if (!Get(msg, wait) || !alive->load()) {
            return false;
        }
        DispatchGuarded(msg);
        if (!alive->load()) {
            return false;
        }
        if (cmsLoop != kForever) {
            const std::int64_t now = Time::NowMs();
            if (now >= end) {
                return true;
            }
            wait = end - now;
        }
    }
}

bool TalkThread::Send(MessageHandler* phandler, std::int32_t messageId,
                      std::shared_ptr<MessageData> pData) {
    if (fStop_.load()) {
        return false;
    }
    Message msg(phandler, messageId, std::move(pData));
    if (IsCurrent()) {
        return DispatchGuarded(msg);
    }
    TalkThread* current = Current();
    auto state = std::make_shared<SendState>();
    state->msg = std::move(msg);
    state->senderEvent =
        current != nullptr ? current->event_ : std::make_shared<ManualResetEvent>(false);
    EnsureActive();
    // Taken before the send is in: its handler may destroy this thread.
    Waker wake;
    {
        std::lock_guard lock(crit_);
        if (!running_.load() || fStop_.load()) {
            return false;
        }
        wake = TakeWaker();
        sendlist_.push_back(state);
        has_sends_ = true;
    }
    wake();

    bool waited = false;
    for (;;) {
        state->senderEvent->Reset();
        if (current != nullptr) {
            current->ReceiveSends();  // two threads sending to each other both make progress
        }
        if (state->ready.load()) {
            break;
        }
        state->senderEvent->Wait(kForever);
        waited = true;
    }
    if (waited && current != nullptr) {
        current->event_->Set();  // a post that came in meanwhile is looked at again
    }
    return state->ran.load();
}

void TalkThread::DisposeTaken() {
    ThreadExceptionHandler::NotifyDisposed(threadName_);
}

void TalkThread::ReceiveSends() {
    if (!has_sends_.load()) {
        return;
    }
    const auto alive = alive_;
    std::unique_lock lock(crit_);
    while (!sendlist_.empty()) {
        std::shared_ptr<SendState> state = sendlist_.front();
        sendlist_.erase(sendlist_.begin());
        lock.unlock();
        const bool ran = DispatchGuarded(state->msg);
        if (!alive->load()) {
            // Destroyed by the handler: only the send's own state is left.
            state->ran = ran;
            state->ready = true;
            state->senderEvent->Set();
            return;
        }
        lock.lock();
        state->ran = ran;
        state->ready = true;
        state->senderEvent->Set();
    }
    has_sends_ = false;
}

std::size_t TalkThread::PendingSends() {
    std::lock_guard lock(crit_);
    return sendlist_.size();
}

void TalkThread::ReleaseSends(std::vector<std::shared_ptr<SendState>> sends) {
    for (auto& s : sends) {
        s->ready = true;
        s->senderEvent->Set();
    }
}

void TalkThread::Clear(MessageHandler* phandler, std::int32_t id) {
    std::vector<std::shared_ptr<SendState>> released;
    {
        std::lock_guard lock(crit_);
        for (auto it = sendlist_.begin(); it != sendlist_.end();) {
            if (Matches((*it)->msg, phandler, id)) {
                released.push_back(*it);
                it = sendlist_.erase(it);
            } else {
                ++it;
            }
        }
        MessageQueue::Clear(phandler, id);
    }
    ReleaseSends(std::move(released));
}

}  // namespace mavrel

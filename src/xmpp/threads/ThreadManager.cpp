#include "xmpp/threads/ThreadManager.h"

#include "xmpp/threads/TalkThread.h"

#include <algorithm>
#include <thread>

namespace mavrel {

ThreadManager& ThreadManager::Instance() {
    // Never destroyed: threads may unregister during static destruction.
    static ThreadManager* instance = new ThreadManager();
    return *instance;
}

ThreadManager::ThreadManager()
    : main_thread_(new TalkThread(TalkThread::ForCurrentThread{}, "UIThread")) {
    threads_.push_back(main_thread_.get());
}

void ThreadManager::Add(TalkThread* thread) {
    std::lock_guard lock(crit_);
    threads_.push_back(thread);
}

void ThreadManager::Remove(TalkThread* thread) {
    std::lock_guard lock(crit_);
    std::erase(threads_, thread);
}

TalkThread* ThreadManager::CurrentThread() {
    const auto self = std::this_thread::get_id();
    std::lock_guard lock(crit_);
    for (TalkThread* t : threads_) {
        if (t->threadId_.load() == self) {
            return t;
        }
    }
    return nullptr;
}

std::vector<TalkThread*> ThreadManager::Threads() const {
    std::lock_guard lock(crit_);
    return threads_;
}

}  // namespace mavrel

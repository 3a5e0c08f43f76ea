#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace mavrel {

class TalkThread;

// The registry of every TalkThread. Made on first use, when it wraps the
// calling thread (the application's main thread) as "UIThread".
class ThreadManager {
public:
    static ThreadManager& Instance();

    void Add(TalkThread* thread);
    void Remove(TalkThread* thread);
    // The caller's registered thread, or nullptr.
    TalkThread* CurrentThread();
    TalkThread* MainThread() const { return main_thread_.get(); }
    // A copy of the registered threads, in registration order.
    std::vector<TalkThread*> Threads() const;

private:
    ThreadManager();

    mutable std::mutex crit_;
    std::vector<TalkThread*> threads_;
    std::unique_ptr<TalkThread> main_thread_;
};

}  // namespace mavrel

#pragma once

#include <mutex>

namespace mavrel {

// A re-entrant lock with the Enter and Leave names of the stack. It also
// meets the standard lockable shape, so std::lock_guard takes it too.
class CriticalSection {
public:
    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }
    bool TryEnter() { return mutex_.try_lock(); }

    void lock() { Enter(); }
    void unlock() { Leave(); }
    bool try_lock() { return TryEnter(); }

private:
    std::recursive_mutex mutex_;
};

// Holds a CriticalSection from construction until Dispose or destruction,
// whichever comes first; the lock is released once.
class CritScope {
public:
    explicit CritScope(CriticalSection& cs) : cs_(&cs) { cs_->Enter(); }
    ~CritScope() { Dispose(); }
    CritScope(const CritScope&) = delete;
    CritScope& operator=(const CritScope&) = delete;

    void Dispose() {
        if (cs_ != nullptr) {
            cs_->Leave();
            cs_ = nullptr;
        }
    }

private:
    CriticalSection* cs_;
};

}  // namespace mavrel

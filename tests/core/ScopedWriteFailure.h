#pragma once

#include <sys/resource.h>

#include <csignal>

namespace mavrel::testing_fakes {

// Makes every file write beyond a few bytes fail (EFBIG) while it lives, also
// for root, who ignores folder permissions: a file-size limit with SIGXFSZ
// ignored.
class ScopedWriteFailure {
public:
    ScopedWriteFailure() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved_;
        tiny.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~ScopedWriteFailure() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace mavrel::testing_fakes

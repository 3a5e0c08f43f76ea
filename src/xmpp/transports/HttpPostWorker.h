#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace mavrel {

// One HTTP POST at a time on a worker thread of its own (libcurl). The body
// is handed over when the request starts, so the worker never reads the
// caller's state. The result callback runs on the worker thread; a request
// that was aborted, or replaced by a newer one, reports nothing.
class HttpPostWorker {
public:
    enum class Failure { None, Connect, Timeout, Other, InvalidArgument };
    struct Result {
        Failure failure = Failure::None;
        long status = 0;  // 0 without an HTTP answer
        std::string body;
    };
    using Callback = std::function<void(const Result&)>;
    // An answer body longer than this ends the request as failed (Other):
    // a server cannot make the client hold an unbounded answer.
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{4} << 20;

    HttpPostWorker();
    // Aborts what runs and joins the worker.
    ~HttpPostWorker();
    HttpPostWorker(const HttpPostWorker&) = delete;
    HttpPostWorker& operator=(const HttpPostWorker&) = delete;

    // Replaces any request still running.
    void Post(std::string url, std::string body, long timeoutMs, Callback done);
    void Abort();
    // Waits up to ms for the running request to end; false when it still runs.
    bool WaitIdle(int ms);

private:
    struct Job {
        std::uint64_t id;
        std::string url;
        std::string body;
        long timeoutMs;
        Callback done;
    };

    void Run();
    void Perform(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;
    std::uint64_t current_ = 0;  // the id whose result still counts
    std::uint64_t lastId_ = 0;
    bool stop_ = false;
    bool busy_ = false;
    std::condition_variable idle_;
    void* multi_ = nullptr;  // CURLM*, touched by the worker (and wakeup)
    std::thread thread_;
};

}  // namespace mavrel

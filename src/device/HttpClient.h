#pragma once

#include "device/MainThreadQueue.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace mavrel {

struct HttpResult {
    // True for a complete 2xx response.
    bool ok = false;
    // The final response's status; 0 when none arrived.
    int httpStatus = 0;
    // The body of a complete response (also of a non-2xx one); empty on a
    // transfer error.
    std::string body;
    // Empty when ok.
    std::string error;
    // The final response's Content-Length header; -1 when it had none.
    std::int64_t contentLength = -1;
};

struct HttpOptions {
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
    std::chrono::milliseconds timeout{30'000};
    std::chrono::milliseconds connectTimeout{10'000};
};

// Asynchronous HTTP GET (http and https only, up to 5 redirects) on one
// worker thread. Every callback runs through the given MainThreadQueue, never
// on the worker. Cancel, like destruction, drops every outstanding request:
// none of their callbacks runs afterwards, even one already queued. The client
// may be used again after Cancel.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    explicit HttpClient(HttpOptions options = {},
                        MainThreadQueue& queue = MainThreadQueue::Instance());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Get(std::string url, Callback callback);
    // The text percent-encoded for one path segment or query value: every
    // byte but the unreserved letters, digits and "-._~".
    static std::string EscapeComponent(std::string_view text);
    // Stops and joins the worker; outstanding requests end without callbacks.
    void Cancel();

private:
    // Callbacks pass through the gate of the generation they were requested
    // in; Cancel closes it. Recursive so a callback may destroy the client.
    struct Gate {
        std::recursive_mutex mutex;
        bool open = true;
    };
    struct Request {
        std::string url;
        Callback callback;
        std::shared_ptr<Gate> gate;
    };
    struct Transfer;

    void Run();
    void Start(Request request);
    void Finish(Transfer& transfer, int code);

    const HttpOptions options_;
    MainThreadQueue& queue_;
    void* multi_;  // CURLM*, kept out of this header

    std::mutex lifecycleMutex_;  // held while the worker starts or stops
    std::thread worker_;

    std::mutex mutex_;  // guards what follows
    std::deque<Request> incoming_;
    bool stop_ = false;
    std::shared_ptr<Gate> gate_;
};

}  // namespace mavrel

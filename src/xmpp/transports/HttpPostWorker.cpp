#include "xmpp/transports/HttpPostWorker.h"

#include <curl/curl.h>

#include <chrono>

namespace mavrel {

namespace {
// Taking less than offered makes curl end the transfer with a write error.
std::size_t Collect(char* data, std::size_t size, std::size_t n, void* out) {
    auto* body = static_cast<std::string*>(out);
    const std::size_t bytes = size * n;
    if (bytes > HttpPostWorker::kMaxAnswerBytes - body->size())
        return 0;
    body->append(data, bytes);
    return bytes;
}

// The whole process shares curl's global set-up.
void GlobalInit() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}
}  // namespace

HttpPostWorker::HttpPostWorker() {
    GlobalInit();
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
}

HttpPostWorker::~HttpPostWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        current_ = 0;
        next_.reset();
    }
    wake_.notify_all();
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpPostWorker::Post(std::string url, std::string body, long timeoutMs, Callback done) {
    {
        std::lock_guard lock(mutex_);
        current_ = ++lastId_;
        next_ = Job{current_, std::move(url), std::move(body), timeoutMs, std::move(done)};
    }
    wake_.notify_all();
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpPostWorker::Abort() {
    {
        std::lock_guard lock(mutex_);
        current_ = 0;
        next_.reset();
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

bool HttpPostWorker::WaitIdle(int ms) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(ms),
                          [&] { return !busy_ && !next_.has_value(); });
}

void HttpPostWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || next_.has_value(); });
            if (stop_)
                return;
            job = std::move(*next_);
            next_.reset();
            busy_ = true;
        }
        Perform(job);
        {
            std::lock_guard lock(mutex_);
            busy_ = next_.has_value();
        }
        idle_.notify_all();
    }
}

void HttpPostWorker::Perform(Job& job) {
    auto* multi = static_cast<CURLM*>(multi_);
    CURL* easy = curl_easy_init();
    Result result;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 10'000L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxAnswerBytes));
    bool valid = curl_multi_add_handle(multi, easy) == CURLM_OK;
    CURLcode code = CURLE_OK;
    bool aborted = false;
    int running = valid ? 1 : 0;
    while (running > 0) {
        curl_multi_perform(multi, &running);
        if (running == 0)
            break;
        {
            std::lock_guard lock(mutex_);
            aborted = current_ != job.id || stop_;
        }
        if (aborted)
            break;
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    if (valid && !aborted) {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy)
                code = msg->data.result;
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    if (aborted)
        return;
    if (!valid || code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL)
        result.failure = Failure::InvalidArgument;
    else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
             code == CURLE_COULDNT_RESOLVE_PROXY)
        result.failure = Failure::Connect;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        result.failure = Failure::Timeout;
    else if (code != CURLE_OK)
        result.failure = Failure::Other;
    Callback done;
    {
        std::lock_guard lock(mutex_);
        if (current_ != job.id)
            return;  // aborted or replaced meanwhile
        current_ = 0;
        done = std::move(job.done);
    }
    if (done)
        done(result);
}

}  // namespace mavrel

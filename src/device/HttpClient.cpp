#include "device/HttpClient.h"

#include "device/Log.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <utility>

namespace mavrel {

namespace {

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("curl_global_init failed");
        }
    });
}

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

struct HttpClient::Transfer {
    Request request;
    CURL* easy = nullptr;
    std::size_t cap = 0;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t len = size * count;
        if (len > self->cap - self->body.size()) {
            self->tooLarge = true;
            return 0;  // anything but len aborts the transfer
        }
        self->body.append(data, len);
        return len;
    }
};

HttpClient::HttpClient(HttpOptions options, MainThreadQueue& queue)
    : options_(options), queue_(queue), gate_(std::make_shared<Gate>()) {
    GlobalInitOnce();
    multi_ = curl_multi_init();
    if (!multi_)
        throw std::runtime_error("curl_multi_init failed");
}

HttpClient::~HttpClient() {
    Cancel();
    curl_multi_cleanup(Multi(multi_));
}

void HttpClient::Get(std::string url, Callback callback) {
    std::lock_guard life(lifecycleMutex_);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back({std::move(url), std::move(callback), gate_});
        stop_ = false;
    }
    if (!worker_.joinable())
        worker_ = std::thread([this] { Run(); });
    curl_multi_wakeup(Multi(multi_));
}

void HttpClient::Cancel() {
    std::shared_ptr<Gate> old;
    std::deque<Request> dropped;
    {
        std::lock_guard life(lifecycleMutex_);
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            dropped.swap(incoming_);
            old = std::exchange(gate_, std::make_shared<Gate>());
        }
        curl_multi_wakeup(Multi(multi_));
        if (worker_.joinable())
            worker_.join();
    }
    // Outside the lifecycle lock: a callback running now on the main thread
    // may call Get, and closing the gate waits for that callback to end.
    std::lock_guard gate(old->mutex);
    old->open = false;
}

void HttpClient::Run() {
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stop_)
                break;
            fresh.swap(incoming_);
        }
        for (auto& request : fresh) {
            auto transfer = std::make_unique<Transfer>();
            transfer->request = std::move(request);
            transfer->cap = options_.maxResponseBytes;
            CURL* easy = curl_easy_init();
            transfer->easy = easy;
            if (!easy) {
                Finish(*transfer, CURLE_OUT_OF_MEMORY);
                continue;
            }
            curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(options_.connectTimeout.count()));
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(options_.maxResponseBytes));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
            if (CURLMcode rc = curl_multi_add_handle(Multi(multi_), easy); rc != CURLM_OK) {
                Log::Errorf("http: cannot start a request: {}", curl_multi_strerror(rc));
                Finish(*transfer, CURLE_FAILED_INIT);
                continue;
            }
            active.emplace(easy, std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            CURL* easy = msg->easy_handle;
            int code = msg->data.result;
            auto it = active.find(easy);
            curl_multi_remove_handle(Multi(multi_), easy);
            if (it == active.end())
                continue;
            Finish(*it->second, code);
            active.erase(it);
        }
        curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : active)
        curl_multi_remove_handle(Multi(multi_), easy);
}

void HttpClient::Finish(Transfer& transfer, int code) {
    HttpResult result;
    if (transfer.easy) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        result.httpStatus = static_cast<int>(status);
        curl_off_t length = -1;
        if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
            CURLE_OK)
            result.contentLength = static_cast<std::int64_t>(length);
    }
    if (code == CURLE_OK) {
        result.ok = result.httpStatus >= 200 && result.httpStatus < 300;
        result.body = std::move(transfer.body);
        if (!result.ok)
            result.error = "HTTP status " + std::to_string(result.httpStatus);
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error =
            "response larger than " + std::to_string(options_.maxResponseBytes) + " bytes";
    } else {
        result.error =
            transfer.error[0] ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(code));
    }
    queue_.Post([gate = std::move(transfer.request.gate),
                 callback = std::move(transfer.request.callback), result = std::move(result)] {
        std::lock_guard lock(gate->mutex);
        if (gate->open && callback)
            callback(result);
    });
}

std::string HttpClient::EscapeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace mavrel

/*
 * Serves a fixed map of files over loopback HTTP, one request per connection. The listener hands
 * each accepted socket to State, which wraps it in a Connection that reads the head, asks State
 * for the answer, writes it and closes. Pending handlers keep a Connection alive, while State
 * holds weak pointers just to close what is still open at Stop. The file map never changes, so the
 * request counts are what the mutex has to guard.
 */
#include "devserver/HttpFileService.h"

#include "devserver/LoopbackListener.h"

#include <mutex>
#include <sstream>
#include <vector>

namespace mavrel {

namespace {

std::string Response(std::string_view status, std::string_view body, bool withBody) {
    std::string out = "HTTP/1.1 " + std::string(status) + "\r\n";
    out += "Content-Type: " +
           std::string(status.starts_with("200") ? "application/octet-stream" : "text/plain") +
           "\r\n";
    // The length is that of the body even when the body is left out, so a HEAD answer announces
    // the size a GET would send.
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (withBody)
        out += body;
    return out;
}

}  // namespace

struct HttpFileService::State {
    explicit State(std::map<std::string, std::string> f) : files(std::move(f)) {}

    const std::map<std::string, std::string> files;
    LoopbackListener listener;
    std::vector<std::weak_ptr<Connection>> connections;  // io thread only

    mutable std::mutex lock;
    std::map<std::string, int> requests;

    void Accepted(asio::ip::tcp::socket socket);
    // The whole answer to one request head.
    std::string Answer(const std::string& head) {
        std::istringstream line(head.substr(0, head.find("\r\n")));
        std::string method, target, version;
        if (!(line >> method >> target >> version) || !version.starts_with("HTTP/1.") ||
            !target.starts_with('/'))
            return Response("400 Bad Request", "Bad request\n", true);
        // A target without a query is kept whole, as find then gives npos; "/a.json?v=2" is looked
        // up and counted as "/a.json".
        const std::string path = target.substr(0, target.find('?'));
        {
            // Counted before the method and the file are checked, so requests answered with 405 or
            // 404 are in the count too, while an unreadable request line is not.
            std::lock_guard guard(lock);
            ++requests[path];
        }
        if (method != "GET" && method != "HEAD")
            return Response("405 Method Not Allowed", "Only GET and HEAD\n", true);
        const auto it = files.find(path);
        if (it == files.end())
            return Response("404 Not Found", "Not found\n", method == "GET");
        return Response("200 OK", it->second, method == "GET");
    }
};

class HttpFileService::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State* state, asio::ip::tcp::socket socket)
        : state_(state), socket_(std::move(socket)), head_(kMaxRequestHead) {}

    void Begin() {
        // Needs the shared pointer that owns this object, so it cannot be called from the
        // constructor. The handler's copy of that pointer keeps the connection alive until the
        // read ends.
        asio::async_read_until(socket_, head_, "\r\n\r\n",
                               [self = shared_from_this()](const asio::error_code& ec,
                                                           std::size_t n) { self->Read(ec, n); });
    }
    void Close() {
        // Errors are dropped because the peer may have gone already, and Stop may close a
        // connection whose own handler closes it again.
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

private:
    void Read(const asio::error_code& ec, std::size_t n) {
        if (ec == asio::error::not_found) {
            // The head outgrew its limit.
            Write(Response("400 Bad Request", "Request head too long\n", true));
            return;
        }
        if (ec)
            return Close();
        const auto data = head_.data();
        // The buffer can hold bytes beyond the blank line; n counts up to and including it, so
        // only the head is copied.
        const std::string head(asio::buffers_begin(data), asio::buffers_begin(data) + n);
        Write(state_->Answer(head));
    }
    void Write(std::string answer) {
        // The write refers to this string's memory until it completes, so the answer has to live
        // in the member and not in the parameter.
        answer_ = std::move(answer);
        asio::async_write(
            socket_, asio::buffer(answer_),
            [self = shared_from_this()](const asio::error_code&, std::size_t) { self->Close(); });
    }

    State* state_;
    asio::ip::tcp::socket socket_;
    asio::streambuf head_;
    std::string answer_;
};

void HttpFileService::State::Accepted(asio::ip::tcp::socket socket) {
    auto connection = std::make_shared<Connection>(this, std::move(socket));
    // Finished connections leave expired entries behind; dropping them at each accept keeps the
    // list from growing with every request served.
    std::erase_if(connections, [](const auto& c) { return c.expired(); });
    connections.push_back(connection);
    connection->Begin();
}

HttpFileService::HttpFileService(std::map<std::string, std::string> files)
    : state_(std::make_unique<State>(std::move(files))) {}

HttpFileService::~HttpFileService() {
    // The thread must have ended before State goes, since the handlers use plain pointers to it.
    Stop();
}

std::uint16_t HttpFileService::Start(std::uint16_t port) {
    return state_->listener.Start(
        port, [s = state_.get()](asio::ip::tcp::socket socket) { s->Accepted(std::move(socket)); });
}

void HttpFileService::Stop() {
    // The closing runs on the listener's thread, the one that touches the connection list, so that
    // list needs no lock.
    state_->listener.Stop([s = state_.get()] {
        for (auto& weak : s->connections) {
            if (auto c = weak.lock())
                c->Close();
        }
        s->connections.clear();
    });
}

std::uint16_t HttpFileService::Port() const {
    return state_->listener.Port();
}

std::string HttpFileService::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

int HttpFileService::RequestsFor(const std::string& path) const {
    std::lock_guard guard(state_->lock);
    const auto it = state_->requests.find(path);
    return it == state_->requests.end() ? 0 : it->second;
}

}  // namespace mavrel

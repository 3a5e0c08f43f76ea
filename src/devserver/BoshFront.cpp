#include "devserver/BoshFront.h"

#include "xmpp/transports/BoshResponse.h"
#include "xmpp/transports/StreamText.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace mavrel {

namespace {
constexpr const char* kBind = "http://jabber.org/protocol/httpbind";

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Answer(const std::string& attrs, const std::string& payload) {
    std::string body = "<body xmlns='" + std::string(kBind) + "'" + attrs;
    body += payload.empty() ? "/>" : ">" + payload + "</body>";
    return body;
}
}  // namespace

// One binding session and its TCP connection to the server; the reader
// thread collects the server's bytes.
struct BoshFront::Session {
    int fd = -1;
    std::mutex mutex;
    std::condition_variable arrived;
    std::string pending;  // the server's text not yet delivered
    bool headerSeen = false;
    bool ended = false;
    std::thread reader;

    ~Session() {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        if (reader.joinable())
            reader.join();
        if (fd >= 0)
            ::close(fd);
    }

    void Read() {
        char buf[8192];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            std::lock_guard lock(mutex);
            if (n <= 0) {
                ended = true;
                arrived.notify_all();
                return;
            }
            pending.append(buf, static_cast<std::size_t>(n));
            arrived.notify_all();
        }
    }

    // Whole elements that arrived (the server's stream header is dropped),
    // waiting up to holdMs for some.
    std::string Take(int holdMs, bool& closed) {
        std::unique_lock lock(mutex);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs);
        for (;;) {
            if (!headerSeen) {
                const auto at = pending.find("<stream:stream");
                const auto end = at == std::string::npos ? at : StreamText::TagEnd(pending, at);
                if (end != std::string::npos) {
                    pending.erase(0, end);
                    headerSeen = true;
                }
            }
            if (headerSeen) {
                const std::size_t n = StreamText::CompleteElements(pending);
                if (n > 0) {
                    std::string out = pending.substr(0, n);
                    pending.erase(0, n);
                    return out;
                }
                if (pending.find("</stream:stream>") != std::string::npos)
                    ended = true;
            }
            if (ended) {
                closed = true;
                return "";
            }
            if (arrived.wait_until(lock, until) == std::cv_status::timeout)
                return "";
        }
    }
};

BoshFront::BoshFront(std::uint16_t xmppPort) : xmppPort_(xmppPort) {}

BoshFront::~BoshFront() {
    Stop();
}

std::uint16_t BoshFront::Start() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        ::listen(listen_, 16) != 0)
        return 0;
    socklen_t len = sizeof(a);
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
    return port_;
}

void BoshFront::Stop() {
    if (stop_.exchange(true))
        return;
    if (listen_ >= 0)
        ::shutdown(listen_, SHUT_RDWR);
    if (acceptor_.joinable())
        acceptor_.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        for (int fd : clients_)
            ::shutdown(fd, SHUT_RDWR);
        threads = std::move(threads_);
    }
    for (auto& t : threads)
        t.join();
    std::map<std::string, std::shared_ptr<Session>> sessions;
    {
        std::lock_guard lock(mutex_);
        sessions = std::move(sessions_);
        for (int fd : clients_)
            ::close(fd);
        clients_.clear();
    }
    sessions.clear();
    if (listen_ >= 0)
        ::close(listen_);
    listen_ = -1;
}

std::string BoshFront::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/http-bind";
}

int BoshFront::Sessions() const {
    std::lock_guard lock(mutex_);
    return nextSid_;
}

void BoshFront::AcceptLoop() {
    while (!stop_.load()) {
        const int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0)
            return;
        std::lock_guard lock(mutex_);
        if (stop_.load()) {
            ::close(fd);
            return;
        }
        clients_.push_back(fd);
        threads_.emplace_back([this, fd] { Serve(fd); });
    }
}

void BoshFront::Serve(int fd) {
    std::string in;
    char buf[8192];
    for (;;) {
        // One request: headers, then Content-Length bytes of body.
        std::size_t headEnd;
        while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            if (n <= 0)
                return;
            in.append(buf, static_cast<std::size_t>(n));
        }
        std::size_t length = 0;
        const std::string head = in.substr(0, headEnd);
        for (const char* key : {"Content-Length:", "content-length:"}) {
            const auto at = head.find(key);
            if (at != std::string::npos)
                length = std::stoul(head.substr(at + std::strlen(key)));
        }
        while (in.size() < headEnd + 4 + length) {
            const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            if (n <= 0)
                return;
            in.append(buf, static_cast<std::size_t>(n));
        }
        const std::string body = in.substr(headEnd + 4, length);
        in.erase(0, headEnd + 4 + length);
        ++requests_;
        const std::string answer = Handle(body);
        const std::string response =
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n"
            "Content-Length: " +
            std::to_string(answer.size()) + "\r\n\r\n" + answer;
        if (!WriteAll(fd, response))
            return;
    }
}

std::shared_ptr<BoshFront::Session> BoshFront::Find(const std::string& sid) {
    std::lock_guard lock(mutex_);
    const auto it = sessions_.find(sid);
    return it == sessions_.end() ? nullptr : it->second;
}

std::string BoshFront::Create(const std::string& to) {
    auto session = std::make_shared<Session>();
    session->fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(xmppPort_);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(session->fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0)
        return Answer(" type='terminate' condition='remote-connection-failed'", "");
    int one = 1;
    ::setsockopt(session->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    session->reader = std::thread([s = session.get()] { s->Read(); });
    WriteAll(session->fd, "<stream:stream to='" + to +
                              "' version='1.0' xmlns='jabber:client' "
                              "xmlns:stream='http://etherx.jabber.org/streams'>");
    std::string sid;
    {
        std::lock_guard lock(mutex_);
        sid = "front" + std::to_string(++nextSid_);
        sessions_[sid] = session;
    }
    return Answer(" sid='" + sid + "' authid='" + sid +
                      "' wait='5' hold='1' requests='2' inactivity='60' polling='0' ver='1.6' "
                      "xmlns:xmpp='urn:xmpp:xbosh' xmpp:version='1.0'",
                  "");
}

std::string BoshFront::Handle(const std::string& body) {
    const Response request(body, SESSION_CREATED);
    const auto& attrs = request.GetAttrs();
    const auto attr = [&](const char* name) {
        const auto it = attrs.find(name);
        return it == attrs.end() ? std::string() : it->second;
    };
    const std::string sid = attr("sid");
    if (sid.empty())
        return Create(attr("to"));
    auto session = Find(sid);
    if (!session)
        return Answer(" type='terminate' condition='item-not-found'", "");
    if (attr("type") == "terminate") {
        WriteAll(session->fd, "</stream:stream>");
        std::lock_guard lock(mutex_);
        sessions_.erase(sid);
        return Answer(" type='terminate'", "");
    }
    if (!request.GetXmppData().empty())
        WriteAll(session->fd, request.GetXmppData());
    bool closed = false;
    const std::string out = session->Take(kHoldMs, closed);
    if (closed && out.empty())
        return Answer(" type='terminate' condition='remote-connection-failed'", "");
    return Answer("", out);
}

}  // namespace mavrel

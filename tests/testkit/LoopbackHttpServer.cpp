#include "testkit/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace mavrel::testkit {

LoopbackHttpServer::LoopbackHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::listen(listen_, 16) != 0) {
        throw std::runtime_error("cannot open a loopback socket");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    thread_.join();
    for (int fd : silent_)
        ::close(fd);
    ::close(listen_);
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body) {
    Reply(path, "200 OK", std::move(body));
}

void LoopbackHttpServer::Reply(const std::string& path, std::string status, std::string body) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{std::move(status), std::move(body), false};
}

void LoopbackHttpServer::Raw(const std::string& path, std::string response) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{{}, std::move(response), false, true};
}

void LoopbackHttpServer::Silent(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{{}, {}, true, false};
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::RequestsFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

void LoopbackHttpServer::Run() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            Handle(fd);
    }
}

void LoopbackHttpServer::Handle(int fd) {
    std::string head;
    char buf[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        head.append(buf, static_cast<size_t>(n));
    }
    std::string path;
    if (auto sp = head.find(' '); sp != std::string::npos)
        path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
    Route route{"404 Not Found", "no such page", false, false};
    {
        std::lock_guard lock(mutex_);
        ++counts_[path];
        if (auto it = routes_.find(path); it != routes_.end())
            route = it->second;
    }
    ++requests_;
    if (route.silent) {
        silent_.push_back(fd);
        return;
    }
    const std::string reply = route.raw
                                  ? route.body
                                  : "HTTP/1.1 " + route.status +
                                        "\r\nContent-Length: " + std::to_string(route.body.size()) +
                                        "\r\nConnection: close\r\n\r\n" + route.body;
    for (size_t sent = 0; sent < reply.size();) {
        ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    ::close(fd);
}

}  // namespace mavrel::testkit

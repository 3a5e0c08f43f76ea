#pragma once

#include <asio.hpp>

#include <array>
#include <memory>
#include <optional>
#include <thread>

namespace mavrel::transports_test {

// A TCP server on 127.0.0.1 that sends back what each connection writes.
class EchoServer {
public:
    EchoServer() {
        asio::post(io_, [this] { Accept(); });
        thread_ = std::thread([this] { io_.run(); });
    }
    ~EchoServer() {
        asio::post(io_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
        });
        work_.reset();
        io_.stop();
        thread_.join();
    }
    std::uint16_t Port() const { return port_; }

private:
    void Accept() {
        acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket s) {
            if (ec)
                return;
            Echo(std::make_shared<asio::ip::tcp::socket>(std::move(s)),
                 std::make_shared<std::array<char, 8192>>());
            Accept();
        });
    }
    static void Echo(std::shared_ptr<asio::ip::tcp::socket> s,
                     std::shared_ptr<std::array<char, 8192>> buf) {
        s->async_read_some(asio::buffer(*buf), [s, buf](const asio::error_code& ec, std::size_t n) {
            if (ec)
                return;
            asio::async_write(*s, asio::buffer(buf->data(), n),
                              [s, buf](const asio::error_code& wec, std::size_t) {
                                  if (!wec)
                                      Echo(s, buf);
                              });
        });
    }

    asio::io_context io_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_{
        asio::make_work_guard(io_)};
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::uint16_t port_ = acceptor_.local_endpoint().port();
    std::thread thread_;
};

}  // namespace mavrel::transports_test

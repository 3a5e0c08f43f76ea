#pragma once

#include <memory>

namespace asio {
class io_context;
}

namespace mavrel {

// The pool thread that runs the platform's socket completions. Shared by the
// sockets alive at a time: made with the first, stopped and joined when the
// last one lets go, so no thread outlives the sockets. Completions never touch
// client objects; they post messages to the socket's own thread.
class AsioService {
public:
    static std::shared_ptr<AsioService> Acquire();
    ~AsioService();
    AsioService(const AsioService&) = delete;
    AsioService& operator=(const AsioService&) = delete;

    asio::io_context& context();

private:
    AsioService();
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mavrel

/*
 * Starts one thread that runs the io_context, hands the same service to all callers while someone
 * holds it, and ends the thread with the last holder.
 */
#include "xmpp/net/AsioService.h"

#include <asio.hpp>

#include <mutex>
#include <thread>

namespace mavrel {

struct AsioService::State {
    asio::io_context io{1};
    // Without this guard run() would return as soon as nothing is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread thread;
};

std::shared_ptr<AsioService> AsioService::Acquire() {
    static std::mutex lock;
    // Weak, so the static itself never keeps the thread alive.
    static std::weak_ptr<AsioService> current;
    std::lock_guard guard(lock);
    if (auto alive = current.lock()) {
        return alive;
    }
    std::shared_ptr<AsioService> made(new AsioService());
    current = made;
    return made;
}

AsioService::AsioService() : state_(std::make_unique<State>()) {
    state_->thread = std::thread([s = state_.get()] { s->io.run(); });
}

AsioService::~AsioService() {
    // Pending completions (the aborted operations of closed sockets) still run,
    // then run() returns for want of work.
    state_->work.reset();
    if (state_->thread.joinable()) {
        state_->thread.join();
    }
}

asio::io_context& AsioService::context() {
    return state_->io;
}

}  // namespace mavrel

#include "xmpp/net/PhysicalSocketServer.h"

#include "xmpp/net/TalkPhysicalSocket.h"
#include "xmpp/threads/TalkThread.h"

#include <asio.hpp>

#include <chrono>

namespace mavrel {

struct PhysicalSocketServer::State {
    asio::io_context io{1};
    // Keeps the reactor waiting when no socket has work outstanding.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
};

PhysicalSocketServer::PhysicalSocketServer() : state_(std::make_unique<State>()) {}

PhysicalSocketServer::~PhysicalSocketServer() = default;

asio::io_context& PhysicalSocketServer::context() {
    return state_->io;
}

bool PhysicalSocketServer::Wait(int cms, bool) {
    using Clock = std::chrono::steady_clock;
    waiter_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    auto& io = state_->io;
    if (cms == 0) {
        io.poll();
        return true;
    }
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(cms);
    if (Spin(cms < 0 ? start + kSpin : std::min(start + kSpin, deadline)))
        return true;
    if (cms < 0) {
        io.run_one();
    } else {
        io.run_one_until(deadline);
    }
    return true;
}

bool PhysicalSocketServer::Spin(std::chrono::steady_clock::time_point until) {
    auto& io = state_->io;
    spinning_.store(true);
    bool work = false;
    do {
        work = io.poll() > 0 || woken_.exchange(false);
    } while (!work && std::chrono::steady_clock::now() < until);
    spinning_.store(false);
    // A wake-up that saw the spin going posted nothing: it is looked for
    // once more now that the spin is seen to have ended.
    return work || woken_.exchange(false);
}

void PhysicalSocketServer::WakeUp() {
    if (IsCurrent())
        return;  // the waiter looks again anyway
    woken_.store(true);
    if (spinning_.load() || wakePending_.exchange(true)) {
        return;  // the spinning waiter sees the flag, or a wake is on its way
    }
    asio::post(state_->io, [this] {
        wakePending_.store(false);
        woken_.store(false);
    });
}

std::shared_ptr<PhysicalSocketServer> PhysicalSocketServer::Current() {
    TalkThread* thread = TalkThread::Current();
    if (thread == nullptr) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<PhysicalSocketServer>(thread->SocketServer());
}

std::unique_ptr<TalkSocket> PhysicalSocketServer::CreateSocket(SocketType type, AddressFamily) {
    return CreateAsyncSocket(type);
}

std::unique_ptr<AsyncSocket> PhysicalSocketServer::CreateAsyncSocket(SocketType) {
    auto socket = std::make_unique<TalkPhysicalSocket>(this, AddressFamily::InterNetwork);
    if (!socket->Create(AddressFamily::InterNetwork, SocketType::Dgram, ProtocolType::Udp)) {
        return nullptr;
    }
    return socket;
}

}  // namespace mavrel

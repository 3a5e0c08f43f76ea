#include "xmpp/net/SocketEventArgsPools.h"

#include <algorithm>

namespace mavrel {

void SocketEventArgsPool::Push(std::unique_ptr<SocketOperation> record) {
    if (!record)
        return;
    std::lock_guard lock(mutex_);
    if (queue_.size() >= MAX_QUEUE_SIZE)
        return;
    std::fill(record->buffer.begin(), record->buffer.end(), 0);
    record->count = 0;
    record->remote = TalkSocketAddress();
    record->error = 0;
    record->transferred = 0;
    queue_.push_back(std::move(record));
}

std::size_t SocketEventArgsPool::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::unique_ptr<SocketOperation> SocketEventArgsPool::PopPooled() {
    std::lock_guard lock(mutex_);
    if (queue_.empty())
        return nullptr;
    auto record = std::move(queue_.front());
    queue_.pop_front();
    return record;
}

std::unique_ptr<SocketOperation> RecvSocketEventArgsPool::Pop() {
    if (auto record = PopPooled())
        return record;
    auto record = std::make_unique<SocketOperation>();
    record->buffer.resize(MAX_BUFFER_SIZE);
    return record;
}

std::unique_ptr<SocketOperation> SendSocketEventArgsPool::Pop() {
    if (auto record = PopPooled())
        return record;
    return std::make_unique<SocketOperation>();
}

std::unique_ptr<UdpSocketReadEvent> UDPSocketReadEventArgsPool::Pop() {
    std::lock_guard lock(mutex_);
    if (queue_.empty())
        return std::make_unique<UdpSocketReadEvent>();
    auto record = std::move(queue_.front());
    queue_.pop_front();
    return record;
}

void UDPSocketReadEventArgsPool::Push(std::unique_ptr<UdpSocketReadEvent> record) {
    if (!record)
        return;
    std::lock_guard lock(mutex_);
    if (queue_.size() >= MAX_QUEUE_SIZE)
        return;
    *record = UdpSocketReadEvent{};
    queue_.push_back(std::move(record));
}

std::size_t UDPSocketReadEventArgsPool::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace mavrel

#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace mavrel {

// A bounded pool of reusable operation records of the packet sockets.
template <class T>
class BoundedPool {
public:
    static constexpr std::size_t kLimit = 10;

    // A pooled record, or a new one when the pool is empty.
    std::unique_ptr<T> Pop() {
        std::lock_guard lock(mutex_);
        if (items_.empty())
            return std::make_unique<T>();
        auto item = std::move(items_.back());
        items_.pop_back();
        return item;
    }
    // Keeps the record unless the pool is full.
    void Push(std::unique_ptr<T> item) {
        std::lock_guard lock(mutex_);
        if (item && items_.size() < kLimit)
            items_.push_back(std::move(item));
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    std::size_t Limit() const { return kLimit; }

private:
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<T>> items_;
};

struct SocketOperation {
    std::vector<unsigned char> buffer;
};
struct UdpReadEvent {
    std::vector<unsigned char> data;
};

class RecvSocketEventArgsPool : public BoundedPool<SocketOperation> {};
class SendSocketEventArgsPool : public BoundedPool<SocketOperation> {};
class UDPSocketReadEventArgsPool : public BoundedPool<UdpReadEvent> {};

}  // namespace mavrel

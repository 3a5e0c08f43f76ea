#pragma once

#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/net/UdpSocketReadEvent.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// One asynchronous datagram operation: its buffer (count bytes used), the
// peer, the result code and the bytes moved.
struct SocketOperation {
    std::vector<std::uint8_t> buffer;
    std::size_t count = 0;
    TalkSocketAddress remote;
    int error = 0;
    std::size_t transferred = 0;
};

// Recycled operation records shared by every datagram socket, so a busy
// socket does not allocate per datagram. At most MAX_QUEUE_SIZE are kept.
class SocketEventArgsPool {
public:
    explicit SocketEventArgsPool(std::size_t maxQueueSize) : MAX_QUEUE_SIZE(maxQueueSize) {}
    virtual ~SocketEventArgsPool() = default;

    virtual std::unique_ptr<SocketOperation> Pop() = 0;
    // Zeroes and keeps the record unless the pool is full.
    void Push(std::unique_ptr<SocketOperation> record);
    std::size_t Count() const;
    std::size_t Limit() const { return MAX_QUEUE_SIZE; }

protected:
    std::unique_ptr<SocketOperation> PopPooled();

private:
    const std::size_t MAX_QUEUE_SIZE;
    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<SocketOperation>> queue_;
};

// Receive records own a buffer for the largest datagram.
class RecvSocketEventArgsPool : public SocketEventArgsPool {
public:
    static constexpr std::size_t MAX_SOCKET_EVENT_POOL_COUNT = 10;
    static constexpr std::size_t MAX_BUFFER_SIZE = 65536;
    RecvSocketEventArgsPool() : SocketEventArgsPool(MAX_SOCKET_EVENT_POOL_COUNT) {}
    std::unique_ptr<SocketOperation> Pop() override;
};

// Send records get their buffer from the datagram they carry.
class SendSocketEventArgsPool : public SocketEventArgsPool {
public:
    static constexpr std::size_t MAX_SOCKET_EVENT_POOL_COUNT_SEND = 10;
    SendSocketEventArgsPool() : SocketEventArgsPool(MAX_SOCKET_EVENT_POOL_COUNT_SEND) {}
    std::unique_ptr<SocketOperation> Pop() override;
};

class UDPSocketReadEventArgsPool {
public:
    static constexpr std::size_t MAX_QUEUE_SIZE = 10;

    std::unique_ptr<UdpSocketReadEvent> Pop();
    // Clears and keeps the record unless the pool is full.
    void Push(std::unique_ptr<UdpSocketReadEvent> record);
    std::size_t Count() const;
    std::size_t Limit() const { return MAX_QUEUE_SIZE; }

private:
    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<UdpSocketReadEvent>> queue_;
};

}  // namespace mavrel

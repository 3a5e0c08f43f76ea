/*
 * Keeps one fake connection as two byte strings: Send appends to one, and Recv consumes the other
 * from the front. Connect only moves the state to connecting; the target completes it with Opened,
 * feeds input with Arrive and ends it with PeerClosed. Each of these three updates the state or
 * the buffer before raising its event, so a handler already finds the new state or bytes.
 */
#pragma once

// A socket in memory for the targets that drive a negotiating adapter: it
// takes every write, hands out the bytes it was fed, and raises its events
// only when the target says so.
#include "xmpp/net/AsyncSocket.h"
#include "xmpp/transports/SocketErrors.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace mavrel::fuzzing {

class MemorySocket : public AsyncSocket {
public:
    TalkSocketAddress GetLocalAddress() override { return {}; }
    TalkSocketAddress GetRemoteAddress() override { return {}; }
    int Bind(const TalkSocketAddress&) override { return 0; }
    int Connect(const TalkSocketAddress&) override {
        ++connects;
        state_ = CS_CONNECTING;
        return 0;
    }
    int Send(const std::uint8_t* pv, std::uint32_t cb) override {
        if (state_ == CS_CLOSED) {
            error_ = socket_errors::kWouldBlock;
            return -1;
        }
        written.append(reinterpret_cast<const char*>(pv), cb);
        return static_cast<int>(cb);
    }
    int SendTo(const std::uint8_t* pv, std::uint32_t cb, const TalkSocketAddress&) override {
        return Send(pv, cb);
    }
    int Recv(std::uint8_t* pv, std::uint32_t cb) override {
        // Nothing waiting is an error return, not 0, so a loop reading while the result is
        // positive stops here. The state is not checked: bytes fed before a close can still be
        // read after it.
        if (pending.empty()) {
            error_ = socket_errors::kWouldBlock;
            return -1;
        }
        // With 700 bytes pending and a 512-byte buffer, successive calls return 512, then 188,
        // then -1.
        const std::size_t n = std::min<std::size_t>(cb, pending.size());
        std::memcpy(pv, pending.data(), n);
        pending.erase(0, n);
        return static_cast<int>(n);
    }
    int RecvFrom(std::uint8_t* pv, std::uint32_t cb, TalkSocketAddress&) override {
        return Recv(pv, cb);
    }
    int Listen(int) override { return -1; }
    // Closing from this side raises no event and keeps both buffers.
    int Close() override {
        state_ = CS_CLOSED;
        return 0;
    }
    int GetError() override { return error_; }
    void SetError(int code) override { error_ = code; }
    bool IsBlocking() override { return false; }
    int GetOption(Option, int& value) override {
        value = 0;
        return 0;
    }
    int SetOption(Option, int) override { return 0; }
    ConnState GetState() override { return state_; }
    int EstimateMTU(std::uint16_t& mtu) override {
        mtu = 1500;
        return 0;
    }
    AsyncSocket* Accept(TalkSocketAddress&) override { return nullptr; }

    // The peer's connect answer, bytes and close.
    void Opened() {
        state_ = CS_CONNECTED;
        SignalConnectEvent(EventArgs{});
    }
    void Arrive(std::string bytes) {
        pending += bytes;
        SignalReadEvent(EventArgs{});
    }
    void PeerClosed(int error) {
        // Set before the event, so a handler that calls Connect again leaves the state at
        // connecting instead of having it overwritten.
        state_ = CS_CLOSED;
        SignalCloseEvent(TypedEventArgs<int>{error});
    }

    std::string written;
    std::string pending;
    int connects = 0;

private:
    ConnState state_ = CS_CLOSED;
    int error_ = 0;
};

}  // namespace mavrel::fuzzing

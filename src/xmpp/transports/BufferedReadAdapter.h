#pragma once

#include "xmpp/transports/AsyncSocketAdapter.h"

#include <cstdint>
#include <vector>

namespace mavrel {

// An adapter with a negotiating phase: while buffering, the peer's bytes are
// collected for ProcessInput and the caller's writes and reads are refused
// with would-block; afterwards it forwards like its base.
class BufferedReadAdapter : public AsyncSocketAdapter {
public:
    BufferedReadAdapter(std::unique_ptr<AsyncSocket> socket, std::uint32_t buffer_size);

    int Send(const std::uint8_t* pv, std::uint32_t cb) override;
    int Recv(std::uint8_t* pv, std::uint32_t cb) override;

protected:
    // Buffering starts each negotiation afresh.
    void BufferInput(bool on = true) {
        buffering_ = on;
        if (on)
            failed_ = false;
    }
    bool buffering() const { return buffering_; }
    // Sends past the buffering phase (the negotiation's own bytes).
    int DirectSend(const std::uint8_t* pv, std::uint32_t cb) { return socket_->Send(pv, cb); }
    // Consumes what it understands from the front of data and leaves the
    // rest, setting len to what is left.
    virtual void ProcessInput(std::uint8_t* data, std::uint32_t& len) = 0;
    void OnReadEvent(AsyncSocket* socket) override;
    void OnCloseEvent(AsyncSocket* socket, int err) override;
    // True once FailNegotiation has told the close: the wrapped socket's own
    // close after it is not a second one.
    bool negotiationFailed() const { return failed_; }
    // The negotiation is done: bytes flow, the connect event is raised (when
    // asked) and a read event for bytes already collected after it.
    void EndNegotiation(std::uint32_t left, bool signalConnect = true);
    // The negotiation failed: closed, with the error on the wrapped socket
    // and in the close event.
    void FailNegotiation(int error);

private:
    std::vector<std::uint8_t> buffer_;
    std::uint32_t data_len_ = 0;
    bool buffering_ = false;
    bool failed_ = false;
};

}  // namespace mavrel

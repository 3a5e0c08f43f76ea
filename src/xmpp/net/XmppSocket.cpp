#include "xmpp/net/XmppSocket.h"

#include "xmpp/net/PhysicalSocket.h"
#include "xmpp/threads/TalkThread.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace mavrel {

XmppSocket::XmppSocket(const XmppClientSettings& settings)
    : buffer_(kBufferSize), settings_(settings), pth(TalkThread::Current()) {
    const AddressFamily family =
        settings.Server() ? settings.Server()->Family() : AddressFamily::InterNetwork;
    inner_socket_ = std::make_unique<PhysicalSocket>(nullptr, family);
    inner_socket_->Create(family, SocketType::Stream, ProtocolType::Tcp);
    subscriptions_.emplace_back(inner_socket_->CloseEvent,
                                [this](AsyncSocket*, const TypedEventArgs<int>& e) {
                                    error_ = e.data;
                                    SignalClosed();
                                });
    subscriptions_.emplace_back(inner_socket_->ConnectEvent,
                                [this](AsyncSocket*, const EventArgs&) {
                                    state_ = STATE_OPEN;
                                    SignalConnected();
                                });
    subscriptions_.emplace_back(inner_socket_->ReadEvent,
                                [this](AsyncSocket*, const EventArgs&) { SignalEventRead(); });
    subscriptions_.emplace_back(inner_socket_->WriteEvent,
                                [this](AsyncSocket*, const EventArgs&) { Flush(); });
}

XmppSocket::~XmppSocket() {
    Close();
    subscriptions_.clear();
    OPENSSL_cleanse(buffer_.data(), buffer_.size());
}

bool XmppSocket::Connect(const TalkSocketAddress& addr) {
    if (inner_socket_->Connect(addr) < 0) {
        return inner_socket_->IsBlocking();
    }
    return true;
}

bool XmppSocket::Read(std::uint8_t* data, std::uint32_t len, int& len_read) {
    const int n = inner_socket_->Recv(data, len);
    if (n > 0) {
        len_read = n;
        return true;
    }
    return false;
}

bool XmppSocket::Write(const std::uint8_t* data, std::uint32_t len) {
    while (len > 0) {
        const std::uint32_t room = static_cast<std::uint32_t>(kBufferSize) - bufferlen;
        const std::uint32_t n = std::min(room, len);
        std::memcpy(buffer_.data() + bufferlen, data, n);
        bufferlen += n;
        data += n;
        len -= n;
        if (!Flush() && len > 0) {
            return false;  // the rest cannot be held
        }
    }
    return true;
}

bool XmppSocket::Flush() {
    while (bufferlen > 0) {
        const int n = inner_socket_->Send(buffer_.data(), bufferlen);
        if (n > 0) {
            const auto taken = static_cast<std::uint32_t>(n);
            std::memmove(buffer_.data(), buffer_.data() + taken, bufferlen - taken);
            // The vacated tail may hold the login element's credential.
            OPENSSL_cleanse(buffer_.data() + (bufferlen - taken), taken);
            bufferlen -= taken;
        } else {
            if (!inner_socket_->IsBlocking()) {
                SignalClosed();
            }
            return false;
        }
    }
    return true;
}

bool XmppSocket::Close() {
    if (state_ != STATE_OPEN) {
        return false;
    }
    inner_socket_->Close();
    state_ = STATE_CLOSED;
    SignalClosed();
    return true;
}

bool XmppSocket::StartTls(const std::string&) {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel

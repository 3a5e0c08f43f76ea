#include "xmpp/transports/AsyncHttpsProxySocket.h"

#include "xmpp/Base64.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace mavrel {

AsyncHttpsProxySocket::AsyncHttpsProxySocket(std::unique_ptr<AsyncSocket> socket,
                                             std::string user_agent, TalkSocketAddress proxy,
                                             std::string username, std::string password)
    : BufferedReadAdapter(std::move(socket), 1024),
      proxy_(std::move(proxy)),
      agent_(std::move(user_agent)),
      user_(std::move(username)),
      pass_(std::move(password)) {}

AsyncHttpsProxySocket::~AsyncHttpsProxySocket() {
    OPENSSL_cleanse(pass_.data(), pass_.size());
}

int AsyncHttpsProxySocket::Connect(const TalkSocketAddress& addr) {
    dest_ = addr;
    state_ = PS_INIT;
    // Always CONNECT: without it the proxy would take our stream for an
    // ordinary HTTP request, whatever the destination's port.
    BufferInput(true);
    return socket_->Connect(proxy_);
}

TalkSocket::ConnState AsyncHttpsProxySocket::GetState() {
    if (state_ < PS_TUNNEL)
        return CS_CONNECTING;
    return state_ == PS_TUNNEL ? CS_CONNECTED : CS_CLOSED;
}

int AsyncHttpsProxySocket::Close() {
    state_ = PS_ERROR;
    headers_.clear();
    dest_ = TalkSocketAddress();  // our copy only: the caller's address stays
    return socket_->Close();
}

void AsyncHttpsProxySocket::OnConnectEvent(AsyncSocket*) {
    SendRequest();
}

void AsyncHttpsProxySocket::OnCloseEvent(AsyncSocket*, int err) {
    if (negotiationFailed())
        return;  // its close was told with the failure's reason
    if (err != 0 || state_ != PS_WAIT_CLOSE) {
        SignalCloseEvent(TypedEventArgs<int>{err});
        return;
    }
    state_ = PS_ERROR;
    if (++reconnects_ > kMaxReconnects || Connect(dest_) < 0)
        Error(0);
}

void AsyncHttpsProxySocket::SendRequest() {
    std::string request = "CONNECT " + dest_.ToString() + " HTTP/1.0\r\n";
    request += "User-Agent: " + agent_ + "\r\n";
    request += "Host: " + (dest_.IsUnresolved() ? dest_.hostname() : dest_.IPAsString()) + "\r\n";
    request += "Content-Length: 0\r\n";
    request += "Proxy-Connection: Keep-Alive\r\n";
    if (!user_.empty()) {
        std::string credentials = user_ + ":" + pass_;
        request +=
            "Proxy-Authorization: Basic " + Base64::encodeToString(credentials, false) + "\r\n";
        OPENSSL_cleanse(credentials.data(), credentials.size());
    }
    request += headers_;
    request += "\r\n";
    DirectSend(reinterpret_cast<const std::uint8_t*>(request.data()),
               static_cast<std::uint32_t>(request.size()));
    OPENSSL_cleanse(request.data(), request.size());
    content_length_ = 0;
    expect_close_ = true;
    state_ = PS_LEADER;
    headers_.clear();
}

void AsyncHttpsProxySocket::ProcessInput(std::uint8_t* data, std::uint32_t& len) {
    std::uint32_t start = 0;
    std::uint32_t pos = 0;
    while (pos < len && state_ < PS_TUNNEL) {
        if (state_ == PS_SKIP_BODY) {
            const auto take = std::min<std::size_t>(content_length_, len - pos);
            pos += static_cast<std::uint32_t>(take);
            start = pos;
            content_length_ -= take;
            if (content_length_ == 0)
                EndResponse();
            continue;
        }
        if (data[pos++] != '\n')
            continue;
        std::size_t lineLen = pos - 1 - start;
        if (lineLen > 0 && data[start + lineLen - 1] == '\r')
            --lineLen;
        const std::uint32_t lineStart = start;
        start = pos;
        ProcessLine(reinterpret_cast<const char*>(data + lineStart), lineLen);
    }
    // A close from inside ProcessLine leaves nothing worth keeping.
    if (state_ == PS_ERROR)
        start = len;
    std::memmove(data, data + start, len - start);
    len -= start;
    if (state_ == PS_TUNNEL)
        EndNegotiation(len);
}

void AsyncHttpsProxySocket::ProcessLine(const char* data, std::size_t len) {
    const std::string_view line(data, len);
    if (len == 0) {
        switch (state_) {
            case PS_SKIP_HEADERS:
                if (content_length_ == 0)
                    EndResponse();
                else
                    state_ = PS_SKIP_BODY;
                break;
            case PS_ERROR_HEADERS:
                Error(defer_error_);
                break;
            case PS_TUNNEL_HEADERS:
                state_ = PS_TUNNEL;
                break;
            default:
                Error(0);
                break;
        }
        return;
    }
    if (state_ == PS_LEADER) {
        // "HTTP/1.x NNN reason": the number is the word after the first space.
        const auto first = line.find(' ');
        int code = 0;
        bool ok = false;
        if (first != std::string_view::npos) {
            auto digits = line.substr(first + 1);
            digits = digits.substr(0, digits.find(' '));
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), code);
            ok = !digits.empty() && r.ec == std::errc() && r.ptr == digits.data() + digits.size();
        }
        status_code_ = ok ? code : 0;
        if (!ok) {
            Error(0);
        } else if (code == 407 || code == 401) {
            // Some proxies answer a refused CONNECT with 401 instead of 407.
            state_ = PS_AUTHENTICATE;
        } else if (code == 200) {
            state_ = PS_TUNNEL_HEADERS;
        } else {
            defer_error_ = 0;
            state_ = PS_ERROR_HEADERS;
        }
        return;
    }
    if (state_ == PS_AUTHENTICATE && (line.find("Proxy-Authenticate:") != std::string_view::npos ||
                                      line.find("WWW-Authenticate:") != std::string_view::npos)) {
        state_ = PS_ERROR_HEADERS;
        defer_error_ = 0;
        unknown_mechanisms_.clear();
        return;
    }
    if (const auto at = line.find("Content-Length:"); at != std::string_view::npos) {
        auto value = line.substr(at + 15);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        std::size_t n = 0;
        const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
        content_length_ = r.ec == std::errc() ? n : 0;  // an unreadable length skips no body
    } else if (line.find("Proxy-Connection: Keep-Alive") != std::string_view::npos) {
        expect_close_ = false;
    }
}

void AsyncHttpsProxySocket::EndResponse() {
    if (!expect_close_) {
        if (++reconnects_ > kMaxReconnects)
            Error(0);
        else
            SendRequest();
        return;
    }
    state_ = PS_WAIT_CLOSE;
    socket_->Close();
    OnCloseEvent(socket_.get(), 0);
}

void AsyncHttpsProxySocket::Error(int error) {
    FailNegotiation(error);
}

}  // namespace mavrel

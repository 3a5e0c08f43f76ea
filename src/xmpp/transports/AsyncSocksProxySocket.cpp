#include "xmpp/transports/AsyncSocksProxySocket.h"

#include "xmpp/transports/ByteBuffer.h"

#include <openssl/crypto.h>

#include <cstring>

namespace mavrel {

AsyncSocksProxySocket::AsyncSocksProxySocket(std::unique_ptr<AsyncSocket> socket,
                                             TalkSocketAddress proxy, std::string username,
                                             std::string password)
    : BufferedReadAdapter(std::move(socket), 1024),
      proxy_(std::move(proxy)),
      user_(std::move(username)),
      pass_(std::move(password)) {}

AsyncSocksProxySocket::~AsyncSocksProxySocket() {
    OPENSSL_cleanse(pass_.data(), pass_.size());
}

int AsyncSocksProxySocket::Connect(const TalkSocketAddress& addr) {
    dest_ = addr;
    state_ = SS_INIT;
    BufferInput(true);
    return socket_->Connect(proxy_);
}

TalkSocket::ConnState AsyncSocksProxySocket::GetState() {
    if (state_ < SS_TUNNEL)
        return CS_CONNECTING;
    return state_ == SS_TUNNEL ? CS_CONNECTED : CS_CLOSED;
}

int AsyncSocksProxySocket::Close() {
    state_ = SS_ERROR;
    dest_ = TalkSocketAddress();
    return socket_->Close();
}

void AsyncSocksProxySocket::OnConnectEvent(AsyncSocket*) {
    SendHello();
}

void AsyncSocksProxySocket::Write(const std::string& bytes) {
    DirectSend(reinterpret_cast<const std::uint8_t*>(bytes.data()),
               static_cast<std::uint32_t>(bytes.size()));
}

void AsyncSocksProxySocket::SendHello() {
    // Version 5, then the methods offered: none, and user/password (2).
    if (user_.empty())
        Write(std::string("\x05\x01\x00", 3));
    else
        Write(std::string("\x05\x02\x00\x02", 4));
    state_ = SS_HELLO;
}

void AsyncSocksProxySocket::SendAuth() {
    if (user_.size() > 255 || pass_.size() > 255) {
        Error(kProxyRefused);
        return;
    }
    std::string msg;
    msg += '\x01';
    msg += static_cast<char>(user_.size());
    msg += user_;
    msg += static_cast<char>(pass_.size());
    msg += pass_;
    Write(msg);
    OPENSSL_cleanse(msg.data(), msg.size());
    state_ = SS_AUTH;
}

void AsyncSocksProxySocket::SendConnect() {
    std::string msg("\x05\x01\x00", 3);
    if (dest_.IsUnresolved() && dest_.hostname().size() <= 255) {
        msg += '\x03';
        msg += static_cast<char>(dest_.hostname().size());
        msg += dest_.hostname();
    } else {
        IPAddressPtr ip = dest_.RemoteEndPoint.address ? dest_.RemoteEndPoint.address : dest_.ip();
        if (!ip) {
            Error(kProxyRefused);
            return;
        }
        msg += ip->IsV6() ? '\x04' : '\x01';
        const auto b = ip->Bytes();
        msg.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    msg += static_cast<char>(dest_.port() >> 8);
    msg += static_cast<char>(dest_.port() & 0xFF);
    Write(msg);
    state_ = SS_CONNECT;
}

void AsyncSocksProxySocket::ProcessInput(std::uint8_t* data, std::uint32_t& len) {
    ByteBuffer response(data, len, NetworkByteOrder::ORDER_NETWORK);
    if (state_ == SS_HELLO) {
        std::uint8_t ver = 0, method = 0;
        if (!response.ReadUInt8(ver) || !response.ReadUInt8(method))
            return;
        if (ver != 5 || (method != 0 && !(method == 2 && !user_.empty()))) {
            Error(kProxyRefused);
            return;
        }
        if (method == 2)
            SendAuth();
        else
            SendConnect();
    } else if (state_ == SS_AUTH) {
        std::uint8_t ver = 0, status = 0;
        if (!response.ReadUInt8(ver) || !response.ReadUInt8(status))
            return;
        if (ver != 1 || status != 0) {
            Error(kProxyRefused);
            return;
        }
        SendConnect();
    } else if (state_ == SS_CONNECT) {
        std::uint8_t ver = 0, rep = 0, rsv = 0, atyp = 0;
        if (!response.ReadUInt8(ver) || !response.ReadUInt8(rep) || !response.ReadUInt8(rsv) ||
            !response.ReadUInt8(atyp))
            return;
        if (ver != 5 || rep != 0) {
            Error(kProxyRefused);
            return;
        }
        std::string skipped;
        if (atyp == 1) {
            if (!response.ReadString(skipped, 4))
                return;
        } else if (atyp == 3) {
            std::uint8_t n = 0;
            if (!response.ReadUInt8(n) || !response.ReadString(skipped, n))
                return;
        } else if (atyp == 4) {
            if (!response.ReadString(skipped, 16))
                return;
        } else {
            Error(kProxyRefused);
            return;
        }
        std::uint16_t port = 0;
        if (!response.ReadUInt16(port))
            return;
        state_ = SS_TUNNEL;
    } else {
        return;
    }
    const auto used = static_cast<std::uint32_t>(response.Position());
    std::memmove(data, data + used, len - used);
    len -= used;
    if (state_ == SS_TUNNEL)
        EndNegotiation(len);
}

void AsyncSocksProxySocket::Error(int error) {
    FailNegotiation(error);
}

}  // namespace mavrel

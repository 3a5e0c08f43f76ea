#pragma once

#include "xmpp/net/TalkSocketAddress.h"

#include <asio.hpp>

#include <algorithm>

namespace mavrel::asio_address {

// The IP a socket address stands for: the resolved end point when it has one,
// else its own IP (the unspecified IPv4 address when it has none).
inline asio::ip::address ToAsio(const TalkSocketAddress& addr) {
    IPAddressPtr ip = addr.RemoteEndPoint.address ? addr.RemoteEndPoint.address : addr.ip();
    if (!ip)
        return asio::ip::address_v4::any();
    const auto b = ip->Bytes();
    if (ip->IsV6()) {
        asio::ip::address_v6::bytes_type bytes{};
        std::copy(b.begin(), b.end(), bytes.begin());
        return asio::ip::address_v6(bytes);
    }
    asio::ip::address_v4::bytes_type bytes{};
    std::copy(b.begin(), b.end(), bytes.begin());
    return asio::ip::address_v4(bytes);
}

template <class Endpoint>
Endpoint ToEndpoint(const TalkSocketAddress& addr) {
    return Endpoint(ToAsio(addr), addr.port());
}

template <class Endpoint>
TalkSocketAddress FromEndpoint(const Endpoint& ep) {
    const auto a = ep.address();
    IPAddressPtr ip;
    if (a.is_v6()) {
        const auto b = a.to_v6().to_bytes();
        ip = std::make_shared<const IPAddress>(std::span<const std::uint8_t>(b.data(), b.size()));
    } else {
        const auto b = a.to_v4().to_bytes();
        ip = std::make_shared<const IPAddress>(std::span<const std::uint8_t>(b.data(), b.size()));
    }
    return TalkSocketAddress(ip, ep.port());
}

}  // namespace mavrel::asio_address

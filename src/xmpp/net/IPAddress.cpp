/*
 * Builds, prints, hashes and compares address values kept as raw bytes in network order, 4 or 16
 * of them, with the family set to match.
 */
#include "xmpp/net/IPAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace mavrel {

IPAddress::IPAddress() = default;

IPAddress::IPAddress(std::span<const std::uint8_t> bytes) {
    // Any length but 16 is taken as IPv4; missing bytes stay 0 and bytes past the fourth are
    // ignored.
    size_ = bytes.size() == 16 ? 16 : 4;
    family_ = size_ == 16 ? AddressFamily::InterNetworkV6 : AddressFamily::InterNetwork;
    std::copy_n(bytes.begin(), std::min(bytes.size(), size_), bytes_.begin());
}

std::optional<IPAddress> IPAddress::Parse(std::string_view text) {
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string s(text);
    std::array<std::uint8_t, 16> buf{};
    if (inet_pton(AF_INET, s.c_str(), buf.data()) == 1) {
        return IPAddress(std::span<const std::uint8_t>(buf.data(), 4));
    }
    if (inet_pton(AF_INET6, s.c_str(), buf.data()) == 1) {
        return IPAddress(std::span<const std::uint8_t>(buf.data(), 16));
    }
    return std::nullopt;
}

IPAddress IPAddress::FromV4(std::uint32_t numeric) {
    // 0x01020304 gives the bytes 1, 2, 3, 4 on any host, since shifts do not depend on byte order.
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(numeric >> 24), static_cast<std::uint8_t>(numeric >> 16),
        static_cast<std::uint8_t>(numeric >> 8), static_cast<std::uint8_t>(numeric)};
    return IPAddress(std::span<const std::uint8_t>(b, 4));
}

std::shared_ptr<const IPAddress> IPAddress::None() {
    static const auto none = std::make_shared<const IPAddress>(FromV4(0xFFFFFFFFu));
    return none;
}

std::string IPAddress::ToString() const {
    char out[INET6_ADDRSTRLEN] = {};
    inet_ntop(IsV6() ? AF_INET6 : AF_INET, bytes_.data(), out, sizeof(out));
    return out;
}

std::size_t IPAddress::Hash() const {
    // Uses just the family and the size_ bytes in use, as operator== does, so equal addresses hash
    // alike.
    std::size_t h = static_cast<std::size_t>(family_);
    for (std::size_t i = 0; i < size_; ++i) {
        h = h * 131 + bytes_[i];
    }
    return h;
}

bool IPAddress::operator==(const IPAddress& other) const {
    return family_ == other.family_ && size_ == other.size_ &&
           std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
}

}  // namespace mavrel

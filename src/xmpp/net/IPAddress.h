#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mavrel {

enum class AddressFamily { Unspecified = 0, InterNetwork = 2, InterNetworkV6 = 10 };

// An IPv4 or IPv6 address value. Held as a shared immutable object so the
// address cache, socket addresses and the recent-address list can refer to the
// same one.
class IPAddress {
public:
    // The unspecified IPv4 address 0.0.0.0.
    IPAddress();
    // Four bytes give an IPv4 address, sixteen an IPv6 one.
    explicit IPAddress(std::span<const std::uint8_t> bytes);

    // A literal IPv4 or IPv6 text, else nothing.
    static std::optional<IPAddress> Parse(std::string_view text);
    // The numeric form (first octet in the most significant byte).
    static IPAddress FromV4(std::uint32_t numeric);
    // 255.255.255.255, what a lookup that found nothing gives.
    static std::shared_ptr<const IPAddress> None();

    AddressFamily Family() const { return family_; }
    bool IsV6() const { return family_ == AddressFamily::InterNetworkV6; }
    std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), size_}; }
    std::string ToString() const;
    std::size_t Hash() const;

    bool operator==(const IPAddress& other) const;

private:
    AddressFamily family_ = AddressFamily::InterNetwork;
    std::array<std::uint8_t, 16> bytes_{};
    std::size_t size_ = 4;
};

using IPAddressPtr = std::shared_ptr<const IPAddress>;

// Value comparison of two shared addresses; two missing ones are equal.
inline bool SameAddressValue(const IPAddressPtr& a, const IPAddressPtr& b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

}  // namespace mavrel

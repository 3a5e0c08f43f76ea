/*
 * Swaps the bytes on a little-endian host and returns the value unchanged on a big-endian one, all
 * usable at compile time.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace mavrel {

// Conversions between the host's byte order and network (big-endian) order.
struct ByteOrder {
    static constexpr bool IsHostBigEndian() { return std::endian::native == std::endian::big; }

    static constexpr std::uint16_t HostToNetwork16(std::uint16_t v) {
        return IsHostBigEndian() ? v : Swap16(v);
    }
    static constexpr std::uint32_t HostToNetwork32(std::uint32_t v) {
        return IsHostBigEndian() ? v : Swap32(v);
    }
    // Swapping twice restores the value, so one function serves both directions.
    static constexpr std::uint16_t NetworkToHost16(std::uint16_t v) { return HostToNetwork16(v); }
    static constexpr std::uint32_t NetworkToHost32(std::uint32_t v) { return HostToNetwork32(v); }

private:
    static constexpr std::uint16_t Swap16(std::uint16_t v) {
        // The shift widens to int, so the cast drops the extra byte: 0x1234 becomes 0x123412, then
        // 0x3412.
        return static_cast<std::uint16_t>((v >> 8) | (v << 8));
    }
    static constexpr std::uint32_t Swap32(std::uint32_t v) {
        return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    }
};

}  // namespace mavrel

#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

enum class NetworkByteOrder { ORDER_NETWORK = 0, ORDER_HOST = 1 };

// A locked byte stream: writes append, typed reads advance a read position.
// The HTTP-bind transport uses it as a FIFO (TakeFront), the SOCKS client
// reads the proxy's replies from it. Every operation holds the one lock, so
// the network thread and the HTTP worker can share an instance.
class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(const std::uint8_t* bytes, std::size_t len,
               NetworkByteOrder order = NetworkByteOrder::ORDER_NETWORK);

    // Bytes not yet read.
    std::size_t Length() const;
    // Bytes held (read or not).
    std::size_t available() const;
    std::vector<std::uint8_t> Data() const;
    std::size_t Position() const;

    // Each read either takes all its bytes and advances, or fails and keeps
    // the position.
    bool ReadUInt8(std::uint8_t& val);
    bool ReadUInt16(std::uint16_t& val);
    bool ReadUInt32(std::uint32_t& val);
    bool ReadString(std::string& val, std::size_t len);

    void WriteString(const std::string& val);
    void WriteBytes(const std::uint8_t* val, std::size_t len);
    // Drops the first n bytes held.
    void Shift(std::size_t n);
    // Copies up to max bytes from the front into out and drops them.
    std::size_t TakeFront(std::uint8_t* out, std::size_t max);

private:
    bool ReadBytes(std::uint8_t* out, std::size_t n);

    mutable std::mutex m_crit;
    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    NetworkByteOrder byteOrder_ = NetworkByteOrder::ORDER_NETWORK;
};

}  // namespace mavrel

#include "xmpp/transports/ByteBuffer.h"

#include <algorithm>
#include <cstring>

namespace mavrel {

ByteBuffer::ByteBuffer(const std::uint8_t* bytes, std::size_t len, NetworkByteOrder order)
    : bytes_(bytes, bytes + len), byteOrder_(order) {}

std::size_t ByteBuffer::Length() const {
    std::lock_guard lock(m_crit);
    return bytes_.size() - pos_;
}

std::size_t ByteBuffer::available() const {
    std::lock_guard lock(m_crit);
    return bytes_.size();
}

std::vector<std::uint8_t> ByteBuffer::Data() const {
    std::lock_guard lock(m_crit);
    return bytes_;
}

std::size_t ByteBuffer::Position() const {
    std::lock_guard lock(m_crit);
    return pos_;
}

bool ByteBuffer::ReadBytes(std::uint8_t* out, std::size_t n) {
    if (bytes_.size() - pos_ < n)
        return false;
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
}

bool ByteBuffer::ReadUInt8(std::uint8_t& val) {
    std::lock_guard lock(m_crit);
    return ReadBytes(&val, 1);
}

bool ByteBuffer::ReadUInt16(std::uint16_t& val) {
    std::lock_guard lock(m_crit);
    std::uint8_t b[2];
    if (!ReadBytes(b, 2))
        return false;
    val = byteOrder_ == NetworkByteOrder::ORDER_NETWORK
              ? static_cast<std::uint16_t>(b[0] << 8 | b[1])
              : static_cast<std::uint16_t>(b[1] << 8 | b[0]);
    return true;
}

bool ByteBuffer::ReadUInt32(std::uint32_t& val) {
    std::lock_guard lock(m_crit);
    std::uint8_t b[4];
    if (!ReadBytes(b, 4))
        return false;
    if (byteOrder_ == NetworkByteOrder::ORDER_HOST)
        std::reverse(b, b + 4);
    val = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
    return true;
}

bool ByteBuffer::ReadString(std::string& val, std::size_t len) {
    std::lock_guard lock(m_crit);
    if (bytes_.size() - pos_ < len)
        return false;
    val.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    pos_ += len;
    return true;
}

void ByteBuffer::WriteString(const std::string& val) {
    WriteBytes(reinterpret_cast<const std::uint8_t*>(val.data()), val.size());
}

void ByteBuffer::WriteBytes(const std::uint8_t* val, std::size_t len) {
    std::lock_guard lock(m_crit);
    bytes_.insert(bytes_.end(), val, val + len);
}

void ByteBuffer::Shift(std::size_t n) {
    std::lock_guard lock(m_crit);
    n = std::min(n, bytes_.size());
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(n));
    pos_ = pos_ > n ? pos_ - n : 0;
}

std::size_t ByteBuffer::TakeFront(std::uint8_t* out, std::size_t max) {
    std::lock_guard lock(m_crit);
    const std::size_t k = std::min(max, bytes_.size());
    std::memcpy(out, bytes_.data(), k);
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(k));
    pos_ = pos_ > k ? pos_ - k : 0;
    return k;
}

}  // namespace mavrel

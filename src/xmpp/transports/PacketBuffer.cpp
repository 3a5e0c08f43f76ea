#include "xmpp/transports/PacketBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mavrel {

PacketBuffer::PacketBuffer(const std::uint8_t* data, std::uint32_t length)
    : PacketBuffer(data, length, length) {}

PacketBuffer::PacketBuffer(const std::uint8_t* data, std::uint32_t length, std::uint32_t capacity)
    : data_(std::max(capacity, length)), length_(length) {
    if (length > 0)
        std::memcpy(data_.data(), data, length);
}

PacketBuffer::PacketBuffer(const PacketBuffer& buf) : PacketBuffer(buf.Data(), buf.Length()) {}

PacketBuffer& PacketBuffer::operator=(const PacketBuffer& buf) {
    if (this != &buf)
        SetData(buf.Data(), buf.Length());
    return *this;
}

void PacketBuffer::SetCapacity(std::uint32_t c) {
    if (c > data_.size())
        data_.resize(c);
}

void PacketBuffer::SetLength(std::uint32_t l) {
    SetCapacity(l);
    length_ = l;
}

void PacketBuffer::SetData(const std::uint8_t* data, std::uint32_t l) {
    SetCapacity(l);
    if (l > 0)
        std::memmove(data_.data(), data, l);
    length_ = l;
}

void PacketBuffer::AppendData(const std::uint8_t* data, std::uint32_t l) {
    SetCapacity(length_ + l);
    if (l > 0)
        std::memcpy(data_.data() + length_, data, l);
    length_ += l;
}

void PacketBuffer::TransferTo(PacketBuffer& buf) {
    buf.data_ = std::exchange(data_, {});
    buf.length_ = std::exchange(length_, 0);
}

bool operator==(const PacketBuffer& a, const PacketBuffer& b) {
    return a.length_ == b.length_ && std::equal(a.Data(), a.Data() + a.length_, b.Data());
}

}  // namespace mavrel

#pragma once

#include <cstdint>
#include <vector>

namespace mavrel {

// A growable packet byte array: a used length within a larger capacity.
class PacketBuffer {
public:
    PacketBuffer() = default;
    PacketBuffer(const std::uint8_t* data, std::uint32_t length);
    PacketBuffer(const std::uint8_t* data, std::uint32_t length, std::uint32_t capacity);
    PacketBuffer(const PacketBuffer& buf);
    PacketBuffer& operator=(const PacketBuffer& buf);

    const std::uint8_t* Data() const { return data_.data(); }
    std::uint8_t* Data() { return data_.data(); }
    std::uint32_t Length() const { return length_; }
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(data_.size()); }

    void SetCapacity(std::uint32_t c);
    void SetLength(std::uint32_t l);
    void SetData(const std::uint8_t* data, std::uint32_t l);
    void AppendData(const std::uint8_t* data, std::uint32_t l);
    void TransferTo(PacketBuffer& buf);

    // Equal when the used bytes match.
    friend bool operator==(const PacketBuffer& a, const PacketBuffer& b);

private:
    std::vector<std::uint8_t> data_;
    std::uint32_t length_ = 0;
};

}  // namespace mavrel

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// A byte string with value equality.
class ByteArray {
public:
    explicit ByteArray(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

    std::size_t Length() const { return data_.size(); }
    const std::vector<std::uint8_t>& Data() const { return data_; }
    // 0 outside the data.
    std::uint8_t operator[](std::size_t i) const { return i < data_.size() ? data_[i] : 0; }
    // Ignored outside the data.
    void Set(std::size_t i, std::uint8_t v) {
        if (i < data_.size())
            data_[i] = v;
    }
    // "TransactionID" then the bytes as upper-case hex pairs joined by "-".
    std::string ToString() const;

    friend bool operator==(const ByteArray& a, const ByteArray& b) { return a.data_ == b.data_; }

private:
    std::vector<std::uint8_t> data_;
};

// Recycled byte arrays of one length; at most MAX_QUEUE_SIZE are kept.
class ByteArrayPool {
public:
    static constexpr std::size_t MAX_QUEUE_SIZE = 10;

    int ArrayLength() const { return length_.load(); }
    // A different length empties the pool first.
    void SetArrayLength(int len);
    // A pooled array when one of length len is there, else a new one; a
    // different len becomes the pool's length.
    std::vector<std::uint8_t> Pop(int len);
    void Push(std::vector<std::uint8_t> array);
    std::size_t Count() const;

private:
    std::atomic<int> length_{0};
    mutable std::mutex mutex_;
    std::deque<std::vector<std::uint8_t>> queue_;
};

}  // namespace mavrel

#include "xmpp/transports/ByteArray.h"

#include <algorithm>
#include <cstdio>

namespace mavrel {

std::string ByteArray::ToString() const {
    std::string out = "TransactionID";
    char hex[4];
    for (std::size_t i = 0; i < data_.size(); ++i) {
        std::snprintf(hex, sizeof(hex), "%02X", data_[i]);
        if (i > 0)
            out += '-';
        out += hex;
    }
    return out;
}

void ByteArrayPool::SetArrayLength(int len) {
    std::lock_guard lock(mutex_);
    if (length_.exchange(len) != len)
        queue_.clear();
}

std::vector<std::uint8_t> ByteArrayPool::Pop(int len) {
    std::lock_guard lock(mutex_);
    if (queue_.empty())
        return std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(length_.load(), 0)));
    if (static_cast<int>(queue_.front().size()) != len) {
        length_ = len;
        queue_.clear();
        return std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(len, 0)));
    }
    auto array = std::move(queue_.front());
    queue_.pop_front();
    return array;
}

void ByteArrayPool::Push(std::vector<std::uint8_t> array) {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= MAX_QUEUE_SIZE)
        return;
    std::fill(array.begin(), array.end(), 0);
    queue_.push_back(std::move(array));
}

std::size_t ByteArrayPool::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace mavrel

#pragma once

#include <memory>
#include <utility>

namespace mavrel {

// Base of every message payload.
class MessageData {
public:
    virtual ~MessageData() = default;
};

// One value carried by a message.
template <class T>
class TypedMessageData : public MessageData {
public:
    explicit TypedMessageData(T data) : data_(std::move(data)) {}
    const T& data() const { return data_; }
    T& data() { return data_; }
    void SetData(T data) { data_ = std::move(data); }

private:
    T data_;
};

// An object released on the queue's thread when its release message is taken.
template <class T>
class DisposeData : public MessageData {
public:
    explicit DisposeData(std::unique_ptr<T> data) : data_(std::move(data)) {}

private:
    std::unique_ptr<T> data_;
};

}  // namespace mavrel

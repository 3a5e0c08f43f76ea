#pragma once

#include "xmpp/threads/MessageData.h"

#include <cstdint>
#include <memory>

namespace mavrel {

class MessageHandler;

// One queued message. The payload is shared so a message can be copied while
// it travels through the queue.
struct Message {
    Message() = default;
    Message(MessageHandler* handler, std::int32_t id, std::shared_ptr<MessageData> data)
        : phandler(handler), messageID(id), pdata(std::move(data)) {}

    // Payload as a given type, or nullptr when it is absent or of another type.
    template <class T>
    T* DataAs() const {
        return dynamic_cast<T*>(pdata.get());
    }

    std::int64_t cmsDelay_ = 0;
    // Steady time (Time::NowMs) at which a delayed message falls due.
    std::int64_t msTrigger_ = 0;
    MessageHandler* phandler = nullptr;
    std::int32_t messageID = 0;
    std::shared_ptr<MessageData> pdata;
    std::uint32_t tsSensitive = 0;
};

// An entry of the delayed list; ordered by trigger time, equal times in
// posting order.
struct DelayedMessage {
    DelayedMessage(std::int64_t cmsDelay, std::int64_t msTrigger, Message msg)
        : cmsDelay_(cmsDelay), msTrigger_(msTrigger), msg_(std::move(msg)) {}

    std::int64_t cmsDelay_;
    std::int64_t msTrigger_;
    Message msg_;
};

}  // namespace mavrel

#pragma once

#include "xmpp/threads/MessageHandler.h"

#include <mutex>
#include <vector>

namespace mavrel {

class MessageQueue;

// The process-wide registry of queues that have been posted to.
class MessageQueueManager {
public:
    static MessageQueueManager& Instance();

    void Add(MessageQueue* queue);
    void Remove(MessageQueue* queue);
    // Drops the handler's pending messages from every registered queue (call
    // it when a handler goes away).
    void Clear(MessageHandler* handler);
    std::size_t Count() const;

private:
    MessageQueueManager() = default;

    mutable std::mutex crit_;
    std::vector<MessageQueue*> message_queues_;
};

}  // namespace mavrel

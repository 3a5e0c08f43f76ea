#include "xmpp/threads/MessageQueueManager.h"

#include "xmpp/threads/MessageQueue.h"

#include <algorithm>

namespace mavrel {

MessageQueueManager& MessageQueueManager::Instance() {
    // Never destroyed: queues may unregister during static destruction.
    static MessageQueueManager* instance = new MessageQueueManager();
    return *instance;
}

void MessageQueueManager::Add(MessageQueue* queue) {
    std::lock_guard lock(crit_);
    message_queues_.push_back(queue);
}

void MessageQueueManager::Remove(MessageQueue* queue) {
    std::lock_guard lock(crit_);
    std::erase(message_queues_, queue);
}

void MessageQueueManager::Clear(MessageHandler* handler) {
    std::lock_guard lock(crit_);
    for (MessageQueue* q : message_queues_) {
        q->Clear(handler);
    }
}

std::size_t MessageQueueManager::Count() const {
    std::lock_guard lock(crit_);
    return message_queues_.size();
}

}  // namespace mavrel

#include "app/CallbackQueue.h"

#include <utility>

namespace mavrel {

void CallbackQueue::Push(QueuedCallback item) {
    std::lock_guard guard(lock_);
    items_.push_back(std::move(item));
}

std::optional<QueuedCallback> CallbackQueue::Pop() {
    std::lock_guard guard(lock_);
    if (items_.empty())
        return std::nullopt;
    QueuedCallback item = std::move(items_.front());
    items_.pop_front();
    return item;
}

std::size_t CallbackQueue::Size() const {
    std::lock_guard guard(lock_);
    return items_.size();
}

}  // namespace mavrel

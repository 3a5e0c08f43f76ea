#include "app/CallbackQueue.h"

#include <algorithm>
#include <utility>

namespace mavrel {

CallbackQueue::CallbackQueue(std::size_t bound) : bound_(std::max<std::size_t>(bound, 2)) {}

void CallbackQueue::Push(QueuedCallback item) {
    std::lock_guard guard(lock_);
    items_.push_back(std::move(item));
    peak_ = std::max(peak_, items_.size());
    if (items_.size() >= bound_)
        gate_->Close();
}

std::optional<QueuedCallback> CallbackQueue::Pop() {
    std::lock_guard guard(lock_);
    if (items_.empty())
        return std::nullopt;
    QueuedCallback item = std::move(items_.front());
    items_.pop_front();
    // Decided under the queue's lock, so an append that reaches the bound
    // meanwhile cannot be undone by an opening decided before it.
    if (items_.size() <= bound_ / 2 && gate_->IsClosed())
        gate_->Open();
    return item;
}

std::size_t CallbackQueue::Size() const {
    std::lock_guard guard(lock_);
    return items_.size();
}

std::size_t CallbackQueue::Peak() const {
    std::lock_guard guard(lock_);
    return peak_;
}

}  // namespace mavrel

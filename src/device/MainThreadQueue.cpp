#include "device/MainThreadQueue.h"

#include "device/Log.h"

#include <exception>
#include <utility>

namespace mavrel {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Task task) {
    if (!task)
        return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::DrainAll() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    std::size_t ran = 0;
    for (auto& task : batch) {
        ++ran;
        try {
            task();
        } catch (const std::exception& e) {
            Log::Errorf("main thread task failed: {}", e.what());
        } catch (...) {
            Log::Error("main thread task failed: unknown exception");
        }
        // Let go of what the item holds before the next one runs.
        task = nullptr;
    }
    return ran;
}

}  // namespace mavrel

#pragma once

#include <atomic>

namespace mavrel::engine {

// Something that finishes later (a scene load, a download, a resource load):
// a routine may await it, and any code, also on another thread, completes it.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    float Progress() const { return progress_.load(std::memory_order_acquire); }
    void SetProgress(float p) { progress_.store(p, std::memory_order_release); }
    void Complete() {
        progress_.store(1.0f, std::memory_order_release);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.0f};
};

}  // namespace mavrel::engine

#include "core/timers/PeriodicTimer.h"

#include "device/Clock.h"
#include "device/Log.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace mavrel {
namespace {

// A test's manual clock moves without waking anyone, so waits on it are cut
// into short slices; on the system clock the wait is exact.
constexpr std::int64_t kManualClockSliceMs = 5;

}  // namespace

PeriodicTimer::PeriodicTimer(std::function<void()> onElapsed, std::int64_t intervalMs)
    : onElapsed_(std::move(onElapsed)), intervalMs_(std::max<std::int64_t>(1, intervalMs)) {}

PeriodicTimer::~PeriodicTimer() {
    Stop();
    std::unique_lock lock(mutex_);
    if (worker_.joinable()) {
        // Only a handler that destroys its own timer gets here.
        worker_.detach();
    }
}

void PeriodicTimer::Start() {
    std::unique_lock lock(mutex_);
    if (running_)
        return;
    JoinWorker(lock);
    running_ = true;
    const std::uint64_t generation = ++generation_;
    // The interval counts from this call, not from when the thread runs.
    const std::int64_t due = Clock::NowMs() + intervalMs_;
    worker_ = std::thread([this, generation, due] { Run(generation, due); });
}

void PeriodicTimer::Stop() {
    std::unique_lock lock(mutex_);
    running_ = false;
    ++generation_;
    wake_.notify_all();
    JoinWorker(lock);
}

void PeriodicTimer::JoinWorker(std::unique_lock<std::mutex>& lock) {
    if (!worker_.joinable() || worker_.get_id() == std::this_thread::get_id())
        return;
    std::thread old = std::move(worker_);
    lock.unlock();
    old.join();
    lock.lock();
}

bool PeriodicTimer::Running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::int64_t PeriodicTimer::Interval() const {
    std::lock_guard lock(mutex_);
    return intervalMs_;
}

void PeriodicTimer::SetInterval(std::int64_t intervalMs) {
    std::lock_guard lock(mutex_);
    intervalMs_ = std::max<std::int64_t>(1, intervalMs);
}

void PeriodicTimer::Run(std::uint64_t generation, std::int64_t due) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool exact = dynamic_cast<const SystemClock*>(&Clock::Get()) != nullptr;
        while (generation_ == generation && Clock::NowMs() < due) {
            std::int64_t wait = due - Clock::NowMs();
            if (!exact)
                wait = std::min(wait, kManualClockSliceMs);
            wake_.wait_for(lock, std::chrono::milliseconds(wait));
        }
        if (generation_ != generation)
            return;
        lock.unlock();
        try {
            onElapsed_();
        } catch (const std::exception& e) {
            Log::Errorf("timer: a handler failed: {}", e.what());
        } catch (...) {
            Log::Error("timer: a handler failed");
        }
        lock.lock();
        // Keeps the cadence; a timer that fell behind catches up by one raise,
        // not by a burst.
        const std::int64_t now = Clock::NowMs();
        due += intervalMs_;
        if (due < now)
            due = now;
    }
}

}  // namespace mavrel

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
    : state_(std::make_shared<State>()) {
    state_->onElapsed = std::move(onElapsed);
    state_->intervalMs = std::max<std::int64_t>(1, intervalMs);
}

PeriodicTimer::~PeriodicTimer() {
    Stop();
    std::unique_lock lock(state_->mutex);
    if (worker_.joinable()) {
        // Only a handler that destroys its own timer gets here.
        worker_.detach();
    }
}

void PeriodicTimer::Start() {
    std::unique_lock lock(state_->mutex);
    if (state_->running)
        return;
    JoinWorker(lock);
    if (worker_.joinable()) {
        // Restarted from inside the handler: this thread cannot join itself,
        // and its generation is stale, so it ends once the handler returns.
        worker_.detach();
    }
    state_->running = true;
    const std::uint64_t generation = ++state_->generation;
    // The interval counts from this call, not from when the thread runs.
    const std::int64_t due = Clock::NowMs() + state_->intervalMs;
    worker_ = std::thread([state = state_, generation, due] { Run(state, generation, due); });
}

void PeriodicTimer::Stop() {
    std::unique_lock lock(state_->mutex);
    state_->running = false;
    ++state_->generation;
    state_->wake.notify_all();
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
    std::lock_guard lock(state_->mutex);
    return state_->running;
}

std::int64_t PeriodicTimer::Interval() const {
    std::lock_guard lock(state_->mutex);
    return state_->intervalMs;
}

void PeriodicTimer::SetInterval(std::int64_t intervalMs) {
    std::lock_guard lock(state_->mutex);
    state_->intervalMs = std::max<std::int64_t>(1, intervalMs);
}

void PeriodicTimer::Run(const std::shared_ptr<State>& state, std::uint64_t generation,
                        std::int64_t due) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        const bool exact = dynamic_cast<const SystemClock*>(&Clock::Get()) != nullptr;
        while (state->generation == generation && Clock::NowMs() < due) {
            std::int64_t wait = due - Clock::NowMs();
            if (!exact)
                wait = std::min(wait, kManualClockSliceMs);
            state->wake.wait_for(lock, std::chrono::milliseconds(wait));
        }
        if (state->generation != generation)
            return;
        lock.unlock();
        try {
            state->onElapsed();
        } catch (const std::exception& e) {
            Log::Errorf("timer: a handler failed: {}", e.what());
        } catch (...) {
            Log::Error("timer: a handler failed");
        }
        lock.lock();
        // Keeps the cadence; a timer that fell behind catches up by one raise,
        // not by a burst.
        const std::int64_t now = Clock::NowMs();
        due += state->intervalMs;
        if (due < now)
            due = now;
    }
}

}  // namespace mavrel

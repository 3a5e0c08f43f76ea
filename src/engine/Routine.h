#pragma once

#include "engine/Operation.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace mavrel::engine {

struct RoutineState;

// A resumable routine: a C++20 coroutine that a component starts with
// StartRoutine and that the engine resumes between frames. Write it as
//   Routine FadeIn() { co_await WaitSeconds(0.3); ... }
// The body runs at once up to its first wait. A routine that is never started
// frees its frame when the Routine object goes away.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What a suspended routine waits for.
enum class WaitKind {
    None,
    Frame,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedStep,
    Condition,
    Operation
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<const Operation> operation;
};

namespace detail {
void SetWait(RoutineState& state, WaitRequest request);
}

// The awaitable behind every wait below.
class Wait {
public:
    explicit Wait(WaitRequest request) : request_(std::move(request)) {}

    bool await_ready() const noexcept {
        return request_.kind == WaitKind::Operation && request_.operation &&
               request_.operation->IsDone();
    }
    void await_suspend(Routine::Handle h) {
        detail::SetWait(*h.promise().state, std::move(request_));
    }
    void await_resume() const noexcept {}

private:
    WaitRequest request_;
};

// Scaled seconds (they stretch with the time scale); resumes no earlier than
// the next frame, even for zero.
inline Wait WaitSeconds(double seconds) {
    return Wait({WaitKind::Seconds, seconds, {}, {}});
}
// Real seconds on the injected clock, whatever the time scale.
inline Wait WaitRealSeconds(double seconds) {
    return Wait({WaitKind::RealSeconds, seconds, {}, {}});
}
inline Wait NextFrame() {
    return Wait({WaitKind::Frame, 0, {}, {}});
}
inline Wait EndOfFrame() {
    return Wait({WaitKind::EndOfFrame, 0, {}, {}});
}
inline Wait NextFixedStep() {
    return Wait({WaitKind::FixedStep, 0, {}, {}});
}
// Checked once a frame, from the next frame on.
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait({WaitKind::Condition, 0, std::move(condition), {}});
}
inline Wait WaitFor(std::shared_ptr<const Operation> operation) {
    return Wait({WaitKind::Operation, 0, {}, std::move(operation)});
}

// Names a started routine; stays valid (and reports not running) after it ends.
struct RoutineId {
    std::uint64_t value = 0;
    friend bool operator==(RoutineId, RoutineId) = default;
};

}  // namespace mavrel::engine

/*
 * Runs coroutines as cooperative routines: starting one runs it to its first wait, and each frame
 * phase resumes those whose wait is due. A co_await lands in Suspend, which records the wait, and
 * the phase methods hand ResumeWhere a test over those records. Routines may call back into the
 * scheduler while they run, so stopping only marks a running one, and list entries are erased only
 * when depth_ is back at 0.
 */
#include "engine/RoutineScheduler.h"

#include "device/Log.h"

#include <algorithm>
#include <exception>

namespace mavrel::engine {

// Called while the exception is being handled, so the bare rethrow recovers its type. As nothing
// escapes, the coroutine reaches its final suspend and Resume frees it as done.
void Routine::promise_type::unhandled_exception() {
    const char* name = state && !state->name.empty() ? state->name.c_str() : "(unnamed)";
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("routine {} threw: {}", name, e.what());
    } catch (...) {
        Log::Errorf("routine {} threw a non-standard exception", name);
    }
}

void detail::SetWait(RoutineState& state, WaitRequest request) {
    state.scheduler->Suspend(state, std::move(request));
}

RoutineScheduler::~RoutineScheduler() {
    // A coroutine handle does not own its frame, so each frame must be destroyed explicitly.
    for (auto& r : routines_)
        Kill(*r);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->id = RoutineId{++lastId_};
    state->owner = &owner;
    state->name = std::move(name);
    // Takes the frame over from the Routine, whose destructor would otherwise destroy it on
    // return.
    state->handle = routine.Release();
    // Must be set before the first resume, since every wait finds the scheduler through the
    // promise.
    state->handle.promise().state = state.get();
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    // Copied first: a routine that ends without waiting may be erased inside Resume, and s with
    // it.
    RoutineId id = s.id;
    Resume(s);
    return id;
}

void RoutineScheduler::Suspend(RoutineState& state, WaitRequest request) {
    // The deadline is fixed here: a wait of 0.3 seconds begun at time 10 is due at 10.3.
    state.suspendedInFrame = time_.FrameCount();
    if (request.kind == WaitKind::Seconds)
        state.resumeAt = time_.Time() + request.seconds;
    if (request.kind == WaitKind::RealSeconds) {
        state.resumeAt = time_.RealtimeSinceStartup() + request.seconds;
    }
    state.wait = std::move(request);
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.stopped || !state.handle)
        return;
    // A cleared wait keeps ResumeWhere away from this routine until it awaits again.
    state.wait = {};
    state.running = true;
    ++depth_;
    state.handle.resume();
    --depth_;
    state.running = false;
    // A stop made from inside the routine only set the flag; with running now false, Kill can
    // destroy the frame.
    if (state.stopped || state.handle.done())
        Kill(state);
    // In a nested call, erasing would shift the positions an outer ResumeWhere is walking and free
    // states still in use.
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::Kill(RoutineState& state) {
    state.stopped = true;
    if (state.running)
        return;  // freed once it suspends
    // The handle is emptied before the frame goes, so a local's destructor that stops this same
    // routine cannot destroy it twice.
    if (state.handle)
        std::exchange(state.handle, {}).destroy();
    state.wait = {};
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const auto& r) { return r->stopped && !r->running; });
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& r : routines_) {
        if (r->id == id)
            Kill(*r);
    }
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::StopNamed(const Component& owner, std::string_view name) {
    for (auto& r : routines_) {
        if (r->owner == &owner && r->name == name)
            Kill(*r);
    }
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& r : routines_) {
        if (r->owner == &owner)
            Kill(*r);
    }
    if (depth_ == 0)
        Compact();
}

// A routine that stops itself reports false at once, though its frame lives until it suspends.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return r->id == id && !r->stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& r) { return !r->stopped; }));
}

template <class Due>
void RoutineScheduler::ResumeWhere(Due due) {
    // Routines started during this pass wait for the next one.
    const std::size_t n = routines_.size();
    ++depth_;
    // Walks by index because a resumed routine may start others and make the vector reallocate;
    // the states stay put behind their pointers.
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.stopped || s.running || s.wait.kind == WaitKind::None)
            continue;
        bool ready = false;
        try {
            ready = due(s);
        } catch (const std::exception& e) {
            Log::Errorf("routine {} wait condition threw: {}", s.name, e.what());
            // A condition that throws ends its routine, so it is not asked again every frame.
            Kill(s);
        }
        if (ready)
            Resume(s);
    }
    --depth_;
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::AfterFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::AfterFrame() {
    const std::int64_t frame = time_.FrameCount();
    const double now = time_.Time();
    const double real = time_.RealtimeSinceStartup();
    ResumeWhere([&](const RoutineState& s) {
        // False for a wait begun in this same frame, which is why even WaitSeconds(0) lasts until
        // the next one.
        const bool later = s.suspendedInFrame < frame;
        switch (s.wait.kind) {
            case WaitKind::Frame:
                return later;
            case WaitKind::Seconds:
                // The tolerance accepts a clock that rounding left just short of the deadline.
                return later && now + kTimeEpsilon >= s.resumeAt;
            case WaitKind::RealSeconds:
                return later && real + kTimeEpsilon >= s.resumeAt;
            case WaitKind::Condition:
                return later && s.wait.condition();
            case WaitKind::Operation:
                // No frame test here: an operation that is done, or null, lets the routine go on
                // in this very pass.
                return !s.wait.operation || s.wait.operation->IsDone();
            default:
                return false;
        }
    });
}

void RoutineScheduler::AtEndOfFrame() {
    // A routine that asks for the end of frame again while resumed here waits for the next call,
    // as a pass visits each routine once.
    ResumeWhere([](const RoutineState& s) { return s.wait.kind == WaitKind::EndOfFrame; });
}

}  // namespace mavrel::engine

#pragma once

#include "engine/EngineTime.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {

class Component;

class RoutineScheduler;

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    RoutineId id;
    Component* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    WaitRequest wait;
    std::int64_t suspendedInFrame = 0;
    double resumeAt = 0;
    bool running = false;
    bool stopped = false;
};

// Owns every started routine and resumes them at the engine's frame phases.
// Stopping a routine destroys its coroutine frame (and its locals) at once,
// or, when it is the routine now running, as soon as it suspends.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const EngineTime& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineId id);
    void StopNamed(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // Frame phases, called by the engine.
    void AfterFixedStep();
    void AfterFrame();
    void AtEndOfFrame();

    void Suspend(RoutineState& state, WaitRequest request);

private:
    void Resume(RoutineState& state);
    void Kill(RoutineState& state);
    void Compact();
    template <class Due>
    void ResumeWhere(Due due);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    const EngineTime& time_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
};

}  // namespace mavrel::engine

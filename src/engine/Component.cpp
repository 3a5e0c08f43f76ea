/*
 * Passes a component's requests on to its owner object and engine. Routines live in the engine's
 * store, where the component serves as the key for stopping them by name or all together.
 */
#include "engine/Component.h"

#include "device/Log.h"
#include "engine/Engine.h"

namespace mavrel::engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Engine& Component::GetEngine() const {
    return owner_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Without an owner there is no engine to reach, so only the flag changes; a later Engine::Sync
    // reads it.
    if (owner_ && !destroyed_)
        GetEngine().Sync(*this);
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
    if (destroyed_ || !owner_->ActiveInHierarchy()) {
        Log::Errorf("routine {} not started: {} is inactive", name, owner_->Name());
        return {};
    }
    return GetEngine().Routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) {
    GetEngine().Routines().Stop(id);
}

void Component::StopRoutine(std::string_view name) {
    GetEngine().Routines().StopNamed(*this, name);
}

// Stops the routines started by this component, not those of others on the same object.
void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return GetEngine().Routines().IsRunning(id);
}

}  // namespace mavrel::engine

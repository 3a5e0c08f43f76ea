#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mavrel::engine {

class Engine;
class GameObject;
class Transform;

// A behaviour attached to a game object. The engine calls, in this order:
// OnCreate once, when the object is first active in the hierarchy (at once
// for a component added to an active object); OnEnable each time it becomes
// enabled and active; OnStart once, before its first frame; then OnFixedStep
// and OnFrame; OnDisable when it stops being enabled and active; OnDestroy
// once, at the end of the frame it was destroyed in (or at once when
// destroyed now). Pause, resume and quit reach every created component.
// A callback that throws is logged and the frame goes on.
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *owner_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return enabledState_; }

    template <class T>
    T* GetComponent() const;

    // Routines belong to their component: they stop when it is destroyed or
    // its object is deactivated. Starting one on an inactive object is
    // refused (logged) and returns an id that is not running.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineId id);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    std::size_t liveIndex_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

}  // namespace mavrel::engine

#include "engine/GameObject.h"

namespace mavrel::engine {

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace mavrel::engine

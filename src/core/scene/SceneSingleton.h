#pragma once

#include "engine/Engine.h"

#include <string>

namespace mavrel {

// The one component of type T in the current engine, active or not; when
// there is none, a new one on an object of its own (named `objectName`) that
// survives scene loads.
template <class T>
T& FindOrCreateSceneSingleton(std::string objectName) {
    auto& engine = engine::Engine::Current();
    if (T* found = engine.FindComponent<T>(true))
        return *found;
    auto& object = engine.CreateObject(std::move(objectName));
    engine.KeepAlive(object);
    return object.AddComponent<T>();
}

}  // namespace mavrel

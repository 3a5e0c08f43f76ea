/*
 * Keeps a list of named clip states and moves the playing ones forward each frame by delta time
 * times their speed. Callers can also change a state directly through the pointer State returns.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/Engine.h"

#include <algorithm>

namespace mavrel::engine {

void LegacyAnimation::AddClip(std::string name, double length, bool loop) {
    // Adding a known name changes length and loop alone; time, speed and the playing flag stay.
    if (AnimationState* s = State(name)) {
        s->length = length;
        s->loop = loop;
        return;
    }
    // Growing the vector may move its states, so a pointer from State must not be kept across
    // this.
    states_.push_back({std::move(name), length, 0, 1, loop, false});
}

AnimationState* LegacyAnimation::State(std::string_view name) {
    for (auto& s : states_) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

bool LegacyAnimation::Play(std::string_view name) {
    AnimationState* target = State(name);
    if (!target)
        return false;
    for (auto& s : states_) {
        if (&s != target)
            s.playing = false;
    }
    // A state cut off midway goes on from its time; one at its end rewinds, or OnFrame would stop
    // it again at once.
    if (!target->loop && target->time >= target->length)
        target->time = 0;
    target->playing = true;
    return true;
}

void LegacyAnimation::Stop() {
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

bool LegacyAnimation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.playing; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const auto& s) { return s.name == name && s.playing; });
}

void LegacyAnimation::OnFrame() {
    const double dt = GetEngine().Time().DeltaTime();
    for (auto& s : states_) {
        if (!s.playing)
            continue;
        s.time += dt * s.speed;
        if (!s.loop && s.time + kTimeEpsilon >= s.length) {
            s.time = s.length;
            s.playing = false;
        }
    }
}

}  // namespace mavrel::engine

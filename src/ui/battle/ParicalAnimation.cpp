/*
 * Runs timed particle bursts as routines, and adds a steady spin and a label hidden at start. The
 * burst routines switch objects or emitters on and then wait; those that switch something off
 * afterwards fetch the reference again, so one that is empty by then is skipped.
 */
#include "ui/battle/ParicalAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Label.h"

namespace mavrel {

namespace {

engine::ParticleEmitter* EmitterOf(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.Get();
    return o != nullptr ? o->GetComponent<engine::ParticleEmitter>() : nullptr;
}

}  // namespace

engine::Routine ParicalAnimation::playAnimation(float, float, float) {
    for (const auto& object : particalTrans) {
        if (auto* emitter = EmitterOf(object))
            emitter->SetEmitting(true);
    }
    co_await engine::WaitSeconds(2);
    for (const auto& object : particalTrans) {
        if (auto* emitter = EmitterOf(object))
            emitter->SetEmitting(false);
    }
}

engine::Routine ParicalAnimation::playAnimation1(float) {
    double duration = 0;
    for (const auto& object : particalTrans) {
        if (auto* o = object.Get())
            o->SetActive(true);
    }
    // back() must not be called on an empty list. Without an emitter on the last object the
    // duration stays 0; with one of 1.5 s the wait is 1.8 s.
    if (!particalTrans.empty()) {
        if (auto* emitter = EmitterOf(particalTrans.back()))
            duration = emitter->duration;
    }
    co_await engine::WaitSeconds(1.2 * duration);
    if (auto* parent = m_parent.Get())
        parent->SetActive(false);
}

engine::Routine ParicalAnimation::playAnimation2(float time) {
    auto* single = particalTrans_.Get();
    if (single == nullptr)
        co_return;
    single->SetActive(true);
    // The object is left active when the wait ends; hiding it is up to others.
    co_await engine::WaitSeconds(time);
}

void RotateonAxis::OnFrame() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 40, a frame of
    // 0.05 s adds 2 degrees.
    GetTransform().localEulerAngles.z +=
        rotSpeed * static_cast<float>(GetEngine().Time().DeltaTime());
}

void showFPSLabel::OnStart() {
    currentRound = 0;
    lastInterval = GetEngine().Time().RealtimeSinceStartup();
    frames = 0;
    if (auto* label = fpsLabel.Get())
        label->Object().SetActive(false);
}

}  // namespace mavrel

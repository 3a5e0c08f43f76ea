#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

namespace mavrel::engine {
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// Particle bursts of the chest and dialog screens. Each operation returns
// its routine; the caller runs it (StartRoutine).
class ParicalAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> particalTrans;
    engine::Ref<engine::GameObject> particalTrans_;
    engine::Ref<engine::GameObject> m_parent;

    // Every emitter of the burst emits for 2 s. The position is not used.
    engine::Routine playAnimation(float x, float y, float z);
    // Shows the burst's objects and hides m_parent after 1.2 times the last
    // system's duration. The time is not used.
    engine::Routine playAnimation1(float time);
    // Shows the single system's object, then waits `time` seconds.
    engine::Routine playAnimation2(float time);
};

// Spins its object about the world z axis.
class RotateonAxis : public engine::Component {
public:
    float rotSpeed = 40;  // degrees per second

protected:
    void OnFrame() override;
};

// Keeps its frame-rate label hidden; the label is never shown.
class showFPSLabel : public engine::Component {
public:
    engine::Ref<engine::Label> fpsLabel;
    float updateInterval = 1;
    double lastInterval = 0;
    float frames = 0;
    static inline float fps = 0;
    int roundsToChangeQuality = 2;
    int currentRound = 0;

    void checkQualitySetting() {}

protected:
    void OnStart() override;
};

}  // namespace mavrel

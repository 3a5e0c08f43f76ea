#pragma once

#include <string>

#include "match/battle/GameConst.h"

namespace mavrel {

namespace engine {
class Animator;
}

enum class AnimationStateEnum : int { IDEAL = 0, WALK = 1, RUN = 2, FIGHT = 3, DEATH = 4 };

// Turns a unit's state into its animator's integer parameter and speed, and
// faces the unit the way my side walks. The opponent's units take the
// parameter values 10 higher, which the unit templates map to their mirrored
// clips.
class AnimationController {
public:
    static constexpr int backStateValueDiff = 10;

    explicit AnimationController(engine::Animator* animator = nullptr) : animator_(animator) {}

    void setInfo(bool me, const std::string& name);
    // Records the state and sets the animator's parameter unless it already
    // shows it (or `force`); speed 0 counts as 1.
    void changeAnimationState(AnimationStateEnum state, float speed, bool force,
                              DirectionEnum myDirection);
    // The animator's speed for this frame: stopped while frozen.
    void m_update();
    void setCurrentAnimationSpeed(float v);
    // The speed of a walk or a run; other states keep theirs.
    void changeMoveAnimSpeed(float v);
    // Animates (true) or holds the unit still (false, while frozen).
    void SimulateAnim(bool b);
    // Where the current clip stands, 0 to 1; the engine's animator keeps no
    // clip time, so it is kept here for a drawing backend.
    void setAnimatorTime(float t) { animatorTime = t; }
    // Sprite units play no frames by hand.
    void playSpriteAnimationManually() {}

    AnimationStateEnum currentAnimationState = AnimationStateEnum::IDEAL;
    std::string stateName;
    float animatorSpeed = 1;
    int direction = 1;
    bool isMe = false;
    bool shouldSimulate = true;
    float yRotation = 0;  // degrees, of the unit it animates
    float animatorTime = 0;

private:
    void applySpeed();
    engine::Animator* animator_;
};

}  // namespace mavrel

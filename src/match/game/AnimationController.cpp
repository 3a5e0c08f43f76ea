/*
 * Picks the animator's integer parameter and playback speed from a unit's state, side and freeze
 * flag. A state change stores the wanted speed in animatorSpeed, and applySpeed is the one place
 * that writes it to the animator, as 0 while shouldSimulate is false. So a speed set during a
 * freeze waits there and takes effect once SimulateAnim(true) runs.
 */
#include "match/game/AnimationController.h"

#include "engine/anim/Animator.h"

namespace mavrel {

namespace {

// The animator's value of a state for my units; RUN and DEATH have none.
int ParameterOf(AnimationStateEnum state) {
    switch (state) {
        case AnimationStateEnum::IDEAL:
            return 2;
        case AnimationStateEnum::WALK:
            return 1;
        case AnimationStateEnum::FIGHT:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

void AnimationController::setInfo(bool me, const std::string& name) {
    isMe = me;
    if (!name.empty()) {
        stateName = name;
    }
}

void AnimationController::changeAnimationState(AnimationStateEnum state, float speed, bool force,
                                               DirectionEnum myDirection) {
    direction = isMe ? 1 : -1;
    animatorSpeed = speed == 0 ? 1 : speed;
    yRotation = myDirection == DirectionEnum::BACKWARD ? 180.0f : 0.0f;
    const int base = ParameterOf(state);
    // An opponent's walk becomes 1 + 10 = 11, mine stays 1. A base of 0 stays 0 on both sides, and
    // the SetInteger below then leaves the parameter alone.
    const int value = base == 0 ? 0 : base + (direction == -1 ? backStateValueDiff : 0);
    if (!force) {
        const bool shown = animator_ != nullptr && state == currentAnimationState &&
                           (animator_->GetInteger(stateName) == base ||
                            animator_->GetInteger(stateName) == base + backStateValueDiff);
        // The early return still keeps the new animatorSpeed; the next m_update brings it to the
        // animator.
        if (animator_ == nullptr || shown) {
            currentAnimationState = state;
            return;
        }
    }
    if (animator_ != nullptr && value != 0) {
        animator_->SetInteger(stateName, value);
    }
    applySpeed();
    currentAnimationState = state;
}

void AnimationController::m_update() {
    applySpeed();
}

void AnimationController::setCurrentAnimationSpeed(float v) {
    animatorSpeed = v;
    if (shouldSimulate) {
        applySpeed();
    }
}

void AnimationController::changeMoveAnimSpeed(float v) {
    if (currentAnimationState == AnimationStateEnum::WALK ||
        currentAnimationState == AnimationStateEnum::RUN)
        setCurrentAnimationSpeed(v);
}

void AnimationController::SimulateAnim(bool b) {
    shouldSimulate = b;
    applySpeed();
}

void AnimationController::applySpeed() {
    if (animator_ != nullptr) {
        animator_->speed = shouldSimulate ? animatorSpeed : 0;
    }
}

}  // namespace mavrel

/*
 * Advances a tween's factor frame by frame and passes it through the curve to the subclass's
 * Apply. Play changes the direction but not the factor, so reversing midway runs back from where
 * the tween stands. A negative delayLeft_ makes the next OnFrame load the delay afresh.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

void Tween::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    // A tween that is already running keeps what is left of its delay.
    if (!Enabled())
        delayLeft_ = -1;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delayLeft_ = -1;
    Sample(factor_);
}

void Tween::SetFactor(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Sample(factor_);
}

void Tween::OnFrame() {
    const EngineTime& time = GetEngine().Time();
    double dt = ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (delayLeft_ < 0)
        delayLeft_ = delay;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0)
            return;
        // With 0.01 s of delay left and a 0.03 s frame, 0.02 s goes into the movement.
        dt = -delayLeft_;  // the part of the frame after the delay
        delayLeft_ = 0;
    }
    // A duration of zero or less covers the full range in one frame.
    const float step = duration > 0 ? static_cast<float>(dt / duration) : 1.0f;
    factor_ += step * static_cast<float>(direction_);
    bool finished = false;
    switch (style) {
        case LoopStyle::Once:
            // The tolerance absorbs rounding in the summed steps, which could otherwise cost an
            // extra frame.
            if (direction_ > 0 ? factor_ + kTimeEpsilon >= 1 : factor_ <= kTimeEpsilon) {
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                finished = true;
            }
            break;
        case LoopStyle::Loop:
            // Subtracting the floor wraps in both directions: 1.25 becomes 0.25, and -0.25 becomes
            // 0.75.
            factor_ -= std::floor(factor_);
            break;
        case LoopStyle::PingPong:
            // Overshoot is reflected, so 1.2 becomes 0.8; the clamp below handles a step so long
            // that it passes the other end too.
            if (factor_ > 1) {
                factor_ = 2 - factor_;
                direction_ = -1;
            } else if (factor_ < 0) {
                factor_ = -factor_;
                direction_ = 1;
            }
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            break;
    }
    Sample(factor_);
    if (finished) {
        // Disabling comes before the event, so a listener that calls Play leaves the tween
        // enabled.
        SetEnabled(false);
        onFinished.Raise();
    }
}

}  // namespace mavrel::engine

#pragma once

#include "device/Event.h"
#include "engine/Component.h"
#include "engine/tween/Curve.h"

namespace mavrel::engine {

enum class LoopStyle { Once, Loop, PingPong };

// Moves one value from `from` to `to` over `duration` seconds after `delay`,
// through `curve`. A tween plays while it is enabled: PlayForward and
// PlayReverse enable it, and a tween played once disables itself at its end
// and raises onFinished. The factor (0 at `from`, 1 at `to`) may be set from
// code. Factors advance on scaled time unless ignoreTimeScale is set.
class Tween : public Component {
public:
    double delay = 0;
    double duration = 1;
    Curve curve = Curve::Linear();
    LoopStyle style = LoopStyle::Once;
    int group = 0;
    bool ignoreTimeScale = false;
    Event<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, with the delay to wait again.
    void ResetToBeginning();
    float Factor() const { return factor_; }
    void SetFactor(float factor);
    bool PlaysForward() const { return direction_ > 0; }
    // Sample at a factor without changing the tween's own factor.
    void Sample(float factor) { Apply(curve.Evaluate(factor)); }

protected:
    void OnFrame() override;
    // Sets the target to the value at `t` (0 = from, 1 = to; beyond for curves
    // that overshoot).
    virtual void Apply(float t) = 0;

private:
    float factor_ = 0;
    int direction_ = 1;
    double delayLeft_ = -1;  // below zero: not yet armed for this play
};

}  // namespace mavrel::engine

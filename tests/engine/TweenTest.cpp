/*
 * Runs tweens on the test kit's stepped clock and compares what they reach with values worked out
 * from delay, duration and curve. A test adds the component to an object the kit made, sets its
 * fields, then steps time in milliseconds, while the tweens' own times are in seconds. Finish
 * handlers count into a local, so a repeated finish shows as well as a missing one.
 */
#include "engine/Camera.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenCameraSize.h"
#include "engine/tween/TweenGroupPlayer.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace mavrel::engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    TweenPosition& MakePositionTween(double delay, double duration) {
        auto& t = kit.Make("panel").AddComponent<TweenPosition>();
        t.from = {0, 0, 0};
        t.to = {100, -40, 0};
        t.delay = delay;
        t.duration = duration;
        return t;
    }
    // GoogleTest builds a new fixture for each test, so a changed time scale or leftover object
    // does not reach the next one.
    EngineTestKit kit;
};

TEST_F(TweenTest, PositionAtGivenTimesAfterDelayThenFinishedOnce) {
    auto& t = MakePositionTween(0.5, 1.0);
    int finished = 0;
    t.onFinished.Add([&] { ++finished; });
    struct Case {
        std::int64_t stepMs;
        float x;
    };
    // The first two steps use up the 0.5 s delay. At 750 ms the tween is 0.25 s into its 1 s, so x
    // is 25; at 1250 ms it is 75, at 1500 ms 100.
    for (Case c : {Case{250, 0}, Case{250, 0}, Case{250, 25}, Case{500, 75}, Case{250, 100}}) {
        kit.Step(c.stepMs);
        EXPECT_NEAR(t.Value().x, c.x, 1e-3) << "after " << kit.engine.Time().Time();
    }
    EXPECT_NEAR(t.Value().y, -40, 1e-3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t.Enabled());
    kit.StepFor(500);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ReverseResetAndFactor) {
    auto& t = MakePositionTween(0, 1.0);
    kit.StepFor(1000, 100);
    EXPECT_FLOAT_EQ(t.Factor(), 1);
    t.PlayReverse();
    // Reverse starts from factor 1, so 0.4 s of a 1 s tween leaves 0.6, or x = 60.
    kit.StepFor(400, 100);
    EXPECT_NEAR(t.Value().x, 60, 1e-3);
    t.PlayForward();
    // No step follows the reset or SetFactor, so both must write the value at once.
    t.ResetToBeginning();
    EXPECT_EQ(t.Value(), (Vector3{0, 0, 0}));
    t.SetFactor(0.5f);
    EXPECT_NEAR(t.Value().x, 50, 1e-3);
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
    auto& loop = MakePositionTween(0, 1.0);
    loop.style = LoopStyle::Loop;
    auto& ping = kit.Make("ping").AddComponent<TweenValue>();
    ping.style = LoopStyle::PingPong;
    ping.duration = 1.0;
    int finished = 0;
    loop.onFinished.Add([&] { ++finished; });
    ping.onFinished.Add([&] { ++finished; });
    // After 1.25 s the loop has wrapped to 0.25, while the ping-pong has turned at 1 and come back
    // to 0.75.
    kit.StepFor(1250, 250);
    EXPECT_NEAR(loop.Factor(), 0.25, 1e-4);
    EXPECT_NEAR(ping.Value(), 0.75, 1e-4);
    EXPECT_FALSE(ping.PlaysForward());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, EaseInOutCurveAndTimeScale) {
    auto& t = kit.Make("v").AddComponent<TweenValue>();
    t.curve = Curve::EaseInOut(0, 0, 1, 1);
    t.duration = 1;
    kit.engine.SetTimeScale(0.5);
    kit.StepFor(500, 250);  // 0.25 s of game time
    // Smoothstep, 3t² - 2t³, at t = 0.25: 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(t.Value(), 0.15625, 1e-4);
    // From here 250 ms count in full, taking the factor from 0.25 to 0.5; still scaled, it would
    // stop at 0.375.
    t.ignoreTimeScale = true;
    kit.StepFor(250, 250);  // factor 0.5
    EXPECT_NEAR(t.Value(), 0.5, 1e-4);
}

TEST_F(TweenTest, AlphaScaleAndCameraSizeReachTheirTargets) {
    auto& panel = kit.Make("panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& alpha = panel.AddComponent<TweenAlpha>();
    alpha.from = 1;
    alpha.to = 0;
    alpha.duration = 0.5;
    auto& label = kit.Make("label").AddComponent<Label>();
    // This object has a Label and no CanvasGroup, so the alpha tween must drive the label's colour
    // instead of a group's alpha.
    auto& labelAlpha = label.Object().AddComponent<TweenAlpha>();
    labelAlpha.from = 0;
    labelAlpha.to = 1;
    labelAlpha.duration = 0.5;
    auto& scale = panel.AddComponent<TweenScale>();
    scale.from = {0, 0, 0};
    scale.to = {2, 2, 2};
    scale.duration = 0.5;
    auto& cam = kit.Make("cam").AddComponent<Camera>();
    auto& size = cam.Object().AddComponent<TweenCameraSize>();
    size.from = 10;
    size.to = 5;
    size.duration = 1;
    kit.StepFor(500, 250);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(label.color.a, 1);
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(cam.orthographicSize, 7.5f);
}

TEST_F(TweenTest, GroupPlaysTogetherAndFinishesWhenAllHave) {
    auto& root = kit.Make("root");
    auto& player = root.AddComponent<TweenGroupPlayer>();
    player.group = 1;
    auto make = [&](const char* name, double duration, int group) -> TweenValue& {
        auto& t = kit.Make(name, &root).AddComponent<TweenValue>();
        t.duration = duration;
        t.group = group;
        // Disabled until the player starts them, so a member left out of the group stays at rest.
        t.SetEnabled(false);
        return t;
    };
    auto& fast = make("fast", 0.5, 1);
    auto& slow = make("slow", 1.0, 1);
    auto& other = make("other", 0.5, 2);
    int finished = 0;
    player.onFinished.Add([&] { ++finished; });
    player.Play(true);
    kit.StepFor(500, 250);
    EXPECT_FLOAT_EQ(fast.Value(), 1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(other.Enabled());
    kit.StepFor(500, 250);
    EXPECT_FLOAT_EQ(slow.Value(), 1);
    EXPECT_EQ(finished, 1);
    kit.engine.DestroyNow(fast.Object());  // a member gone: replay still works
    // Played backwards, the remaining member returns from 1 to 0 and the group finishes a second
    // time.
    player.Play(false);
    kit.StepFor(1000, 250);
    EXPECT_FLOAT_EQ(slow.Value(), 0);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace mavrel::engine

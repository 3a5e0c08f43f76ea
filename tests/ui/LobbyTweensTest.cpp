/*
 * Checks the lobby's tweens on small objects built by the engine test kit, without a lobby or a
 * server. A tween is driven in one of two ways: played on the kit's clock, where results are
 * compared within a tolerance, or handed a factor straight through OnUpdate, where the expected
 * value can be worked out exactly. The checks then read both the component the tween drives and
 * the value the tween itself reports. Targets are added before the tween is first run, except
 * where the lack of one is the case under test.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/LobbyTweens.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class LobbyTweensTest : public ::testing::Test {
protected:
    // Plays the tween forward from the start and runs it to half its time.
    template <class Tw>
    void PlayToMidTime(Tw& tween) {
        tween.duration = 1.0;
        tween.SetEnabled(false);
        tween.ResetToBeginning();
        tween.PlayForward();
        kit.StepFor(500);
    }

    engine::EngineTestKit kit;
};

TEST_F(LobbyTweensTest, ValuesAtMidTime) {
    auto& mover = kit.Make("Mover");
    // The start x of 5 lies outside 100 to 200, so a result near 150 shows that the tween works
    // from its own ends and not from where the object stood. The y of 7 must survive, as only x is
    // driven.
    mover.GetTransform().localPosition = {5, 7, 9};
    auto& x = mover.AddComponent<TweenPositionX>();
    x.from = 100;
    x.to = 200;
    PlayToMidTime(x);
    EXPECT_NEAR(mover.GetTransform().WorldPosition().x, 150, 0.5);
    EXPECT_FLOAT_EQ(mover.GetTransform().WorldPosition().y, 7);
    EXPECT_FLOAT_EQ(x.cachedValue, mover.GetTransform().WorldPosition().x);

    auto& fader = kit.Make("Fader");
    auto& group = kit.Make("Group", &fader).AddComponent<engine::CanvasGroup>();
    auto& alpha = fader.AddComponent<TweenCanavasAlpha>();
    alpha.from = 0;
    alpha.to = 1;
    PlayToMidTime(alpha);
    EXPECT_NEAR(group.alpha, 0.5, 0.02) << "drives the group among its children";

    auto& counter = kit.Make("Counter");
    counter.AddComponent<engine::Label>().text = "0";
    auto& count = counter.AddComponent<TweenValue>();
    count.from = 0;
    count.to = 1500;
    PlayToMidTime(count);
    EXPECT_NEAR(count.cachedValue, 750, 10);
    // The text is compared with the cached value cut to a whole number, not with "750", because
    // the clock may stop a little off the middle.
    EXPECT_EQ(counter.GetComponent<engine::Label>()->text,
              std::to_string(static_cast<long long>(count.cachedValue)));
}

TEST_F(LobbyTweensTest, ValueTweenTruncatesAndParses) {
    auto& counter = kit.Make("Counter");
    auto& label = counter.AddComponent<engine::Label>();
    auto& count = counter.AddComponent<TweenValue>();
    struct Case {
        double from, to;
        float factor;
        const char* shown;
    };
    // The fraction is dropped toward zero: 10 * 0.9999 = 9.999 shows "9" where rounding would give
    // 10, and -10 * 0.55 = -5.5 shows "-5" where rounding down would give -6.
    for (const Case& c :
         {Case{0, 1500, 0.5f, "750"}, Case{0, 10, 0.9999f, "9"}, Case{0, -10, 0.55f, "-5"}}) {
        count.from = c.from;
        count.to = c.to;
        count.OnUpdate(c.factor, false);
        EXPECT_EQ(label.text, c.shown);
    }
    // Text that is not wholly a finite number reads as 0; "12x" does not count as 12.
    for (const char* text : {"abc", "", "12x", "inf", "nan"}) {
        label.text = text;
        EXPECT_EQ(count.value(), 0) << text;
    }
    label.text = "42.5";
    EXPECT_EQ(count.value(), 42.5);
}

TEST_F(LobbyTweensTest, RectHeightRoundsHalvesToEven) {
    auto& box = kit.Make("Box");
    box.GetTransform().rectSize = {30, 100};
    auto& height = box.AddComponent<TweenRectHeight>();
    struct Case {
        int from, to;
        float factor;
        int expected;
    };
    // The halves 100.5 and 101.5 go to the even neighbours 100 and 102, while 102.6 becomes 103,
    // which rules out plain truncation.
    for (const Case& c : {Case{100, 101, 0.5f, 100}, Case{101, 102, 0.5f, 102},
                          Case{100, 200, 0.25f, 125}, Case{100, 110, 0.26f, 103}}) {
        height.from = c.from;
        height.to = c.to;
        height.OnUpdate(c.factor, false);
        EXPECT_EQ(height.height(), c.expected) << c.from << "->" << c.to << " at " << c.factor;
    }
    EXPECT_FLOAT_EQ(box.GetTransform().rectSize.x, 30);
    // The end is still 110, left by the last case of the loop.
    height.SetCurrentValueToEnd();
    EXPECT_EQ(height.height(), 110);
}

TEST_F(LobbyTweensTest, ScrollBarReportsOnlyWhatItSet) {
    auto& list = kit.Make("List");
    auto& bar = kit.Make("Bar", &list).AddComponent<engine::ScrollBar>();
    list.AddComponent<engine::ScrollView>().horizontalBar = &bar;
    bar.SetValue(0.8f);
    auto& tween = list.AddComponent<TweenScrollBar>();
    // The bar already stands at 0.8, yet the tween reports 0 until it has set a value itself.
    EXPECT_EQ(tween.value(), 0);
    tween.from = 0;
    tween.to = 0.5f;
    tween.OnUpdate(0.5f, false);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    EXPECT_FLOAT_EQ(tween.value(), 0.25f);
    // The end moves from 0.5 to the 0.25 just set.
    tween.SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(tween.to, 0.25f);
}

TEST_F(LobbyTweensTest, WithoutTargetTheTweenStopsForGood) {
    auto& empty = kit.Make("Empty");
    auto& slider = empty.AddComponent<TweenSlider>();
    slider.from = 0;
    slider.to = 1;
    slider.PlayForward();
    // One step is enough for a tween without a slider to switch itself off.
    kit.Step();
    EXPECT_FALSE(slider.Enabled());
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(slider.TargetSlider(), nullptr);

    auto& with = kit.Make("WithSlider");
    auto& target = with.AddComponent<engine::Slider>();
    auto& tween = with.AddComponent<TweenSlider>();
    tween.from = 0.2f;
    tween.to = 0.6f;
    // Halfway from 0.2 to 0.6 is 0.4, which then replaces 0.2 as the start.
    tween.OnUpdate(0.5f, false);
    EXPECT_FLOAT_EQ(target.Value(), 0.4f);
    tween.SetStartToCurrentValue();
    EXPECT_FLOAT_EQ(tween.from, 0.4f);
}

}  // namespace
}  // namespace mavrel

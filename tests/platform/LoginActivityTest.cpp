/*
 * Runs the login screen's opening animation and its button lock in a real engine, stepped by hand.
 * The fixture builds the widgets in their resting state, and showing the screen starts the timed
 * sequence and unlocks the buttons. Hiding it resets both, so a test starts a new round by
 * switching the screen off and on.
 */
#include "core/AppSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/LoginActivity.h"
#include "platform/PlatformHarness.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class LoginActivityTest : public ::testing::Test {
protected:
    LoginActivityTest() : screen(h.engine->CreateObject("LoginActivity")) {
        // The screen is switched off before the component is added, so the activity is not shown
        // until its fields are filled in and the test switches it on.
        screen.SetActive(false);
        activity = &screen.AddComponent<LoginActivity>();
        activity->CircleTop = &Circle<engine::TweenPosition>("CircleTop");
        activity->CircleBottom = &Circle<engine::TweenPosition>("CircleBottom");
        activity->CircleCenter = &Circle<engine::TweenScale>("CircleCenter");
        activity->facebookButton = &Button("Facebook");
        activity->guestButton = &Button("Guest");
    }

    template <class TweenKind>
    engine::Image& Circle(const char* name) {
        auto& object = h.engine->CreateObject(name, &screen);
        // The tween starts disabled, so finding it enabled later proves that the activity started
        // it.
        object.AddComponent<TweenKind>().SetEnabled(false);
        return object.AddComponent<engine::Image>();
    }

    engine::Button& Button(const char* name) {
        auto& panel = h.engine->CreateObject(std::string(name) + "Panel", &screen);
        // Each button sits in a panel of its own that starts invisible. PanelAlpha relies on this
        // layout when it goes from the button to its parent.
        panel.AddComponent<engine::CanvasGroup>().alpha = 0;
        auto& object = h.engine->CreateObject(name, &panel);
        object.AddComponent<engine::TweenPosition>().SetEnabled(false);
        return object.AddComponent<engine::Button>();
    }

    static float PanelAlpha(const engine::Ref<engine::Button>& button) {
        return button->Object().Parent()->GetComponent<engine::CanvasGroup>()->alpha;
    }
    static bool Playing(const engine::Component& widget) {
        // Looks the tween up by its base class, so it works for position and scale alike. The
        // widget must have one, as the result is used without a check.
        const auto* tween = widget.Object().GetComponent<engine::Tween>();
        return tween->Enabled();
    }

    PlatformHarness h;
    // Declared after the harness, because it is bound to an object made by the harness's engine.
    engine::GameObject& screen;
    LoginActivity* activity = nullptr;
};

TEST_F(LoginActivityTest, TheCirclesComeFirstAndTheButtonsAfterThem) {
    screen.SetActive(true);
    EXPECT_TRUE(activity->enableLoginButtons);
    // The steps add up to 0.1, 0.35, 0.8 and 0.9 seconds. The top circle is moving at 0.1 and the
    // centre one not yet, the centre follows by 0.35 while the panels are still invisible, and
    // both buttons are in by 0.9.
    h.engine->Step(0.1);
    EXPECT_EQ(activity->CircleTop->color.a, 1.0f);
    EXPECT_TRUE(Playing(*activity->CircleTop));
    EXPECT_FALSE(Playing(*activity->CircleCenter));
    h.engine->Step(0.25);
    EXPECT_TRUE(Playing(*activity->CircleCenter));
    EXPECT_EQ(PanelAlpha(activity->facebookButton), 0.0f);
    h.engine->Step(0.45);
    h.engine->Step(0.1);
    EXPECT_TRUE(Playing(*activity->guestButton));
    EXPECT_EQ(PanelAlpha(activity->facebookButton), 1.0f);
    EXPECT_EQ(PanelAlpha(activity->guestButton), 1.0f);

    // Hiding has to undo the whole animation, or the next showing would begin with everything
    // already in place.
    screen.SetActive(false);
    EXPECT_FALSE(activity->enableLoginButtons);
    EXPECT_EQ(activity->CircleBottom->color.a, 0.0f);
    EXPECT_EQ(activity->CircleCenter->GetTransform().localScale.x, 0.0f);
    EXPECT_EQ(PanelAlpha(activity->guestButton), 0.0f);
}

TEST_F(LoginActivityTest, TheFirstPressDisablesBothButtonsUntilTheScreenShowsAgain) {
    auto& settings = AppSettings::Instance();
    screen.SetActive(true);
    activity->LoginViaFBClicked();
    // The Facebook press has already locked both buttons, so this one must do nothing and no guest
    // id is stored.
    activity->LoginAsGuestClicked();
    EXPECT_EQ(settings.GuestId(), "");

    screen.SetActive(false);
    screen.SetActive(true);
    activity->LoginAsGuestClicked();
    EXPECT_EQ(settings.GuestId(), "device-abc");
    // A different id is stored first so that a second guest login would be noticed, as it would
    // write "device-abc" over it.
    settings.SetGuestId("other");
    activity->LoginAsGuestClicked();
    EXPECT_EQ(settings.GuestId(), "other");
}

}  // namespace
}  // namespace mavrel

/*
 * Plays the opening animation of the login screen and accepts the guest press. Enabling the screen
 * unlocks the buttons and starts a routine that reveals circles, then buttons; disabling it hides
 * them again, so the next opening starts from the same hidden state. Widgets, tweens and panels
 * that are absent are skipped.
 */
#include "platform/LoginActivity.h"

#include "core/AppSettings.h"
#include "core/platform/DeviceHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace mavrel {
namespace {

template <class T, class W>
T* On(const engine::Ref<W>& widget) {
    return widget ? widget->Object().template GetComponent<T>() : nullptr;
}

void Replay(engine::Tween* tween) {
    if (tween == nullptr)
        return;
    // The tween is enabled and rewound before it plays, so it also runs in full on a second
    // opening, when it already stands at its end.
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr)
        image->color.a = alpha;
}

// The canvas group of the panel holding the button.
engine::CanvasGroup* Panel(const engine::Ref<engine::Button>& button) {
    if (!button || button->Object().Parent() == nullptr)
        return nullptr;
    return button->Object().Parent()->GetComponent<engine::CanvasGroup>();
}

void SetPanelAlpha(const engine::Ref<engine::Button>& button, float alpha) {
    if (auto* panel = Panel(button))
        panel->alpha = alpha;
}

}  // namespace

void LoginActivity::OnEnable() {
    enableLoginButtons = true;
    StartRoutine(OpeningAnimation(), "OpeningAnimation");
}

void LoginActivity::OnDisable() {
    enableLoginButtons = false;
    SetAlpha(CircleTop.Get(), 0);
    SetAlpha(CircleBottom.Get(), 0);
    // Scale zero hides the centre circle, which has no alpha step here; its scale tween brings it
    // back.
    if (CircleCenter)
        CircleCenter->GetTransform().localScale = engine::Vector3{0, 0, 0};
    SetPanelAlpha(facebookButton, 0);
    SetPanelAlpha(guestButton, 0);
}

engine::Routine LoginActivity::OpeningAnimation() {
    // The steps follow in order: top and bottom circles at the end of the first frame, the centre
    // circle 0.2 s later, the buttons another 0.4 s on, about 0.6 s after the start.
    co_await engine::EndOfFrame();
    Replay(On<engine::TweenPosition>(CircleTop));
    Replay(On<engine::TweenPosition>(CircleBottom));
    SetAlpha(CircleTop.Get(), 1);
    SetAlpha(CircleBottom.Get(), 1);
    co_await engine::WaitSeconds(0.2);
    Replay(On<engine::TweenScale>(CircleCenter));
    co_await engine::WaitSeconds(0.4);
    Replay(On<engine::TweenPosition>(facebookButton));
    SetPanelAlpha(guestButton, 1);
    Replay(On<engine::TweenPosition>(guestButton));
    co_await engine::EndOfFrame();
    // The Facebook panel turns opaque only at the end of the frame, once its position tween has
    // been started.
    SetPanelAlpha(facebookButton, 1);
    SetPanelAlpha(guestButton, 1);
}

void LoginActivity::LoginViaFBClicked() {
    enableLoginButtons = false;
}

void LoginActivity::LoginAsGuestClicked() {
    // A second press, or a press after the Facebook button, stops here and leaves the stored guest
    // id alone.
    if (!enableLoginButtons)
        return;
    enableLoginButtons = false;
    AppSettings::Instance().SetGuestId(DeviceHelper::GetDeviceId());
}

void LoginActivity::OnHideGame(bool isGameShown) {
    // A time scale of 0 halts scaled game time while the game is covered; 1 restores normal speed.
    GetEngine().SetTimeScale(isGameShown ? 1 : 0);
}

}  // namespace mavrel

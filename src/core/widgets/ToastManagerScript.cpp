#include "core/widgets/ToastManagerScript.h"

#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace mavrel {

void ToastManagerScript::OnCreate() {
    text = Object().GetComponentInChildren<engine::Label>(true);
    image = Object().GetComponent<engine::Image>();
    canvasGroup = Object().GetComponent<engine::CanvasGroup>();
    tween = Object().GetComponent<engine::TweenPosition>();
    SetAlpha(0);
}

void ToastManagerScript::SetAlpha(float alpha) {
    if (canvasGroup)
        canvasGroup->alpha = alpha;
}

void ToastManagerScript::Show(std::string_view message) {
    Object().SetActive(true);
    SetAlpha(1);
    if (text)
        text->text = std::string(message);
    StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(ShowRoutine(), "ShowRoutine");
}

void ToastManagerScript::Hide() {
    SetAlpha(0);
}

engine::Routine ToastManagerScript::ShowRoutine() {
    if (tween)
        tween->ResetToBeginning();
    co_await engine::WaitSeconds(lifeTime);
    double spent = 0;
    while (spent <= fadeTime) {
        const double dt = GetEngine().Time().DeltaTime();
        if (tween)
            tween->PlayForward();
        if (canvasGroup && fadeTime > 0)
            canvasGroup->alpha =
                std::max(0.0f, canvasGroup->alpha - static_cast<float>(dt / fadeTime));
        spent += dt;
        co_await engine::NextFrame();
    }
    SetAlpha(0);
    if (tween)
        tween->ResetToBeginning();
}

}  // namespace mavrel

/*
 * Moves one number of a lobby widget per tween: the driver's factor reaches OnUpdate, which blends
 * from and to and passes the result to setValue, which writes it to the widget. Tweens that need a
 * component look it up on first use and keep the outcome, found or not. Where the scroll bar,
 * slider or label is absent, setValue disables the tween, while a missing canvas group is just
 * passed over. Outside the alpha fade, a factor beyond 0 to 1 carries the blended value past its
 * ends.
 */
#include "ui/lobby/LobbyTweens.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mavrel {

namespace {

// Weighs both ends, so factor 0 gives exactly from and factor 1 exactly to. With T = double only
// the factor has float precision.
template <class T>
T Lerp(T from, T to, float f) {
    return (1 - static_cast<T>(f)) * from + static_cast<T>(f) * to;
}

}  // namespace

engine::CanvasGroup* TweenCanavasAlpha::cachedCanvasGroup() {
    if (!looked_) {
        // Set before the search so that a failed one is remembered too: an object without a group
        // is not searched again each frame, and a group added afterwards goes unnoticed.
        looked_ = true;
        group_ = Object().GetComponentInChildren<engine::CanvasGroup>(true);
    }
    return group_.Get();
}

float TweenCanavasAlpha::value() {
    auto* group = cachedCanvasGroup();
    return group != nullptr ? group->alpha : 0;
}

void TweenCanavasAlpha::setValue(float v) {
    if (auto* group = cachedCanvasGroup())
        group->alpha = v;
}

void TweenCanavasAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    // Fading from 1 to 0, a factor of 1.1 is cut to 1 and gives 0, not -0.1.
    setValue(from + (to - from) * std::clamp(factor, 0.0f, 1.0f));
}

engine::Transform* TweenPositionAxis::TargetTransform() {
    return &GetTransform();
}

float TweenPositionAxis::value() {
    const auto world = TargetTransform()->WorldPosition();
    return yAxis_ ? world.y : world.x;
}

void TweenPositionAxis::setValue(float v) {
    auto* transform = TargetTransform();
    // The whole position is read first so that the other two coordinates are written back
    // unchanged.
    auto world = transform->WorldPosition();
    (yAxis_ ? world.y : world.x) = v;
    transform->SetWorldPosition(world);
    cachedValue = v;
}

void TweenPositionAxis::OnUpdate(float factor, bool /*isFinished*/) {
    setValue(Lerp(from, to, factor));
}

engine::Transform* TweenRectHeight::cachedWidget() {
    return &GetTransform();
}

int TweenRectHeight::value() {
    return static_cast<int>(cachedWidget()->rectSize.y);
}

void TweenRectHeight::setValue(int v) {
    cachedWidget()->rectSize.y = static_cast<float>(v);
}

void TweenRectHeight::OnUpdate(float factor, bool /*isFinished*/) {
    const float h = Lerp(static_cast<float>(from), static_cast<float>(to), factor);
    // From 100 to 105 at factor 0.5, h is 102.5 and the height becomes 102.
    setValue(static_cast<int>(std::nearbyint(h)));  // the default mode rounds halves to even
}

engine::ScrollBar* TweenScrollBar::ScrollBar() {
    if (!looked_) {
        looked_ = true;
        // A missing scroll view and a view without a horizontal bar both end as null here.
        if (auto* view = GetComponent<engine::ScrollView>())
            scrollBar_ = view->horizontalBar.Get();
    }
    return scrollBar_.Get();
}

void TweenScrollBar::setValue(float v) {
    auto* bar = ScrollBar();
    if (bar == nullptr) {
        DisableForGood();
        return;
    }
    bar->SetValue(v);
    cachedValue = v;
}

void TweenScrollBar::OnUpdate(float factor, bool /*isFinished*/) {
    setValue(Lerp(from, to, factor));
}

engine::Slider* TweenSlider::TargetSlider() {
    if (!looked_) {
        looked_ = true;
        slider_ = GetComponent<engine::Slider>();
    }
    return slider_.Get();
}

float TweenSlider::value() {
    auto* slider = TargetSlider();
    return slider != nullptr ? slider->Value() : 0;
}

void TweenSlider::setValue(float v) {
    auto* slider = TargetSlider();
    if (slider == nullptr) {
        DisableForGood();
        return;
    }
    slider->SetValue(v);
    cachedValue = v;
}

void TweenSlider::OnUpdate(float factor, bool /*isFinished*/) {
    setValue(Lerp(from, to, factor));
}

engine::Label* TweenValue::TargetText() {
    if (!looked_) {
        looked_ = true;
        label_ = GetComponent<engine::Label>();
    }
    return label_.Get();
}

double TweenValue::value() {
    auto* label = TargetText();
    if (label == nullptr)
        return 0;
    const char* text = label->text.c_str();
    char* end = nullptr;
    // end stops at the first character that is no part of the number: "1200 coins" stops at the
    // space and so reads as 0.
    const double parsed = std::strtod(text, &end);
    // Only a label that is a number as a whole reads as one.
    if (end == text || *end != '\0' || !std::isfinite(parsed))
        return 0;
    return parsed;
}

void TweenValue::setValue(double v) {
    auto* label = TargetText();
    if (label == nullptr) {
        DisableForGood();
        return;
    }
    // Clamped so that a wild value cannot overflow the integer shown.
    const double shown = std::clamp(std::trunc(v), -9.0e18, 9.0e18);
    label->text = std::to_string(static_cast<long long>(shown));
    // Keeps the fraction the label drops: for 12.9 the label shows 12 and this holds 12.9.
    cachedValue = v;
}

void TweenValue::OnUpdate(float factor, bool /*isFinished*/) {
    setValue(Lerp(from, to, factor));
}

}  // namespace mavrel

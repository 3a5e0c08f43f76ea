/*
 * Snaps the menu's scroll position to a neighbouring panel when a swipe ends. A press or a drag
 * asks the menu to enable all its panels, and dragX keeps the start point until the end of the
 * drag picks a target and plays the tween to it. Without a menu or a tween the swipe moves
 * nothing.
 */
#include "ui/lobby/HorizontalSnapScroll.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/MainMenu.h"

#include <cmath>

namespace mavrel {

float HorizontalSnapScroll::SwipeTarget(float base, float drag, int screenWidth) {
    // The fifth is taken in whole pixels and must be exceeded: on a 1080-wide screen a drag of 216
    // stays at base, while 217 from 0.25 lands on 0.5.
    if (std::fabs(drag) <= static_cast<float>(screenWidth / 5))
        return base;
    if (drag > 0) {
        const float next = base + 0.25f;
        return next > 1.0f ? 0.0f : next;
    }
    const float previous = base - 0.25f;
    return previous <= 0.0f ? 0.0f : previous;
}

int HorizontalSnapScroll::ScreenWidth() const {
    if (auto* camera = engine::Camera::Main(GetEngine()))
        return static_cast<int>(camera->pixelWidth);
    return fallbackScreenWidth;
}

void HorizontalSnapScroll::onPressedDownEvent() {
    if (auto* menu = mainMenu.Get())
        menu->enableAllPanel();
}

void HorizontalSnapScroll::onPressedUpEvent() {
    if (auto* menu = mainMenu.Get())
        menu->onTweenFinished();
}

void HorizontalSnapScroll::OnBeginDrag(float pointerX) {
    dragX = pointerX;
    dragging_ = true;
}

void HorizontalSnapScroll::OnEndDrag(float pointerX) {
    dragging_ = false;
    auto* menu = mainMenu.Get();
    auto* tween = tweenValue.Get();
    if (menu == nullptr || tween == nullptr)
        return;
    const float base = MainMenu::PositionOf(menu->CurrentScreen);
    // A negative base falls back to the main menu's position.
    const float target =
        SwipeTarget(base < 0 ? MainMenu::mainMenuScrollPos : base, dragX - pointerX, ScreenWidth());
    auto* bar = scrollBar.Get();
    // Starts from where the bar stands now, so the content doesn't jump when the finger lets go.
    tween->from = bar != nullptr ? bar->Value() : tween->value();
    tween->to = target;
    tween->SetFactor(0);
    tween->PlayForward();
}

void HorizontalSnapScroll::OnPointerDown(const engine::PointerEvent& event) {
    onPressedDownEvent();
    OnBeginDrag(event.screenPosition.x);
}

void HorizontalSnapScroll::OnPointerUp(const engine::PointerEvent&) {
    onPressedUpEvent();
}

void HorizontalSnapScroll::OnDrag(const engine::PointerEvent& event) {
    // With no press recorded, the start is rebuilt from this move: at x 500 with a delta of -20 it
    // is 520.
    if (!dragging_)
        OnBeginDrag(event.screenPosition.x - event.delta.x);
    if (auto* menu = mainMenu.Get())
        menu->enableAllPanel();
}

void HorizontalSnapScroll::OnEndDrag(const engine::PointerEvent& event) {
    OnEndDrag(event.screenPosition.x);
}

}  // namespace mavrel

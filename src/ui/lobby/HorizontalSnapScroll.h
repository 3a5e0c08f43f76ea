#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

namespace mavrel::engine {
class ScrollBar;
class ScrollView;
}  // namespace mavrel::engine

namespace mavrel {

class MainMenu;
class TweenScrollBar;

// Turns a finger swipe across the main menu's scroll view into a move of
// exactly one panel, or a snap back to the current one when the swipe is
// short. On the scroll view's object.
class HorizontalSnapScroll : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::ScrollBar> scrollBar;
    engine::Ref<TweenScrollBar> tweenValue;
    engine::Ref<MainMenu> mainMenu;
    float dragX = 0;
    // The screen's width in pixels when no main camera tells it.
    int fallbackScreenWidth = 1080;

    // Where a swipe of `drag` pixels (start minus end: positive when the
    // finger moved left) from the panel at `base` lands.
    static float SwipeTarget(float base, float drag, int screenWidth);
    int ScreenWidth() const;

    void onPressedDownEvent();
    void onPressedUpEvent();
    void OnBeginDrag(float pointerX);
    void OnEndDrag(float pointerX);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    bool dragging_ = false;
};

}  // namespace mavrel

#pragma once

#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace mavrel::engine {
class CanvasGroup;
class Label;
class ScrollBar;
class Slider;
class Transform;
}  // namespace mavrel::engine

namespace mavrel {

// The lobby's tweens of one widget number on the engine's tween driver: the
// driver hands each frame's curved factor to OnUpdate.
class LobbyTween : public engine::Tween {
public:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

protected:
    void Apply(float t) final { OnUpdate(t, false); }
    // Without a target the tween stops for good.
    void DisableForGood() { SetEnabled(false); }
};

// Fades the canvas group of the object, else the first one below it. The
// factor is clamped, so an overshooting curve never leaves [from, to].
class TweenCanavasAlpha : public LobbyTween {
public:
    float from = 1;
    float to = 1;

    engine::CanvasGroup* cachedCanvasGroup();
    float value();
    void setValue(float v);
    float alpha() { return value(); }
    void setAlpha(float v) { setValue(v); }

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Ref<engine::CanvasGroup> group_;
    bool looked_ = false;
};

// Moves the object's world x (TweenPositionX) or y (TweenPositionY).
class TweenPositionAxis : public LobbyTween {
public:
    float from = 0;
    float to = 0;
    float cachedValue = 0;

    engine::Transform* TargetTransform();
    float value();
    void setValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    explicit TweenPositionAxis(bool yAxis) : yAxis_(yAxis) {}

private:
    bool yAxis_;
};

class TweenPositionX : public TweenPositionAxis {
public:
    TweenPositionX() : TweenPositionAxis(false) {}
};

class TweenPositionY : public TweenPositionAxis {
public:
    TweenPositionY() : TweenPositionAxis(true) {}
};

// Tweens the height of the object's rectangle in whole units, halves to the
// even neighbour; the width stays.
class TweenRectHeight : public LobbyTween {
public:
    int from = 100;
    int to = 100;
    bool updateTable = false;

    engine::Transform* cachedWidget();
    int value();
    void setValue(int v);
    int height() { return value(); }
    void setHeight(int v) { setValue(v); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
};

// Tweens the horizontal bar of the object's scroll view. Its value is the
// last one it set, not the bar's own.
class TweenScrollBar : public LobbyTween {
public:
    float from = 0;
    float to = 0;
    float cachedValue = 0;

    engine::ScrollBar* ScrollBar();
    float value() const { return cachedValue; }
    void setValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = cachedValue; }
    void SetEndToCurrentValue() override { to = cachedValue; }

private:
    engine::Ref<engine::ScrollBar> scrollBar_;
    bool looked_ = false;
};

// Tweens the slider on the object.
class TweenSlider : public LobbyTween {
public:
    float from = 0;
    float to = 0;
    float cachedValue = 0;

    engine::Slider* TargetSlider();
    float value();
    void setValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Ref<engine::Slider> slider_;
    bool looked_ = false;
};

// Counts the number on the object's label, shown truncated toward zero.
class TweenValue : public LobbyTween {
public:
    double from = 0;
    double to = 0;
    double cachedValue = 0;

    engine::Label* TargetText();
    double value();
    void setValue(double v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Ref<engine::Label> label_;
    bool looked_ = false;
};

}  // namespace mavrel

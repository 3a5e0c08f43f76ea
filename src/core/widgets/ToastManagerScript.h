#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string_view>

namespace mavrel::engine {
class CanvasGroup;
class Image;
class Label;
class TweenPosition;
}  // namespace mavrel::engine

namespace mavrel {

// The shell's toast: shown at full alpha for lifeTime seconds, then faded out
// over fadeTime seconds while its position tween plays. The panel stays
// active, invisible, afterwards.
class ToastManagerScript : public engine::Component {
public:
    float lifeTime = 1.0f;
    float fadeTime = 1.0f;

    void Show(std::string_view message);
    void Hide();

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::TweenPosition> tween;

protected:
    void OnCreate() override;

private:
    engine::Routine ShowRoutine();
    void SetAlpha(float alpha);

    engine::RoutineId showRoutine_;
};

}  // namespace mavrel

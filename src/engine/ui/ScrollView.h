#pragma once

#include "device/Event.h"
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/ScrollBar.h"

namespace mavrel::engine {

// A scrolling area: content larger than its viewport, a normalised position
// (0..1 on each axis, 0 = left and bottom) and optional scroll bars that
// follow it. Velocity is kept as state; nothing moves by itself.
class ScrollView : public Component {
public:
    Event<Vector2> onValueChanged;
    bool horizontal = true;
    bool vertical = true;
    Vector2 viewportSize;
    Vector2 velocity;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;

    Vector2 ContentSize() const { return contentSize_; }
    void SetContentSize(Vector2 size);
    Vector2 NormalizedPosition() const { return position_; }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, position_.y}); }
    void SetVerticalPosition(float y) { SetNormalizedPosition({position_.x, y}); }
    void StopMovement() { velocity = {}; }

    // A view on `object` that scrolls up and down over `size`, which the
    // object takes, its top shown first: a screen's list between bars.
    static ScrollView& AddVertical(GameObject& object, Vector2 size);

private:
    void UpdateBars();

    Vector2 contentSize_;
    Vector2 position_;
};

}  // namespace mavrel::engine

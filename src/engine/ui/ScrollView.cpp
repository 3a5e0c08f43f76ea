/*
 * Keeps a scroll position from 0 to 1 on each axis and mirrors it to the optional bars. Position
 * changes are clamped, stored, shown on the bars and then announced; a new content size only
 * refreshes the bars.
 */
#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace mavrel::engine {

ScrollView& ScrollView::AddVertical(GameObject& object, Vector2 size) {
    object.GetTransform().rectSize = size;
    auto& view = object.AddComponent<ScrollView>();
    view.horizontal = false;
    view.viewportSize = size;
    view.SetVerticalPosition(1);
    return view;
}

void ScrollView::SetContentSize(Vector2 size) {
    contentSize_ = size;
    UpdateBars();
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    Vector2 p{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    // A locked axis keeps its present value, whatever was asked for.
    if (!horizontal)
        p.x = position_.x;
    if (!vertical)
        p.y = position_.y;
    if (p == position_)
        return;
    // Stored before the bars change, so a bar listener that passes the same position back stops at
    // the equality check above.
    position_ = p;
    UpdateBars();
    onValueChanged.Raise(position_);
}

void ScrollView::UpdateBars() {
    auto fraction = [](float view, float content) {
        // A view of 100 over content of 400 gives a handle of 0.25; empty or smaller content fills
        // the bar.
        return content <= 0 ? 1.0f : std::clamp(view / content, 0.0f, 1.0f);
    };
    if (horizontalBar) {
        horizontalBar->size = fraction(viewportSize.x, contentSize_.x);
        horizontalBar->SetValue(position_.x);
    }
    if (verticalBar) {
        verticalBar->size = fraction(viewportSize.y, contentSize_.y);
        verticalBar->SetValue(position_.y);
    }
}

}  // namespace mavrel::engine

/*
 * Places children by their running index among those that InCell accepts. Arrange and ContentSize
 * share that test and the same minimum of one column, so the reported size matches the cells
 * placed.
 */
#include "engine/ui/GridLayout.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace mavrel::engine {

bool GridLayout::InCell(const GameObject& child) {
    return child.ActiveSelf() && child.GetComponent<LayoutIgnore>() == nullptr;
}

int GridLayout::ActiveChildren() const {
    int n = 0;
    for (GameObject* child : Object().Children())
        n += InCell(*child) ? 1 : 0;
    return n;
}

void GridLayout::Arrange() {
    // A count of zero or less becomes one, which keeps the division below valid.
    const int cols = std::max(columns, 1);
    int i = 0;
    for (GameObject* child : Object().Children()) {
        if (!InCell(*child))
            continue;
        const int row = i / cols;
        const int col = i % cols;
        auto& p = child->GetTransform().localPosition;
        p.x = static_cast<float>(col) * (cellSize.x + spacing.x);
        // With 3 columns, 100 by 100 cells and no spacing, index 4 is row 1, column 1, at (100,
        // -100).
        p.y = -static_cast<float>(row) * (cellSize.y + spacing.y);
        child->GetTransform().rectSize = cellSize;
        // Advances only for placed children, so hidden or ignored ones leave no gap.
        ++i;
    }
}

Vector2 GridLayout::ContentSize() const {
    const int n = ActiveChildren();
    if (n == 0)
        return {};
    const int cols = std::max(columns, 1);
    const int usedCols = std::min(n, cols);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (n + cols - 1) / cols;
    // Spacing lies only between cells, hence one fewer gap than cells.
    return {usedCols * cellSize.x + (usedCols - 1) * spacing.x,
            rows * cellSize.y + (rows - 1) * spacing.y};
}

}  // namespace mavrel::engine

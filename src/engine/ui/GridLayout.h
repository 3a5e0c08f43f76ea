#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace mavrel::engine {

// Marks a child a grid leaves where it is: an overlay or an animation's
// holder that lies over the cells rather than in one.
class LayoutIgnore : public Component {};

// Places the active children in rows of `columns` cells, left to right and
// top to bottom from the object's origin (y grows upwards, so rows go down).
// Children marked LayoutIgnore take no cell.
class GridLayout : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 1;

    void Arrange();
    // Size of the area the arranged children take.
    Vector2 ContentSize() const;
    // Whether `child` takes a cell: shown and not left alone.
    static bool InCell(const GameObject& child);

protected:
    void OnFrame() override { Arrange(); }

private:
    int ActiveChildren() const;
};

}  // namespace mavrel::engine

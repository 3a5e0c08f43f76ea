#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace mavrel::engine {

// Places the active children in rows of `columns` cells, left to right and
// top to bottom from the object's origin (y grows upwards, so rows go down).
class GridLayout : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 1;

    void Arrange();
    // Size of the area the arranged children take.
    Vector2 ContentSize() const;

protected:
    void OnFrame() override { Arrange(); }

private:
    int ActiveChildren() const;
};

}  // namespace mavrel::engine

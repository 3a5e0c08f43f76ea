#pragma once

#include "engine/Component.h"

namespace mavrel::engine {

class Painter;

// A component that draws itself: the renderer calls Paint at the object's
// place in the drawing order (after its object's own widget, before its
// children), for every active and enabled one. For what is not a widget,
// such as the battle field, which lives in the battle's own state.
class CustomPaint : public Component {
public:
    virtual void Paint(Painter& painter) = 0;
};

}  // namespace mavrel::engine

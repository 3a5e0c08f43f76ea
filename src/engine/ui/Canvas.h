#pragma once

#include "engine/Component.h"

namespace mavrel::engine {

// Marks a root as a canvas with a place in the drawing order: roots are
// drawn by ascending sortingOrder (a root without one counts as 0), those of
// one order in creation order, so a canvas made early (the shell's notices)
// can still be drawn, and take taps, above every scene made after it.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace mavrel::engine

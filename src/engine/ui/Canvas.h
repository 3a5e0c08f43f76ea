#pragma once

#include "engine/Component.h"

namespace mavrel::engine {

// Marks a root as a canvas with a place in the drawing order: roots are
// drawn by ascending sortingOrder (a root without one counts as 0), those of
// one order in creation order, so a canvas made early (the shell's notices)
// can still be drawn, and take taps, above every scene made after it.
//
// On an object below a root, with overrideSorting, it lifts that object and
// what is below it out of its root's drawing: laid out where it stands, it
// is drawn (and takes taps) among the roots at its own sortingOrder, after
// the roots of that order, so a toast or notice lies on top of every screen
// however the screens are ordered. Without overrideSorting a nested canvas
// is drawn with its root.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
};

}  // namespace mavrel::engine

#pragma once

namespace mavrel::engine {

class Layout;
class Painter;

// Draws the widgets of one laid-out object at its place (its own, not its
// children's): pictures, button and toggle faces, sliders, input fields,
// text, particles, then its self-drawing components.
void PaintWidgets(Painter& painter, Layout& layout, int index);

// A scroll view's bars, drawn over its content once that is drawn.
void PaintScrollBars(Painter& painter, const Layout& layout, int index);

}  // namespace mavrel::engine

#pragma once

namespace mavrel::engine {

class GameObject;
class Layout;
class Painter;

// Draws the widgets of one laid-out object at its place (its own, not its
// children's): pictures, faces of buttons and toggles that hold only text
// (those holding pictures are touch areas), sliders, input fields,
// text, particles, then its self-drawing components. An input field that
// is `focused` shows a caret.
void PaintWidgets(Painter& painter, Layout& layout, int index, const GameObject* focused);

// A scroll view's bars, drawn over its content once that is drawn.
void PaintScrollBars(Painter& painter, const Layout& layout, int index);

}  // namespace mavrel::engine

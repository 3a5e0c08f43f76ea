#pragma once

#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/paint/RichText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace mavrel::engine {

class Camera;
class CanvasGroup;
class Component;
class Engine;
class GameObject;
class GridLayout;
class Image;
class InputField;
class Label;
class Painter;
class ParticleEmitter;
class RawImage;
class ScrollView;
class Slider;
class SpriteView;
class Text3D;
class Toggle;
class Button;
class Canvas;

// The widgets one object carries (the first enabled one of each kind).
struct NodeWidgets {
    Image* image = nullptr;
    RawImage* rawImage = nullptr;
    Label* label = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    InputField* input = nullptr;
    ScrollView* scroll = nullptr;
    CanvasGroup* group = nullptr;
    GridLayout* grid = nullptr;
    Text3D* text3d = nullptr;
    SpriteView* spriteView = nullptr;
    ParticleEmitter* particles = nullptr;
    Canvas* canvas = nullptr;
    bool customPaint = false;
    bool pointerHandler = false;
    bool scrollBar = false;
    bool camera = false;
};

// One active object of a frame, in drawing order (roots by their canvas
// sorting order, then in creation order, each followed by its subtree in
// sibling order).
struct LayoutNode {
    GameObject* object = nullptr;
    int parent = -1;
    int end = 0;  // one past the last node of its subtree
    NodeWidgets widgets;
    Rect rect;            // the painter's pixels
    Rect clip;            // the clip in force where it is drawn
    Vector2 scale{1, 1};  // pixels per unit of its own space
    Vector2 natural;      // the size it would take by itself, in pixels
    Vector2 area;         // the nearest fixed size at or above it, in pixels
    float alpha = 1;      // canvas groups' alphas multiplied
    int text = -1;        // its laid-out text, an index into Texts()
    int caption = -1;     // a button's caption, an index into Caption()
    int captionSize = 0;
    Vector2 captionExtent;
    Vector2 scrollRoom;  // a scroll view's: how far its content reaches past it, in pixels
    // A bar standing above the child that covers its parent is drawn, and
    // takes taps, over that child: it waits until this node (one past the
    // covering child's subtree); -1 for drawn in its place.
    int drawAfter = -1;
    bool world = false;  // under a root that is no canvas
    bool placedByCamera = false;
    bool shows = false;          // it or something below it draws
    bool rows = false;           // its children flow in rows, not a column
    bool bar = false;            // it stands beside a child that covers its parent
    bool clipsChildren = false;  // what is below it is cut to its rectangle
    bool faceless = false;       // it holds more than text, so no button face
    bool fixedWidth = false;
    bool fixedHeight = false;
};

// How a frame's objects are placed on the painter. The rules, so that every
// screen comes out readable even where it set few positions and sizes:
// - A root is a canvas when it has a size, or when it holds widgets and no
//   main camera. A canvas is fitted to the painter keeping its aspect and
//   centred (letterboxed); its reference size is its own size or the
//   1080x1920 portrait the screens are built for. Other roots are the
//   world: only self-drawing components, sprite views, 3D text and
//   particles draw there, through the main camera.
// - Roots are drawn by the sorting order of their Canvas component (none
//   counts as 0), equal orders in creation order. An object below a root
//   whose Canvas overrides the sorting is laid out in its place but drawn,
//   with what is below it, among the roots at its own order (after the
//   roots of that order): a notice lifted over every screen.
// - A size under 2 units on an axis counts as no size (code writes 1x1 to
//   mean "as the parent").
// - An object with a size has it, times its world scale; one without takes
//   its content's size: a label its text, wrapped to the width of the
//   nearest sized object above it; a button or toggle its children plus
//   padding, at least a finger's size, captioned by its object's name when
//   it holds nothing drawn and no text; an input field or slider a fixed
//   size; a picture its sprite's size (kept between 64 and 256 units) or a
//   tile; a grid its cells; any other object the column of its children.
// - A child with a position sits at the parent's centre plus the position
//   (y up). A child without one that is as large as its parent covers it.
//   The others that draw something flow in sibling order: in a column
//   centred in the parent (from its top when taller), where a plain
//   container is as wide as the parent and a lone one fills it. Beside a
//   covering child the flow frames it: what comes before stands from the
//   top, what comes after from the bottom, and such bars lay their own
//   children in a row. A column taller than the room it has (the nearest
//   sized object above) is wrapped into centred rows instead. Children that
//   draw nothing sit at the parent's centre.
// - A grid places its children in its cells from its top-left, rows going
//   down, each cut to its cell. A scroll view shows its first child as
//   content, cut to the view and moved by the scroll position (its bars'
//   values where it has bars) over the content and the sized children
//   standing past its edges.
// It is a pure function of the trees, the painter's size and its text
// measures.
class Layout {
public:
    static constexpr Vector2 kReferenceCanvas{1080, 1920};

    void Build(Engine& engine, Painter& painter);

    const std::vector<LayoutNode>& Nodes() const { return nodes_; }
    const TextBlock& Text(int index) const { return texts_[static_cast<std::size_t>(index)]; }
    std::string_view Caption(int index) const { return captions_[static_cast<std::size_t>(index)]; }
    // The painter pixel of a world point seen through the main camera.
    Vector2 ToPixel(Vector2 cameraScreen) const;

    // A node's laid-out text (text >= 0), wrapped again when it was placed
    // narrower than it measured.
    const TextBlock& FittedText(int index);
    // The runs of a label or 3D text; shared storage, valid until the next call.
    const std::vector<TextRun>& Runs(const LayoutNode& node);

private:
    void Flatten(GameObject& object, int parent);
    void Classify(LayoutNode& node);
    void MarkBars(int root);
    void Measure(int index);
    void Place(int index);
    void PlaceGeneral(int index, int skip);
    Vector2 FlowRows(const LayoutNode& node, float maxWidth, const float* top);
    void PlaceGrid(int index);
    void PlaceScroll(int index);
    void PlaceByCamera(LayoutNode& node);
    void SetRect(int child, Rect rect);
    int LayoutTextOf(int index, float maxWidth);
    bool IsContent(const LayoutNode& node) const;
    bool HasText(int index) const;
    Vector2 CaptionOf(int index);
    bool IsOverlay(const LayoutNode& child, const LayoutNode& parent) const;

    Painter* painter_ = nullptr;
    Camera* camera_ = nullptr;
    Vector2 painterSize_;
    std::vector<GameObject*> roots_;
    std::vector<LayoutNode> nodes_;
    std::vector<TextBlock> texts_;
    std::size_t textsUsed_ = 0;
    std::vector<TextRun> runs_;
    TextMetrics metrics_;
    std::vector<std::string> captions_;
    std::size_t captionsUsed_ = 0;
    std::vector<int> flow_;
    std::unordered_map<std::type_index, std::uint32_t> kinds_;
    float rootFit_ = 1;
    int uiWidgets_ = 0;
    bool mainCameraSeen_ = false;
};

}  // namespace mavrel::engine

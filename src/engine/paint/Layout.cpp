/*
 * Computes where the objects of a scene lie on the painter, as a flat list of nodes rebuilt by
 * each Build. Flatten writes each root's active objects depth first, so a parent stands before its
 * children and a subtree is one unbroken range. Areas then go down the list, Measure runs from the
 * end up so that children's sizes are known to their parents, and Place runs down again to give
 * out rectangles. Roots taken for the world skip those passes, and PlaceByCamera puts their text,
 * sprites and particles where the camera sees them. Scratch lists such as flow_ and runs_ are
 * shared between methods and hold only until the next one refills them.
 */
#include "engine/paint/Layout.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/PointerHandler.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/paint/CustomPaint.h"
#include "engine/paint/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

namespace {

// Kinds of component, as bits.
constexpr std::uint32_t kImage = 1u << 0;
constexpr std::uint32_t kRawImage = 1u << 1;
constexpr std::uint32_t kLabel = 1u << 2;
constexpr std::uint32_t kButton = 1u << 3;
constexpr std::uint32_t kToggle = 1u << 4;
constexpr std::uint32_t kSlider = 1u << 5;
constexpr std::uint32_t kInput = 1u << 6;
constexpr std::uint32_t kScroll = 1u << 7;
constexpr std::uint32_t kGroup = 1u << 8;
constexpr std::uint32_t kGrid = 1u << 9;
// The kinds from here on do not count towards making a root a canvas.
constexpr std::uint32_t kText3D = 1u << 10;
constexpr std::uint32_t kSpriteView = 1u << 11;
constexpr std::uint32_t kParticles = 1u << 12;
constexpr std::uint32_t kCustom = 1u << 13;
constexpr std::uint32_t kPointer = 1u << 14;
constexpr std::uint32_t kScrollBar = 1u << 15;
constexpr std::uint32_t kCamera = 1u << 16;
constexpr std::uint32_t kCanvas = 1u << 17;

// What makes a root a canvas rather than the world.
constexpr std::uint32_t kCanvasKinds =
    kImage | kRawImage | kLabel | kButton | kToggle | kSlider | kInput | kScroll | kGroup | kGrid;

// Sizes in canvas units of what takes no size of its own.
constexpr float kMinSize = 2;
constexpr float kGap = 8;
// Room on each side of a button's or toggle's contents, so it is added twice per axis.
constexpr Vector2 kButtonPadding{24, 12};
constexpr Vector2 kButtonMin{200, 80};
constexpr Vector2 kToggleMin{64, 64};
constexpr Vector2 kSliderSize{400, 40};
constexpr Vector2 kInputMin{500, 80};
// The side of the square given to a picture that has no sprite to take a size from.
constexpr float kTile = 128;
// Limits for the longer side of a picture without a size of its own.
constexpr float kPictureMin = 64;
constexpr float kPictureMax = 256;
// The share of its parent's area a child must reach on both axes to count as covering it.
constexpr float kOverlayShare = 0.9f;
// Stands in when a Text3D has a font size of zero or less.
constexpr int kDefaultText3DSize = 24;
constexpr float kCaptionSize = 28;

template <class T>
bool Is(Component& c) {
    return dynamic_cast<T*>(&c) != nullptr;
}

// A component gets a bit for each class it derives from, so one that is both a button and a
// pointer handler has two bits set. Zero means the layout has no interest in it.
std::uint32_t KindOf(Component& c) {
    std::uint32_t k = 0;
    k |= Is<Image>(c) ? kImage : 0;
    k |= Is<RawImage>(c) ? kRawImage : 0;
    k |= Is<Label>(c) ? kLabel : 0;
    k |= Is<Button>(c) ? kButton : 0;
    k |= Is<Toggle>(c) ? kToggle : 0;
    k |= Is<Slider>(c) ? kSlider : 0;
    k |= Is<InputField>(c) ? kInput : 0;
    k |= Is<ScrollView>(c) ? kScroll : 0;
    k |= Is<CanvasGroup>(c) ? kGroup : 0;
    k |= Is<GridLayout>(c) ? kGrid : 0;
    k |= Is<Text3D>(c) ? kText3D : 0;
    k |= Is<SpriteView>(c) ? kSpriteView : 0;
    k |= Is<ParticleEmitter>(c) ? kParticles : 0;
    k |= Is<CustomPaint>(c) ? kCustom : 0;
    k |= Is<PointerHandler>(c) ? kPointer : 0;
    k |= Is<ScrollBar>(c) ? kScrollBar : 0;
    k |= Is<Camera>(c) ? kCamera : 0;
    k |= Is<Canvas>(c) ? kCanvas : 0;
    return k;
}

// The first component of a kind on an object wins; later ones are left out.
template <class T>
void Keep(T*& slot, Component& c) {
    if (!slot)
        slot = dynamic_cast<T*>(&c);
}

// Sizes below kMinSize count as not set and give 0.
float Axis(float size, float scale) {
    return size >= kMinSize ? size * scale : 0;
}

Rect Centered(Vector2 centre, Vector2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// An object at exactly (0, 0) counts as not positioned and is arranged by its parent; z plays no
// part.
bool Positioned(const GameObject& o) {
    const Vector3 p = o.GetTransform().localPosition;
    return p.x != 0 || p.y != 0;
}

// A root without a Canvas sorts as 0, so canvases with a negative order are drawn before it.
int SortingOrderOf(GameObject& root) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    return canvas != nullptr ? canvas->sortingOrder : 0;
}

}  // namespace

// Nodes point at the engine's objects and the painter is kept for FittedText, so both must outlive
// the use of the result. The order of the passes matters: each reads what the one before it wrote.
void Layout::Build(Engine& engine, Painter& painter) {
    painter_ = &painter;
    painterSize_ = {static_cast<float>(painter.Width()), static_cast<float>(painter.Height())};
    camera_ = Camera::Main(engine);
    nodes_.clear();
    // Only the counts go back to zero. The text blocks and captions stay allocated and are filled
    // anew, so a steady scene reuses their buffers.
    textsUsed_ = 0;
    captionsUsed_ = 0;
    metrics_.Reset();
    engine.CollectRoots(roots_);
    // Canvases with a higher order come later, so they are drawn over the
    // rest and the last-drawn hit wins; equal orders keep creation order.
    std::stable_sort(roots_.begin(), roots_.end(), [](GameObject* a, GameObject* b) {
        return SortingOrderOf(*a) < SortingOrderOf(*b);
    });
    for (GameObject* root : roots_) {
        if (!root->ActiveSelf())
            continue;
        const std::size_t first = nodes_.size();
        uiWidgets_ = 0;
        mainCameraSeen_ = false;
        // A canvas is fitted to the painter keeping its aspect; its
        // reference size is its own or the portrait the screens are built for.
        const Vector2 size = root->GetTransform().rectSize;
        const bool sized = size.x >= kMinSize && size.y >= kMinSize;
        const Vector2 reference = sized ? size : kReferenceCanvas;
        // The smaller ratio lets the whole canvas fit: 1000 x 2000 on a painter of 500 x 1500
        // gives min(0.5, 0.75) = 0.5, a stage of 500 x 1000 with bars of 250 above and below.
        rootFit_ = std::min(painterSize_.x / reference.x, painterSize_.y / reference.y);
        Flatten(*root, -1);
        // A root with a size of its own is a canvas whatever it holds. One without a size is the
        // world if it has no canvas widget at all, or if the object tagged as main camera is under
        // it.
        if (!sized && (uiWidgets_ == 0 || mainCameraSeen_)) {
            for (std::size_t i = first; i < nodes_.size(); ++i)
                nodes_[i].world = true;
            continue;
        }
        const Vector2 stage = reference * rootFit_;
        LayoutNode& node = nodes_[first];
        node.rect = Centered(painterSize_ * 0.5f, stage);
        node.area = stage;
        node.fixedWidth = node.fixedHeight = true;
        // Runs forward, so a parent's area is final before its children read it. An axis without a
        // size of its own takes the parent's area as the room available.
        for (std::size_t i = first + 1; i < nodes_.size(); ++i) {
            auto& n = nodes_[i];
            const Vector2 rs = n.object->GetTransform().rectSize;
            const auto& parentArea = nodes_[static_cast<std::size_t>(n.parent)].area;
            n.fixedWidth = rs.x >= kMinSize;
            n.fixedHeight = rs.y >= kMinSize;
            n.area = {n.fixedWidth ? rs.x * n.scale.x : parentArea.x,
                      n.fixedHeight ? rs.y * n.scale.y : parentArea.y};
        }
        // Must come before Measure, which reads the bar flags to decide on rows.
        MarkBars(static_cast<int>(first));
        for (std::size_t i = nodes_.size(); i-- > first + 1;)
            Measure(static_cast<int>(i));
        Measure(static_cast<int>(first));
        // Measure works out the root from its rectSize, which is zero for an unsized canvas, so
        // the stage is put back as its size.
        nodes_[first].natural = stage;
        for (std::size_t i = first; i < nodes_.size(); ++i)
            Place(static_cast<int>(i));
    }
    // Runs last and overrides the places given above. World text and sprites inside a canvas are
    // moved to the camera's view too, particles only in a world root. Without a main camera they
    // stay where they are.
    for (auto& n : nodes_) {
        if ((n.widgets.text3d || n.widgets.spriteView || (n.world && n.widgets.particles)) &&
            camera_)
            PlaceByCamera(n);
    }
}

// Adds the object and its active descendants, and closes the node's range with end, one past its
// last descendant. With children at 1 (holding 2 and 3) and 4, node 0 ends at 5 and node 1 at 4,
// so stepping from 1 to its end lands on the next sibling, 4. The other methods walk children this
// way.
void Layout::Flatten(GameObject& object, int parent) {
    const int index = static_cast<int>(nodes_.size());
    LayoutNode& node = nodes_.emplace_back();
    node.object = &object;
    node.parent = parent;
    Classify(node);
    const Vector3 own = object.GetTransform().localScale;
    float alpha = 1;
    // A root starts from the canvas fit; below it the scales multiply, so a node's scale turns its
    // own units straight into painter pixels.
    Vector2 scale{own.x * rootFit_, own.y * rootFit_};
    if (parent >= 0) {
        const auto& p = nodes_[static_cast<std::size_t>(parent)];
        alpha = p.alpha;
        scale = {p.scale.x * own.x, p.scale.y * own.y};
    }
    // A group's alpha applies to its own object too and multiplies with the groups above it.
    if (node.widgets.group)
        alpha *= node.widgets.group->alpha;
    node.alpha = alpha;
    node.scale = scale;
    node.clip = {0, 0, painterSize_.x, painterSize_.y};
    node.clipsChildren = node.widgets.scroll != nullptr;
    if (object.CompareTag("MainCamera"))
        mainCameraSeen_ = true;
    // The recursion appends to nodes_ and may move its storage, so node must not be used from here
    // on; the range is closed through the index.
    for (GameObject* child : object.Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed())
            Flatten(*child, index);
    }
    nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

void Layout::Classify(LayoutNode& node) {
    NodeWidgets& w = node.widgets;
    for (const auto& owned : node.object->Components()) {
        Component& c = *owned;
        // A disabled or dead component counts for nothing, neither as a widget nor towards making
        // the root a canvas.
        if (!c.IsAlive() || !c.Enabled())
            continue;
        // The bits depend only on the concrete class, so the row of dynamic casts in KindOf runs
        // once per class and is looked up after that.
        auto found = kinds_.find(typeid(c));
        if (found == kinds_.end())
            found = kinds_.emplace(typeid(c), KindOf(c)).first;
        const std::uint32_t k = found->second;
        if (k == 0)
            continue;
        if (k & kCanvasKinds)
            ++uiWidgets_;
        if (k & kImage)
            Keep(w.image, c);
        if (k & kRawImage)
            Keep(w.rawImage, c);
        if (k & kLabel)
            Keep(w.label, c);
        if (k & kButton)
            Keep(w.button, c);
        if (k & kToggle)
            Keep(w.toggle, c);
        if (k & kSlider)
            Keep(w.slider, c);
        if (k & kInput)
            Keep(w.input, c);
        if (k & kScroll)
            Keep(w.scroll, c);
        if (k & kGroup)
            Keep(w.group, c);
        if (k & kGrid)
            Keep(w.grid, c);
        if (k & kText3D)
            Keep(w.text3d, c);
        if (k & kSpriteView)
            Keep(w.spriteView, c);
        if (k & kParticles)
            Keep(w.particles, c);
        if (k & kCanvas)
            Keep(w.canvas, c);
        w.customPaint |= (k & kCustom) != 0;
        w.pointerHandler |= (k & kPointer) != 0;
        w.scrollBar |= (k & kScrollBar) != 0;
        w.camera |= (k & kCamera) != 0;
    }
}

// Returns the shared run list, valid until the next call. A label is preferred when the object has
// a Text3D as well; with neither the list is empty.
const std::vector<TextRun>& Layout::Runs(const LayoutNode& node) {
    if (const Label* label = node.widgets.label) {
        ParseRichText(label->text, label->richText, label->color, label->fontSize, runs_);
    } else if (const Text3D* text = node.widgets.text3d) {
        const int size = text->fontSize > 0 ? text->fontSize : kDefaultText3DSize;
        ParseRichText(text->text, true, text->color, size, runs_);
    } else {
        runs_.clear();
    }
    return runs_;
}

// Lays the node's text out within maxWidth and returns its block's index. A second call for the
// same node writes over its first block instead of taking another, which is how FittedText and
// PlaceByCamera can lay it out again.
int Layout::LayoutTextOf(int index, float maxWidth) {
    LayoutNode& node = nodes_[static_cast<std::size_t>(index)];
    if (node.text < 0) {
        if (textsUsed_ == texts_.size())
            texts_.emplace_back();
        node.text = static_cast<int>(textsUsed_++);
    }
    float scale = node.scale.y;
    if (node.widgets.text3d && !node.widgets.label)
        scale *= node.widgets.text3d->characterSize;
    LayoutText(*painter_, metrics_, Runs(node), scale, maxWidth,
               texts_[static_cast<std::size_t>(node.text)]);
    return node.text;
}

// Tells widgets and pictures, which keep their own size, from containers, which may be stretched.
// It reads the children's shows flags, so they must have been measured before. The node must be an
// element of nodes_, since its index is taken from its address.
bool Layout::IsContent(const LayoutNode& n) const {
    const NodeWidgets& w = n.widgets;
    if (w.label || w.button || w.toggle || w.slider || w.input || w.text3d)
        return true;
    if (!(w.image || w.rawImage || w.spriteView))
        return false;
    // A picture with something drawn on it is a panel, not a picture.
    for (int c = static_cast<int>(&n - nodes_.data()) + 1; c < n.end;
         c = nodes_[static_cast<std::size_t>(c)].end) {
        if (nodes_[static_cast<std::size_t>(c)].shows)
            return false;
    }
    return true;
}

// Needs both axes sized by the object itself. In an area of 1000 x 2000, a child of 950 x 1850 is
// an overlay and one of 950 x 1700 is not, as it falls short of 1800.
bool Layout::IsOverlay(const LayoutNode& child, const LayoutNode& parent) const {
    return child.fixedWidth && child.fixedHeight &&
           child.natural.x >= kOverlayShare * parent.area.x &&
           child.natural.y >= kOverlayShare * parent.area.y;
}

// Works out whether the node draws anything and its natural size, from the sizes its children
// already have. The natural size is what the node asks for; Place may still give it another.
void Layout::Measure(int index) {
    LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    const NodeWidgets& w = n.widgets;
    bool shows = w.image || w.rawImage || w.button || w.toggle || w.slider || w.input || w.scroll ||
                 w.customPaint || w.text3d || w.spriteView ||
                 (w.particles && w.particles->IsPlaying());
    if (w.label && !w.label->text.empty())
        shows = true;
    // The column the children that draw would take.
    Vector2 column;
    bool holdsDrawn = false;
    flow_.clear();
    for (int c = index + 1; c < n.end; c = nodes_[static_cast<std::size_t>(c)].end) {
        const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
        // Scroll bars neither make their parent count as drawn nor take room in it.
        if (!child.shows || child.widgets.scrollBar)
            continue;
        shows = true;
        holdsDrawn = true;
        // These are placed on their own, so they make the parent show but add nothing to its
        // column.
        if (Positioned(*child.object) || IsOverlay(child, n))
            continue;
        column.x = std::max(column.x, child.natural.x);
        // The gap goes between children only: two of 200 x 80 at scale 1 make a column of 200 x
        // 168.
        column.y += child.natural.y + (flow_.empty() ? 0 : kGap * n.scale.y);
        flow_.push_back(c);
    }
    // A column taller than the room above it is wrapped into rows instead.
    n.rows = (n.bar || column.y > n.area.y) && flow_.size() > 1;
    if (n.rows)
        column = FlowRows(n, n.area.x, nullptr);
    n.shows = shows;
    // A button holding pictures or widgets is a touch area around them; one
    // holding only text, or nothing, shows a face.
    n.faceless = false;
    for (int c = index + 1; c < n.end && !n.faceless; c = nodes_[static_cast<std::size_t>(c)].end) {
        const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
        // A child that ends right after itself has no children, so only a plain label is let
        // through as text.
        n.faceless = child.shows && !(child.widgets.label && child.end == c + 1);
    }
    Vector2 content = column;
    const Vector2 s = n.scale;
    const auto atLeast = [](Vector2 v, Vector2 min) {
        return Vector2{std::max(v.x, min.x), std::max(v.y, min.y)};
    };
    // With a camera, a Text3D is laid out later by PlaceByCamera, so measuring it here would be
    // wasted.
    if (w.label || (w.text3d && !camera_)) {
        content = Text(LayoutTextOf(index, n.area.x)).size;
    } else if (w.button || w.toggle) {
        // Only a bare button is named by its object: one holding pictures,
        // wherever they are placed, or carrying its own, shows them.
        const bool ownPicture = w.image || w.rawImage || w.spriteView;
        if (!holdsDrawn && !ownPicture && !HasText(index))
            column = CaptionOf(index);
        const Vector2 min = w.button ? kButtonMin : kToggleMin;
        // At scale 1 a button's caption of 100 x 34 becomes 148 x 58 with its padding and is
        // raised to 200 x 80; one of 300 x 34 gives 348 x 80.
        content = atLeast(column + Vector2{kButtonPadding.x * s.x, kButtonPadding.y * s.y} * 2,
                          {min.x * s.x, min.y * s.y});
    } else if (w.input) {
        content = {kInputMin.x * s.x, kInputMin.y * s.y};
    } else if (w.slider) {
        content = {kSliderSize.x * s.x, kSliderSize.y * s.y};
    } else if (w.grid) {
        const Vector2 grid = w.grid->ContentSize();
        content = {grid.x * s.x, grid.y * s.y};
    } else if (w.scroll && w.scroll->viewportSize.x > 0 && w.scroll->viewportSize.y > 0) {
        content = {w.scroll->viewportSize.x * s.x, w.scroll->viewportSize.y * s.y};
    } else if ((w.image || w.rawImage || w.spriteView) && IsContent(n)) {
        // Only pictures with nothing drawn on them come here; a panel keeps the column of its
        // children. A raw image gets the plain tile, as no sprite is read for it.
        Vector2 picture{kTile, kTile};
        const Sprite* sprite = w.image        ? w.image->ShownSprite()
                               : w.spriteView ? w.spriteView->sprite.get()
                                              : nullptr;
        if (sprite && sprite->rect.width > 0 && sprite->rect.height > 0)
            picture = {sprite->rect.width, sprite->rect.height};
        // Within a tile's half and twice its size, keeping the aspect.
        const float longer = std::max(picture.x, picture.y);
        // Both sides are multiplied alike: 512 x 256 becomes 256 x 128 and 32 x 16 becomes 64 x
        // 32.
        if (longer > kPictureMax)
            picture = picture * (kPictureMax / longer);
        else if (longer < kPictureMin)
            picture = picture * (kPictureMin / longer);
        content = {picture.x * s.x, picture.y * s.y};
    }
    const Vector2 rs = n.object->GetTransform().rectSize;
    // Each axis is settled by itself, so an object with only a width set still takes its height
    // from its content.
    n.natural = {n.fixedWidth ? Axis(rs.x, s.x) : content.x,
                 n.fixedHeight ? Axis(rs.y, s.y) : content.y};
}

// Reads the parent's rectangle and clip, so the parent must be placed first, which the forward
// order of Place provides. The child's rectangle itself is not cut; only its clip is narrowed.
void Layout::SetRect(int child, Rect rect) {
    LayoutNode& c = nodes_[static_cast<std::size_t>(child)];
    const LayoutNode& parent = nodes_[static_cast<std::size_t>(c.parent)];
    c.rect = rect;
    c.clip = parent.clipsChildren ? Intersect(parent.clip, parent.rect) : parent.clip;
}

// Gives rectangles to the node's children, not to the node, whose own came from its parent. A node
// whose range holds only itself has nothing to place.
void Layout::Place(int index) {
    const LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    if (n.world || n.end == index + 1)
        return;
    if (n.widgets.grid) {
        PlaceGrid(index);
    } else if (n.widgets.scroll) {
        PlaceScroll(index);
    } else {
        PlaceGeneral(index, -1);
    }
}

// Children with a position go there, a covering child goes to the centre, and the rest are
// collected in flow_ and stacked. The child at index skip is left for the caller, as PlaceScroll
// does with its content.
void Layout::PlaceGeneral(int index, int skip) {
    const LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    const Vector2 centre = n.rect.Centre();
    const Vector2 size{n.rect.width, n.rect.height};
    flow_.clear();
    int overlay = -1;
    for (int c = index + 1; c < n.end; c = nodes_[static_cast<std::size_t>(c)].end) {
        if (c == skip)
            continue;
        const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
        const Vector2 own{child.fixedWidth ? child.natural.x : size.x,
                          child.fixedHeight ? child.natural.y : size.y};
        if (Positioned(*child.object)) {
            const Vector3 p = child.object->GetTransform().localPosition;
            // Positions count from the parent's centre with y upwards, while the painter's y grows
            // downwards. With the centre at (500, 1000) and scale 0.5, a position of (100, 200)
            // lands at (550, 900).
            const Vector2 at{centre.x + p.x * n.scale.x, centre.y - p.y * n.scale.y};
            const bool empty = child.natural.x <= 0 || child.natural.y <= 0;
            SetRect(c, Centered(at, child.shows && empty ? own : child.natural));
        } else if (!child.shows || child.widgets.scrollBar) {
            // Takes no room among its siblings but still gets a rectangle, which its own children
            // are placed by.
            SetRect(c, Centered(centre, own));
        } else if (IsOverlay(child, n)) {
            SetRect(c, Centered(centre, child.natural));
            // The first covering child is the one the bars are arranged around.
            if (overlay < 0)
                overlay = c;
        } else {
            flow_.push_back(c);
        }
    }
    if (flow_.empty())
        return;
    if (flow_.size() == 1 && overlay < 0) {
        const LayoutNode& only = nodes_[static_cast<std::size_t>(flow_[0])];
        // A lone container fills its parent on the axes it has no size for, so what it holds has
        // the full room.
        if (!IsContent(only)) {
            const Vector2 own{only.fixedWidth ? only.natural.x : size.x,
                              only.fixedHeight ? only.natural.y : size.y};
            SetRect(flow_[0], Centered(centre, own));
            return;
        }
    }
    if (n.rows) {
        // The first pass only measures the block; the second places it, centred if it fits and
        // from the parent's top edge if it is too tall.
        const Vector2 block = FlowRows(n, size.x, nullptr);
        const float top = block.y <= size.y ? centre.y - block.y / 2 : n.rect.y;
        FlowRows(n, size.x, &top);
        return;
    }
    // Around a child that covers the parent, what comes before it stands
    // from the top and what comes after it from the bottom, as bars do.
    const float gap = kGap * n.scale.y;
    const auto stack = [&](std::size_t from, std::size_t to, float y) {
        for (std::size_t i = from; i < to; ++i) {
            const LayoutNode& child = nodes_[static_cast<std::size_t>(flow_[i])];
            // A container without a width spans the parent, while widgets and pictures keep their
            // own width. Either is centred across.
            const float width = child.fixedWidth || IsContent(child) ? child.natural.x : size.x;
            SetRect(flow_[i], {centre.x - width / 2, y, width, child.natural.y});
            y += child.natural.y + gap;
        }
    };
    const auto height = [&](std::size_t from, std::size_t to) {
        float total = 0;
        for (std::size_t i = from; i < to; ++i)
            total += nodes_[static_cast<std::size_t>(flow_[i])].natural.y + (i > from ? gap : 0);
        return total;
    };
    if (overlay >= 0) {
        std::size_t split = 0;
        // The indices in flow_ rise, so those below the overlay's belong to the siblings listed
        // before it.
        while (split < flow_.size() && flow_[split] < overlay)
            ++split;
        stack(0, split, n.rect.y);
        // Starts high enough for the last bar to end on the parent's bottom edge.
        stack(split, flow_.size(), n.rect.y + n.rect.height - height(split, flow_.size()));
        // The bars over the covering child lie over it, as those under it do.
        for (std::size_t i = 0; i < split; ++i)
            nodes_[static_cast<std::size_t>(flow_[i])].drawAfter =
                nodes_[static_cast<std::size_t>(overlay)].end;
        return;
    }
    const float total = height(0, flow_.size());
    // A column of 168 in a parent 400 high starts 116 below its top. One that is too tall starts
    // at the top edge, so its beginning stays in view.
    stack(0, flow_.size(), total <= size.y ? centre.y - total / 2 : n.rect.y);
}

// Works on flow_, which the caller must have filled, and returns the size of the whole block.
// Measure passes a null top, since n has no rectangle at that time and only the size is wanted.
Vector2 Layout::FlowRows(const LayoutNode& n, float maxWidth, const float* top) {
    // Rows of the children at their own sizes, left to right, each row
    // centred; with `top` they are placed from there.
    const float gapX = kGap * n.scale.x, gapY = kGap * n.scale.y;
    const float centre = n.rect.x + n.rect.width / 2;
    Vector2 block;
    float y = top ? *top : 0;
    std::size_t first = 0;
    while (first < flow_.size()) {
        std::size_t last = first;
        float width = 0, height = 0;
        for (; last < flow_.size(); ++last) {
            const Vector2 size = nodes_[static_cast<std::size_t>(flow_[last])].natural;
            const float grown = width + (last > first ? gapX : 0) + size.x;
            // The first child of a row is taken even when it is too wide by itself; otherwise the
            // loop would not advance. Three children of width 300 with gaps of 8 in a room of 700
            // give 608, then 916, so the third starts a new row.
            if (last > first && grown > maxWidth)
                break;
            width = grown;
            height = std::max(height, size.y);
        }
        if (top) {
            float x = centre - width / 2;
            for (std::size_t i = first; i < last; ++i) {
                const Vector2 size = nodes_[static_cast<std::size_t>(flow_[i])].natural;
                SetRect(flow_[i], {x, y, size.x, size.y});
                x += size.x + gapX;
            }
        }
        block.x = std::max(block.x, width);
        // The block counts gaps only between rows, while y moves on past a gap after each one,
        // ready for the next.
        block.y += height + (first > 0 ? gapY : 0);
        y += height + gapY;
        first = last;
    }
    return block;
}

void Layout::PlaceGrid(int index) {
    const LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    const GridLayout& grid = *n.widgets.grid;
    // At least one column, as the cell's row and column come from dividing by it.
    const int columns = std::max(grid.columns, 1);
    const Vector2 content = grid.ContentSize();
    // The cells are centred as a block; when they are wider than the grid they start at its left
    // edge.
    const float left = n.rect.x + std::max(0.0f, (n.rect.width - content.x * n.scale.x) / 2);
    int i = 0;
    for (int c = index + 1; c < n.end; c = nodes_[static_cast<std::size_t>(c)].end) {
        const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
        // What the grid leaves alone takes no cell and lies over them all,
        // its centre at the first cell's: the grid's own frame, in which
        // the cells' positions are given, so that what stands under it at a
        // cell's position is drawn over that cell.
        if (!GridLayout::InCell(*child.object)) {
            const Vector2 first{left + grid.cellSize.x * n.scale.x / 2,
                                n.rect.y + grid.cellSize.y * n.scale.y / 2};
            SetRect(c, Centered(first, {n.rect.width, n.rect.height}));
            continue;
        }
        // Cells are numbered by the children that take one, so a child the grid leaves alone opens
        // no hole. With 3 columns, number 4 is in row 1, column 1; cells of 100 with spacing 10 at
        // scale 1 put its centre 160 from the left.
        const int row = i / columns, col = i % columns;
        ++i;
        const Vector3 own = child.object->GetTransform().localScale;
        const Vector2 cell{grid.cellSize.x * n.scale.x, grid.cellSize.y * n.scale.y};
        const Vector2 at{
            left + static_cast<float>(col) * (grid.cellSize.x + grid.spacing.x) * n.scale.x +
                cell.x / 2,
            n.rect.y + static_cast<float>(row) * (grid.cellSize.y + grid.spacing.y) * n.scale.y +
                cell.y / 2};
        // The cell decides the size, not the child's own; the child's scale then grows or shrinks
        // it about the cell's centre.
        SetRect(c, Centered(at, {cell.x * own.x, cell.y * own.y}));
        // What a cell holds stays in it rather than spill over its neighbours.
        nodes_[static_cast<std::size_t>(c)].clipsChildren = true;
    }
}

// The first drawn child that is not a scroll bar is the content and is moved by the scroll
// position. The others are placed as in a plain container.
void Layout::PlaceScroll(int index) {
    const LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    const ScrollView& view = *n.widgets.scroll;
    int content = -1;
    for (int c = index + 1; c < n.end; c = nodes_[static_cast<std::size_t>(c)].end) {
        const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
        if (child.shows && !child.widgets.scrollBar) {
            content = c;
            break;
        }
    }
    PlaceGeneral(index, content);
    if (content < 0)
        return;
    const LayoutNode& child = nodes_[static_cast<std::size_t>(content)];
    const Vector2 declared = view.ContentSize();
    // A size declared by the view is in the content's units and is scaled here; natural is already
    // in pixels. What is still zero falls back to the view's own size.
    Vector2 size{declared.x > 0 ? declared.x * child.scale.x : child.natural.x,
                 declared.y > 0 ? declared.y * child.scale.y : child.natural.y};
    if (size.x <= 0)
        size.x = n.rect.width;
    if (size.y <= 0)
        size.y = n.rect.height;
    // What scrolls is the content with whatever sized children stand out of
    // it, shown or not: screens place panels side by side past its edges
    // and scroll between them by position.
    float left = -size.x / 2, right = size.x / 2, top = -size.y / 2, bottom = size.y / 2;
    // Goes through the object's children rather than the nodes, because the nodes leave out
    // inactive ones. Bounds are measured from the content's centre with y downwards, hence the
    // minus sign on y.
    for (const GameObject* inner : child.object->Children()) {
        const Transform& t = inner->GetTransform();
        if (t.rectSize.x < kMinSize || t.rectSize.y < kMinSize || inner->IsDestroyed())
            continue;
        const Vector2 half{t.rectSize.x * t.localScale.x * child.scale.x / 2,
                           t.rectSize.y * t.localScale.y * child.scale.y / 2};
        const Vector2 at{t.localPosition.x * child.scale.x, -t.localPosition.y * child.scale.y};
        left = std::min(left, at.x - half.x);
        right = std::max(right, at.x + half.x);
        top = std::min(top, at.y - half.y);
        bottom = std::max(bottom, at.y + half.y);
    }
    const Vector2 extent{right - left, bottom - top};
    // How far the content can move on each axis, in pixels, and 0 where it fits.
    nodes_[static_cast<std::size_t>(index)].scrollRoom = {std::max(0.0f, extent.x - n.rect.width),
                                                          std::max(0.0f, extent.y - n.rect.height)};
    // A bar set directly (a tween moving the menu) leads, as a bar bound to
    // its view would; otherwise it follows the view's own position.
    Vector2 position = view.NormalizedPosition();
    // A bar counts only on an axis the view may scroll.
    if (const ScrollBar* bar = view.horizontalBar.Get(); bar && view.horizontal)
        position.x = bar->Value();
    if (const ScrollBar* bar = view.verticalBar.Get(); bar && view.vertical)
        position.y = bar->Value();
    const Rect v = n.rect;
    // 0 shows the left and the bottom of it, 1 its right and top; what is
    // smaller than the view stands at its centre and top.
    const float x =
        extent.x > v.width ? v.x - position.x * (extent.x - v.width) - left : v.x + v.width / 2;
    const float y = extent.y > v.height ? v.y - (1 - position.y) * (extent.y - v.height) - top
                                        : v.y + size.y / 2;
    SetRect(content, Centered({x, y}, size));
}

// Runs before any node is measured, so it compares rectSize times scale where IsOverlay later uses
// the natural size.
void Layout::MarkBars(int root) {
    // Containers beside a child that covers their parent are its bars: their
    // children run in a row.
    for (int i = root; i < nodes_[static_cast<std::size_t>(root)].end; ++i) {
        const LayoutNode& n = nodes_[static_cast<std::size_t>(i)];
        bool covered = false;
        for (int c = i + 1; c < n.end && !covered; c = nodes_[static_cast<std::size_t>(c)].end) {
            const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
            const Vector2 rs = child.object->GetTransform().rectSize;
            covered = !Positioned(*child.object) && child.fixedWidth && child.fixedHeight &&
                      rs.x * child.scale.x >= kOverlayShare * n.area.x &&
                      rs.y * child.scale.y >= kOverlayShare * n.area.y;
        }
        if (!covered)
            continue;
        for (int c = i + 1; c < n.end; c = nodes_[static_cast<std::size_t>(c)].end) {
            LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
            // The covering child has a fixed height, so it does not mark itself. Sized and
            // positioned siblings keep their own arrangement.
            child.bar = !Positioned(*child.object) && !child.fixedHeight;
        }
    }
}

// Looks at the whole subtree, not only the children, by walking its range one node at a time.
bool Layout::HasText(int index) const {
    const LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    for (int c = index + 1; c < n.end; ++c) {
        const LayoutNode& below = nodes_[static_cast<std::size_t>(c)];
        if (below.widgets.label && !below.widgets.label->text.empty())
            return true;
    }
    return false;
}

// Makes the caption, keeps it with its size and extent on the node for drawing, and returns the
// extent for Measure.
Vector2 Layout::CaptionOf(int index) {
    // A button with no text of its own is named by its object, as
    // "BattleReportButton" reads "Battle Report".
    LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    std::string_view name = n.object->Name();
    // The suffixes are tried in this order, each on what the last one left: "MuteToggleButton"
    // becomes "MuteToggle" and then "Mute". A name that is nothing but a suffix is kept, so that
    // the caption is not empty.
    for (std::string_view suffix : {"Button", "Btn", "Toggle"}) {
        if (name.size() > suffix.size() && name.ends_with(suffix))
            name.remove_suffix(suffix.size());
    }
    if (captionsUsed_ == captions_.size())
        captions_.emplace_back();
    n.caption = static_cast<int>(captionsUsed_++);
    std::string& caption = captions_[static_cast<std::size_t>(n.caption)];
    caption.clear();
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        // A space goes only between a lower-case and an upper-case letter, so a run of capitals
        // stays together: "PVPBattle" is left as it is.
        const bool afterLower = i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z';
        if (upper && afterLower)
            caption.push_back(' ');
        caption.push_back(c == '_' ? ' ' : c);
    }
    // Rounded to whole pixels and at least 1: at scale 0.5 the caption is 14 pixels high.
    n.captionSize = std::max(1, static_cast<int>(std::lround(kCaptionSize * n.scale.y)));
    n.captionExtent = painter_->MeasureText(caption, n.captionSize);
    return n.captionExtent;
}

// For a node whose text has been laid out, called once rectangles are final. Laying it out again
// replaces the block, so a reference taken earlier shows the new lines.
const TextBlock& Layout::FittedText(int index) {
    LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
    // Measured against the sized object above it; narrower when placed.
    if (!n.placedByCamera && Text(n.text).size.x > n.rect.width + 0.5f)
        LayoutTextOf(index, n.rect.width);
    return Text(n.text);
}

// Converts the camera's pixels to the painter's, which may differ in number. With a camera of 1000
// x 2000 and a painter of 500 x 1000, (250, 1500) becomes (125, 250). A camera without a pixel
// size is taken to match the painter.
Vector2 Layout::ToPixel(Vector2 screen) const {
    const float w = camera_ && camera_->pixelWidth > 0 ? camera_->pixelWidth : painterSize_.x;
    const float h = camera_ && camera_->pixelHeight > 0 ? camera_->pixelHeight : painterSize_.y;
    // The camera counts from the bottom-left, the painter from the top-left.
    return {screen.x / w * painterSize_.x, painterSize_.y - screen.y / h * painterSize_.y};
}

// Needs camera_ to be set, which Build checks. It replaces the node's rectangle and clip but
// leaves its children where they were.
void Layout::PlaceByCamera(LayoutNode& n) {
    const Vector3 world = n.object->GetTransform().WorldPosition();
    const Vector3 screen = camera_->WorldToScreenPoint(world);
    const Vector2 at = ToPixel({screen.x, screen.y});
    // The orthographic size is half the height in view, so a size of 5 on a painter 1000 high
    // gives 100 pixels per world unit. A size of zero or less falls back to one pixel per unit.
    const float perUnit =
        camera_->orthographicSize > 0 ? painterSize_.y / (2 * camera_->orthographicSize) : 1;
    const Vector3 scale = n.object->GetTransform().WorldScale();
    n.placedByCamera = true;
    if (n.widgets.spriteView) {
        // Sprites count a hundred of their pixels to a world unit.
        Vector2 size{1, 1};
        if (const Sprite* sprite = n.widgets.spriteView->sprite.get();
            sprite && sprite->rect.width > 0 && sprite->rect.height > 0)
            size = {sprite->rect.width / 100, sprite->rect.height / 100};
        // A sprite of 200 x 100 covers 2 x 1 units, at 100 pixels per unit and scale 1 again 200 x
        // 100. Without a usable sprite the size is one unit square.
        n.rect = Centered(at, {size.x * scale.x * perUnit, size.y * scale.y * perUnit});
    } else if (n.widgets.text3d && !n.widgets.label) {
        // World text is as large as canvas text on the portrait reference.
        n.scale = Vector2{1, 1} * (painterSize_.y / kReferenceCanvas.y);
        const int index = static_cast<int>(&n - nodes_.data());
        const Vector2 size = Text(LayoutTextOf(index, painterSize_.x)).size;
        n.rect = Centered(at, size);
    } else {
        // Only the point matters here, as for particles; the rectangle is empty.
        n.rect = Centered(at, {0, 0});
    }
    // The whole painter, so a scroll view or grid cell above the object does not cut it.
    n.clip = {0, 0, painterSize_.x, painterSize_.y};
}

}  // namespace mavrel::engine

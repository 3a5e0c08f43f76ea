#include "engine/paint/Renderer.h"

#include "engine/Engine.h"
#include "engine/paint/Layout.h"
#include "engine/paint/Painter.h"
#include "engine/paint/WidgetPainting.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace mavrel::engine {

namespace {

constexpr Color kBackground{0.07f, 0.08f, 0.11f, 1};

bool TakesPointer(const NodeWidgets& w) {
    return w.pointerHandler || w.button || w.toggle || w.slider || w.input || w.scroll;
}

}  // namespace

// Everything is kept between frames so a frame allocates nothing once the
// vectors have grown to the screen's size.
struct Renderer::State {
    struct Hit {
        Ref<GameObject> object;
        Rect area;  // its rectangle cut to the clip it was drawn in
    };
    // An object whose children are being drawn cut to its rectangle.
    struct Open {
        int end;
        int node;
    };
    // A root or a lifted object, drawn with what is below it in its turn.
    struct Range {
        int first;
        int order;
        bool lifted;
    };
    // A bar drawn once the node before `after` is done.
    struct Deferred {
        int node;
        int after;
    };
    Layout layout;
    std::vector<Hit> hits;  // in drawing order
    std::vector<Open> open;
    std::vector<Deferred> deferred;
    std::vector<Range> ranges;
};

Renderer::Renderer(Engine& engine) : engine_(engine), state_(new State) {}

Renderer::~Renderer() {
    engine_.ClearDrawnPositions(this);
    delete state_;
}

void Renderer::Draw(Painter& painter) {
    State& s = *state_;
    // The renderer that drew last says where things stand; it takes that
    // over once, not each frame.
    if (!engine_.DrawnPositionsFrom(this))
        engine_.SetDrawnPositions(this,
                                  [this](const GameObject& o) { return CanvasPositionOf(o); });
    s.layout.Build(engine_, painter);
    s.hits.clear();
    painter.Clear(kBackground);
    const std::vector<LayoutNode>& nodes = s.layout.Nodes();
    const int count = static_cast<int>(nodes.size());
    // What is drawn in turn: each root, and each object lifted out of its
    // root by a canvas of its own, by sorting order.
    s.ranges.clear();
    for (int i = 0; i < count; ++i) {
        const LayoutNode& n = nodes[static_cast<std::size_t>(i)];
        const Canvas* canvas = n.widgets.canvas;
        if (n.parent < 0) {
            s.ranges.push_back({i, canvas ? canvas->sortingOrder : 0, false});
        } else if (canvas && canvas->overrideSorting && !n.world) {
            s.ranges.push_back({i, canvas->sortingOrder, true});
        }
    }
    std::stable_sort(s.ranges.begin(), s.ranges.end(),
                     [](const State::Range& a, const State::Range& b) {
                         return a.order != b.order ? a.order < b.order : !a.lifted && b.lifted;
                     });
    const GameObject* focused = engine_.GetInput().Focused();
    for (const State::Range& range : s.ranges) {
        const LayoutNode& top = nodes[static_cast<std::size_t>(range.first)];
        // A lifted object stays cut to the panels it stands in.
        const bool cut = range.lifted;
        if (cut)
            painter.PushClip(top.clip);
        DrawRange(painter, range.first, focused);
        if (cut)
            painter.PopClip();
    }
}

void Renderer::DrawRange(Painter& painter, int first, const GameObject* focused) {
    State& s = *state_;
    s.open.clear();
    s.deferred.clear();
    DrawSpan(painter, first, s.layout.Nodes()[static_cast<std::size_t>(first)].end, focused);
}

void Renderer::DrawSpan(Painter& painter, int from, int to, const GameObject* focused) {
    State& s = *state_;
    const std::vector<LayoutNode>& nodes = s.layout.Nodes();
    const std::size_t openBase = s.open.size();
    const std::size_t deferredBase = s.deferred.size();
    const auto close = [&](const State::Open& open) {
        painter.PopClip();
        if (nodes[static_cast<std::size_t>(open.node)].widgets.scroll)
            PaintScrollBars(painter, s.layout, open.node);
    };
    const auto closeTo = [&](int i) {
        while (s.open.size() > openBase && s.open.back().end <= i) {
            close(s.open.back());
            s.open.pop_back();
        }
    };
    // The bars waiting for the covering child they lie over, drawn once it
    // is done, in the clip of the parent they share with it.
    const auto drawDeferred = [&](int i) {
        for (std::size_t d = deferredBase; d < s.deferred.size();) {
            if (s.deferred[d].after != i) {
                ++d;
                continue;
            }
            const int bar = s.deferred[d].node;
            s.deferred.erase(s.deferred.begin() + static_cast<std::ptrdiff_t>(d));
            // The covering child's clips end; the parent's stays.
            while (s.open.size() > openBase && s.open.back().end <= i && s.open.back().node > bar) {
                close(s.open.back());
                s.open.pop_back();
            }
            DrawSpan(painter, bar, nodes[static_cast<std::size_t>(bar)].end, focused);
        }
    };
    for (int i = from; i < to;) {
        drawDeferred(i);
        closeTo(i);
        const LayoutNode& n = nodes[static_cast<std::size_t>(i)];
        if (i != from && n.widgets.canvas && n.widgets.canvas->overrideSorting && !n.world) {
            i = n.end;  // drawn in its own turn
            continue;
        }
        if (i != from && n.drawAfter > i && n.drawAfter <= to) {
            s.deferred.push_back({i, n.drawAfter});
            i = n.end;
            continue;
        }
        PaintWidgets(painter, s.layout, i, focused);
        if (!n.world) {
            if (TakesPointer(n.widgets))
                s.hits.push_back({n.object, Intersect(n.rect, n.clip)});
            if (n.clipsChildren && n.end > i + 1) {
                painter.PushClip(n.rect);
                s.open.push_back({n.end, i});
            } else if (n.widgets.scroll) {
                PaintScrollBars(painter, s.layout, i);
            }
        }
        ++i;
    }
    drawDeferred(to);
    closeTo(to);
    while (s.open.size() > openBase) {
        close(s.open.back());
        s.open.pop_back();
    }
}

std::optional<Vector2> Renderer::ScrollRoomOf(const GameObject& view) const {
    for (const LayoutNode& n : state_->layout.Nodes()) {
        if (n.object == &view && n.widgets.scroll && !n.world)
            return n.scrollRoom;
    }
    return std::nullopt;
}

GameObject* Renderer::HitTest(Vector2 pixel) const {
    const Input& input = engine_.GetInput();
    for (auto hit = state_->hits.rbegin(); hit != state_->hits.rend(); ++hit) {
        if (!hit->area.Contains(pixel.x, pixel.y) || hit->area.width <= 0 || hit->area.height <= 0)
            continue;
        GameObject* object = hit->object.Get();
        if (object && input.Reaches(*object))
            return object;
    }
    return nullptr;
}

std::vector<Renderer::Target> Renderer::Targets() const {
    std::vector<Target> targets;
    for (const auto& hit : state_->hits) {
        GameObject* object = hit.object.Get();
        if (object == nullptr || hit.area.width <= 0 || hit.area.height <= 0)
            continue;
        const Vector2 at = hit.area.Centre();
        if (HitTest(at) == object)
            targets.push_back({object, at});
    }
    return targets;
}

std::optional<Vector3> Renderer::CanvasPositionOf(const GameObject& object) const {
    const auto& nodes = state_->layout.Nodes();
    for (const LayoutNode& n : nodes) {
        if (n.object != &object || n.world)
            continue;
        const LayoutNode* root = &n;
        while (root->parent >= 0)
            root = &nodes[static_cast<std::size_t>(root->parent)];
        if (root->scale.x <= 0 || root->scale.y <= 0)
            return std::nullopt;
        const Vector2 at = n.rect.Centre();
        const Vector2 centre = root->rect.Centre();
        return Vector3{(at.x - centre.x) / root->scale.x, (centre.y - at.y) / root->scale.y, 0};
    }
    return std::nullopt;
}

std::optional<Rect> Renderer::ScreenRectOf(const GameObject& object) const {
    for (const LayoutNode& n : state_->layout.Nodes()) {
        if (n.object == &object && (!n.world || n.placedByCamera))
            return n.rect;
    }
    return std::nullopt;
}

}  // namespace mavrel::engine

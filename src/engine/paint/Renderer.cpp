#include "engine/paint/Renderer.h"

#include "engine/Engine.h"
#include "engine/paint/Layout.h"
#include "engine/paint/Painter.h"
#include "engine/paint/WidgetPainting.h"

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
    Layout layout;
    std::vector<Hit> hits;  // in drawing order
    std::vector<Open> open;
};

Renderer::Renderer(Engine& engine) : engine_(engine), state_(new State) {}

Renderer::~Renderer() {
    delete state_;
}

void Renderer::Draw(Painter& painter) {
    State& s = *state_;
    s.layout.Build(engine_, painter);
    s.hits.clear();
    s.open.clear();
    painter.Clear(kBackground);
    const auto close = [&](const State::Open& open) {
        painter.PopClip();
        if (s.layout.Nodes()[static_cast<std::size_t>(open.node)].widgets.scroll)
            PaintScrollBars(painter, s.layout, open.node);
    };
    const GameObject* focused = engine_.GetInput().Focused();
    const int count = static_cast<int>(s.layout.Nodes().size());
    for (int i = 0; i < count; ++i) {
        while (!s.open.empty() && s.open.back().end <= i) {
            close(s.open.back());
            s.open.pop_back();
        }
        PaintWidgets(painter, s.layout, i, focused);
        const LayoutNode& n = s.layout.Nodes()[static_cast<std::size_t>(i)];
        if (n.world)
            continue;
        if (TakesPointer(n.widgets))
            s.hits.push_back({n.object, Intersect(n.rect, n.clip)});
        if (n.clipsChildren && n.end > i + 1) {
            painter.PushClip(n.rect);
            s.open.push_back({n.end, i});
        } else if (n.widgets.scroll) {
            PaintScrollBars(painter, s.layout, i);
        }
    }
    while (!s.open.empty()) {
        close(s.open.back());
        s.open.pop_back();
    }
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

std::optional<Rect> Renderer::ScreenRectOf(const GameObject& object) const {
    for (const LayoutNode& n : state_->layout.Nodes()) {
        if (n.object == &object && (!n.world || n.placedByCamera))
            return n.rect;
    }
    return std::nullopt;
}

}  // namespace mavrel::engine

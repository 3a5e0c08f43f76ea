#pragma once

#include "DrawChecks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/draw/DesktopWindow.h"
#include "engine/draw/ShowScene.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/Placeholders.h"
#include "engine/paint/Renderer.h"
#include "testkit/XvfbDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::drawtest {

// The virtual display of this test program, started by the first test that
// asks for it and stopped when the program ends.
inline testkit::XvfbDisplay& SharedDisplay() {
    static testkit::XvfbDisplay display;
    return display;
}

// The share of the pixels that the placeholder picture `name` paints into
// `where` (tinted by `tint`) which `shot` shows as the placeholder has them:
// the picture is painted alone off screen on a colour it never uses, and
// its own pixels are compared. Edges blend with what is behind, so a shown
// picture scores a little under 1.
template <class Paint>
float PaintedShare(const engine::Texture& shot, engine::Rect where, Paint paint) {
    const engine::Color unused{1, 0, 1, 1};
    auto alone = engine::SdlPainter::OffScreen(shot.Width(), shot.Height(), {});
    alone->BeginFrame();
    alone->Clear(unused);
    paint(*alone);
    const engine::Texture reference = alone->Screenshot();
    int own = 0, shown = 0;
    for (int y = static_cast<int>(where.y); y < static_cast<int>(where.y + where.height); ++y) {
        for (int x = static_cast<int>(where.x); x < static_cast<int>(where.x + where.width); ++x) {
            const engine::Color want = reference.GetPixel(x, y);
            if (engine::testing::Close(want, unused))
                continue;
            ++own;
            shown += engine::testing::Close(shot.GetPixel(x, y), want, 8 / 255.0f) ? 1 : 0;
        }
    }
    return own > 0 ? static_cast<float>(shown) / static_cast<float>(own) : 0.0f;
}

inline float PlaceholderShare(const engine::Texture& shot, std::string_view name,
                              engine::Rect where, engine::Color tint = {1, 1, 1, 1}) {
    return PaintedShare(shot, where, [&](engine::Painter& painter) {
        engine::PaintPlaceholder(painter, name, where, tint);
    });
}

// The same for a picture a screen described (a stand-in).
inline float PlaceholderShare(const engine::Texture& shot,
                              const engine::PlaceholderPicture& picture, engine::Rect where,
                              engine::Color tint = {1, 1, 1, 1}) {
    return PaintedShare(shot, where, [&](engine::Painter& painter) {
        painter.DrawPlaceholder(picture, where, tint);
    });
}

// The client's window showing an engine's scene, as the program joins them:
// each frame the window pumps its events into the engine's input and draws
// the renderer's frame of the scene. Declare it after the engine it shows.
class SceneWindow {
public:
    explicit SceneWindow(engine::Engine& engine, std::string dropColliderTag = {})
        : renderer(engine) {
        engine::DesktopWindow::Options options;
        options.dropColliderTag = std::move(dropColliderTag);
        window = std::make_unique<engine::DesktopWindow>(options);
        engine::ShowScene(*window, renderer);
        window->Attach(engine);
    }
    ~SceneWindow() { window.reset(); }

    // What the window shows now: the scene drawn afresh and read back.
    engine::Texture Shot() {
        window->Render();
        engine::Texture shot = window->Screenshot();
        window->Present();
        return shot;
    }
    // Where the last frame drew `object`; a failure when it was not drawn.
    engine::Rect RectOf(const engine::GameObject& object) const {
        const std::optional<engine::Rect> rect = renderer.ScreenRectOf(object);
        EXPECT_TRUE(rect.has_value()) << object.Name() << " was not drawn";
        return rect.value_or(engine::Rect{});
    }

    // The left mouse button as a player's hand moves it, in painter pixels
    // (the window's own units: it opens without scaling).
    void Press(engine::Vector2 at) { PushButton(SDL_MOUSEBUTTONDOWN, at); }
    void Release(engine::Vector2 at) { PushButton(SDL_MOUSEBUTTONUP, at); }
    void MoveTo(engine::Vector2 at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window->Handle());
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
        Push(e);
    }
    void Click(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    // Press, a few steps of motion, release: queued for the next frame.
    void DragFromTo(engine::Vector2 from, engine::Vector2 to) {
        Press(from);
        for (int step = 1; step <= 4; ++step) {
            const float t = static_cast<float>(step) / 4;
            MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Release(to);
    }

    engine::Renderer renderer;
    std::unique_ptr<engine::DesktopWindow> window;

private:
    void PushButton(Uint32 type, engine::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window->Handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        Push(e);
    }
    static void Push(SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
};

}  // namespace mavrel::drawtest

#define MAVREL_SKIP_WITHOUT_SHARED_XVFB() \
    MAVREL_SKIP_WITHOUT_XVFB(::mavrel::drawtest::SharedDisplay())

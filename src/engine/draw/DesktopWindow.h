#pragma once

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/draw/SdlPainter.h"
#include "engine/paint/FittedPainter.h"
#include "engine/paint/FrameRecorder.h"
#include "engine/paint/Painter.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace mavrel::engine {

class GameObject;
class SdlEventRouter;

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The desktop window the client plays in: an SDL window with its renderer
// and painter. Attached to an engine, each frame begins by pumping the
// window's events into the engine's input (SdlEventRouter) and ends, after
// the frame's destroys and loads, by drawing the scene and showing it.
//
// The scene is drawn at the design's size (540 x 960 unless told), whatever
// the window's: a window of another size shows the whole design scaled by
// one factor, as large as fits, centred between bars (FittedPainter), so
// nothing is laid out anew and nothing moves over anything else. The
// engine's cameras count the design's pixels, the hit test takes them, and
// the mouse is mapped back through the same scale. A frame that would paint
// what the window shows already is not painted again, so a still screen
// costs only the walk over its scene. Main thread only, like the engine.
class DesktopWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        // The size the scene is laid out at; none: the window's first size.
        Vector2 design;
        std::string title = "Mavrel";
        // Colliders a drag released over nothing of the screens may land on.
        std::string dropColliderTag;
        SdlPainter::Options painter;
    };

    // Whether a display server is named (DISPLAY or WAYLAND_DISPLAY); the
    // window may still fail to open.
    static bool DisplayPresent();

    // Throws DisplayError when SDL cannot open the window, FontError when the
    // font is missing.
    explicit DesktopWindow(const Options& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // What a frame shows, drawn after the window is cleared, and the object
    // a pointer at a design pixel reaches (the renderer's last frame).
    std::function<void(Painter&)> drawScene;
    std::function<GameObject*(Vector2 pixel)> hitTest;
    // How far a scroll view's content reached past it in the last frame.
    std::function<std::optional<Vector2>(const GameObject& view)> scrollRoom;

    // One engine at a time; the window detaches itself when destroyed.
    void Attach(Engine& engine);
    void Detach();

    // The steps of a frame, for an attached window called by the engine.
    void PumpEvents();
    // Draws the scene, always.
    void Render();
    // Draws the scene only when it paints something else than the frame
    // shown last (or the window lost its picture); says whether it drew.
    bool RenderChanged();
    void Present();
    // The name of SDL's renderer in use ("software", "opengl", ...).
    std::string RendererName() const;
    // What Render drew, read back before Present: the window's pixels.
    Texture Screenshot() const { return painter_->Screenshot(); }

    // The painter on the window's pixels, and where the design lies on them.
    SdlPainter& GetPainter() { return *painter_; }
    const ScreenFit& Fit() const { return fitted_->Fit(); }
    SDL_Window* Handle() const { return window_; }
    // The window's size in its own units.
    Vector2 Size() const;

private:
    void FollowSize();

    Options options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<FittedPainter> fitted_;
    std::unique_ptr<FrameRecorder> recorder_;
    // The window's picture is gone (shown, exposed, resized): the next frame
    // is drawn whatever it paints.
    bool redrawDue_ = true;
    Engine* engine_ = nullptr;
    std::unique_ptr<SdlEventRouter> router_;
    Engine::HookId pumpHook_ = 0;
    Engine::HookId drawHook_ = 0;
};

}  // namespace mavrel::engine

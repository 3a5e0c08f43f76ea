#pragma once

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/draw/SdlPainter.h"
#include "engine/paint/FrameRecorder.h"
#include "engine/paint/Painter.h"

#include <functional>
#include <memory>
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
// the frame's destroys and loads, by drawing the scene and showing it. The
// painter's size follows the window, and so do the pixel sizes of the
// engine's cameras. A frame that would paint what the window shows already
// is not painted again, so a still screen costs only the walk over its
// scene. Main thread only, like the engine.
class DesktopWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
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
    // a pointer at a painter pixel reaches (the renderer's last frame).
    std::function<void(Painter&)> drawScene;
    std::function<GameObject*(Vector2 pixel)> hitTest;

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
    // What Render drew, read back before Present.
    Texture Screenshot() const { return painter_->Screenshot(); }

    SdlPainter& GetPainter() { return *painter_; }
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

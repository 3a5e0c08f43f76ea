/*
 * Opens an SDL window, picks a renderer and stacks three layers on it: the painter on the window's
 * pixels, the fitted painter that scales the design onto them, and the recorder that holds a
 * frame's drawing until it is compared with the last one. Attach ties these to an engine through
 * two hooks, one that pumps events into the router and one that draws and presents. FollowSize
 * gives the router and the cameras sizes from the same fit, so pointer mapping agrees with the
 * drawing.
 */
#include "engine/draw/DesktopWindow.h"

#include "device/Log.h"
#include "engine/Camera.h"
#include "engine/draw/SdlEventRouter.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace mavrel::engine {

namespace {

const Color kBackground{0.06f, 0.06f, 0.08f, 1};

// Whether the renderer draws through a GL that rasterises on the CPU
// (Mesa's llvmpipe or softpipe, as under Xvfb): SDL's own software renderer
// then does the same work for a fraction of the cost.
bool OnSoftwareGl(SDL_Renderer* renderer) {
    // Must run while the renderer's GL context is current on this thread, as it is right after
    // creation, because glGetString answers for that context. A query that yields nothing returns
    // false, which keeps the accelerated renderer.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr)
        return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (gl.find(soft) != std::string_view::npos)
            return true;
    }
    return false;
}

bool EnvSet(const char* name) {
    // A variable set to an empty string counts as unset.
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

}  // namespace

bool DesktopWindow::DisplayPresent() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
}

DesktopWindow::DesktopWindow(const Options& options) : options_(options) {
    // The program takes SIGINT and SIGTERM on a thread of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The first click into the window presses what it lands on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(std::string("no display: ") + SDL_GetError());
    videoStarted_ = true;
    try {
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr)
            throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ != nullptr && OnSoftwareGl(renderer_)) {
            // SDL allows one renderer per window, so this one must go before the software renderer
            // is created below.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (renderer_ == nullptr) {
            // The software renderer draws into the window's surface, which SDL
            // would otherwise put on screen through a GL texture: on a GL that
            // rasterises on the CPU that copy costs more than the drawing.
            // The display's own shared-memory surface shows it directly.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr)
            throw DisplayError(std::string("cannot draw in the window: ") + SDL_GetError());
        painter_ = std::make_unique<SdlPainter>(renderer_, options.painter);
        // A design under one unit on either side falls back to the window's first size: the
        // default {0, 0} with a 540 x 960 window gives 540 x 960.
        const Vector2 design =
            options.design.x >= 1 && options.design.y >= 1
                ? options.design
                : Vector2{static_cast<float>(options.width), static_cast<float>(options.height)};
        fitted_ = std::make_unique<FittedPainter>(*painter_, design);
        fitted_->Refit();
        recorder_ = std::make_unique<FrameRecorder>(*fitted_);
    } catch (...) {
        // The destructor does not run when a constructor throws, so what SDL handed out so far is
        // given back here before the error goes on.
        if (renderer_ != nullptr)
            SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    Log::Infof("window {}x{} on {} ({} renderer)", options.width, options.height,
               SDL_GetCurrentVideoDriver(), RendererName());
}

DesktopWindow::~DesktopWindow() {
    Detach();
    // The recorder draws on the fitted painter, that on the painter, and that on the renderer, so
    // they go in the reverse order of construction.
    recorder_.reset();
    fitted_.reset();
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::Attach(Engine& engine) {
    // The hooks capture this window, so those on an earlier engine are removed before new ones
    // replace their ids.
    Detach();
    engine_ = &engine;
    // This callback and the one for scrollRoom read the window's members at each call, so the
    // program may set or replace them after Attach.
    router_ = std::make_unique<SdlEventRouter>(engine, [this](Vector2 pixel) -> GameObject* {
        return hitTest ? hitTest(pixel) : nullptr;
    });
    router_->colliderTag = options_.dropColliderTag;
    router_->scrollRoom = [this](const GameObject& view) -> std::optional<Vector2> {
        return scrollRoom ? scrollRoom(view) : std::nullopt;
    };
    FollowSize();
    pumpHook_ = engine.AddFrameHook([this] { PumpEvents(); });
    drawHook_ = engine.AddAfterFrameHook([this] {
        if (RenderChanged())
            Present();
    });
}

void DesktopWindow::Detach() {
    // A repeated call, such as the destructor's after an explicit Detach, ends here.
    if (engine_ == nullptr)
        return;
    engine_->RemoveFrameHook(pumpHook_);
    engine_->RemoveAfterFrameHook(drawHook_);
    engine_ = nullptr;
    router_.reset();
}

Vector2 DesktopWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void DesktopWindow::FollowSize() {
    const Vector2 pixels{static_cast<float>(painter_->Width()),
                         static_cast<float>(painter_->Height())};
    fitted_->Refit();
    if (router_) {
        // The router gets both sizes because they can differ: on a high-DPI display a window 540
        // units wide may be 1080 pixels wide.
        router_->SetSizes(Size(), pixels);
        router_->SetFit(fitted_->Fit());
    }
    if (engine_ == nullptr)
        return;
    const Vector2 design = fitted_->Fit().design;
    for (Camera* camera : engine_->FindComponents<Camera>(true)) {
        camera->pixelWidth = design.x;
        camera->pixelHeight = design.y;
    }
}

void DesktopWindow::PumpEvents() {
    // Runs every frame, not just on a resize, so a camera added since the last one has the
    // design's size before events are handled.
    FollowSize();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Refitting inside the loop lets the events still queued behind the resize be
                    // mapped by the new size.
                    FollowSize();
                    redrawDue_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    redrawDue_ = true;
                    break;
                default:
                    break;
            }
        }
        if (router_)
            router_->Handle(e);
    }
}

void DesktopWindow::Render() {
    redrawDue_ = true;
    RenderChanged();
}

bool DesktopWindow::RenderChanged() {
    // Text is measured at the size it will be drawn, so the fit comes first.
    fitted_->Refit();
    recorder_->BeginFrame();
    // The scene's drawing clears the frame itself.
    if (drawScene)
        drawScene(*recorder_);
    else
        recorder_->Clear(kBackground);
    // The scene has only been recorded so far, so returning here leaves the shown picture
    // untouched, and false makes the frame hook skip Present.
    if (!redrawDue_ && recorder_->SameAsLastFrame())
        return false;
    redrawDue_ = false;
    painter_->BeginFrame();
    fitted_->Refit();
    recorder_->Replay();
    painter_->BeginFrame();
    return true;
}

std::string DesktopWindow::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr)
        return "unknown";
    return info.name;
}

void DesktopWindow::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace mavrel::engine

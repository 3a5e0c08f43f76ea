// The window on a virtual display: it opens, draws a frame that reads back,
// and the events SDL delivers to it reach the engine as a player's would.
// Until the scene renderer is here, the scene is one self-drawing button
// whose rectangle the test sets.
#include "engine/draw/DesktopWindow.h"

#include "DrawChecks.h"
#include "engine/Camera.h"
#include "engine/paint/CustomPaint.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "testkit/XvfbDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace mavrel::engine {
namespace {

using testing::BackKeyWatcher;

using testing::ColorNear;
using testing::PixelAt;

const Color kButtonColor{0.9f, 0.5f, 0.1f, 1};

// A button that draws itself as a rectangle of the painter's size.
struct PaintedButton : CustomPaint {
    Rect rect;  // in painter pixels
    void Paint(Painter& painter) override { painter.FillRect(rect, kButtonColor); }
};

void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushClick(SDL_Window* window, Vector2 at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        Push(e);
    }
}

class DesktopWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = std::make_unique<testkit::XvfbDisplay>(); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        MAVREL_SKIP_WITHOUT_XVFB(*display_);
        window = std::make_unique<DesktopWindow>(DesktopWindow::Options{});
        auto& object = kit.Make("Play");
        button = &object.AddComponent<Button>();
        painted = &object.AddComponent<PaintedButton>();
        painted->rect = {170, 430, 200, 100};
        field = &kit.Make("Name").AddComponent<InputField>();
        window->drawScene = [this](Painter& p) { painted->Paint(p); };
        window->hitTest = [this](Vector2 pixel) -> GameObject* {
            if (painted->rect.Contains(pixel.x, pixel.y))
                return &button->Object();
            if (fieldRect.Contains(pixel.x, pixel.y))
                return &field->Object();
            return nullptr;
        };
        window->Attach(kit.engine);
    }
    void TearDown() override { window.reset(); }

    static inline std::unique_ptr<testkit::XvfbDisplay> display_;
    EngineTestKit kit;
    std::unique_ptr<DesktopWindow> window;
    Button* button = nullptr;
    PaintedButton* painted = nullptr;
    InputField* field = nullptr;
    Rect fieldRect{20, 20, 300, 60};
};

TEST_F(DesktopWindowTest, OpensAtItsSizeAndShowsTheScene) {
    EXPECT_TRUE(DesktopWindow::DisplayPresent());
    EXPECT_EQ(window->Size(), (Vector2{540, 960}));
    EXPECT_STREQ(SDL_GetWindowTitle(window->Handle()), "Mavrel");
    auto& camera = kit.Make("camera").AddComponent<Camera>();
    kit.Step();
    EXPECT_EQ(camera.pixelWidth, 540);
    EXPECT_EQ(camera.pixelHeight, 960);

    window->Render();
    const Texture shot = window->Screenshot();
    window->Present();
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    const Vector2 inside = painted->rect.Centre();
    EXPECT_TRUE(ColorNear(PixelAt(shot, inside.x, inside.y), kButtonColor));
    EXPECT_FALSE(ColorNear(PixelAt(shot, 10, 10), kButtonColor));
}

TEST_F(DesktopWindowTest, AStillSceneIsNotPaintedAgainUntilSomethingDrawnChanges) {
    int painted_frames = 0;
    window->drawScene = [&](Painter& p) {
        ++painted_frames;
        painted->Paint(p);
    };
    EXPECT_TRUE(window->RenderChanged()) << "the first frame is drawn";
    EXPECT_FALSE(window->RenderChanged());
    EXPECT_FALSE(window->RenderChanged());
    EXPECT_EQ(painted_frames, 3) << "the scene is still walked every frame";
    painted->rect.x += 1;
    EXPECT_TRUE(window->RenderChanged());
    EXPECT_FALSE(window->RenderChanged());

    // What the window shows is the last frame drawn, moved button and all.
    window->Render();
    const Texture shot = window->Screenshot();
    window->Present();
    const Vector2 inside = painted->rect.Centre();
    EXPECT_TRUE(ColorNear(PixelAt(shot, inside.x, inside.y), kButtonColor));

    // A window the display server hands back without its picture is drawn
    // again though nothing changed.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(window->Handle());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    Push(exposed);
    window->PumpEvents();
    EXPECT_TRUE(window->RenderChanged());
}

TEST_F(DesktopWindowTest, OnAGlThatRasterisesInSoftwareTheWindowUsesSdlsSoftwareRenderer) {
    // The test display has no graphics hardware: its GL, where SDL finds
    // one, is Mesa's software rasteriser.
    EXPECT_EQ(window->RendererName(), "software");
}

TEST_F(DesktopWindowTest, AClickOnTheButtonsRectangleClicksIt) {
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    kit.Step();
    PushClick(window->Handle(), {10, 900});  // beside it
    kit.Step();
    EXPECT_EQ(clicks, 0);
    PushClick(window->Handle(), painted->rect.Centre());
    kit.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopWindowTest, EscapeIsTheBackKeyAndTypingReachesTheFocusedField) {
    auto& watcher = kit.Make("watcher").AddComponent<BackKeyWatcher>();
    kit.Step();
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.windowID = SDL_GetWindowID(window->Handle());
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(escape);
    kit.Frames(3);
    EXPECT_EQ(watcher.framesDown, 1);

    PushClick(window->Handle(), fieldRect.Centre());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(window->Handle());
    std::strcpy(text.text.text, "guest");
    Push(text);
    kit.Step();
    EXPECT_EQ(field->Text(), "guest");
}

TEST_F(DesktopWindowTest, AWindowOfAnotherSizeShowsTheDesignScaledAndCentredAndClicksMapBack) {
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto& camera = kit.Make("camera").AddComponent<Camera>();
    kit.Step();
    SDL_SetWindowSize(window->Handle(), 800, 1000);
    // The display server answers the resize in its own time.
    for (int i = 0; i < 100 && window->GetPainter().Width() != 800; ++i) {
        SDL_Delay(10);
        kit.Step();
    }
    kit.Step();
    ASSERT_EQ(window->GetPainter().Width(), 800);
    ASSERT_EQ(window->GetPainter().Height(), 1000);
    // The scene still counts the design's pixels.
    EXPECT_EQ(camera.pixelWidth, 540);
    EXPECT_EQ(camera.pixelHeight, 960);
    // 540 x 960 fits 800 x 1000 by its height: scaled by 1000 / 960, with
    // equal bars left and right.
    const ScreenFit& fit = window->Fit();
    EXPECT_FLOAT_EQ(fit.scale, 1000.0f / 960.0f);
    EXPECT_NEAR(fit.offset.x, (800 - 540 * fit.scale) / 2, 1);
    EXPECT_EQ(fit.offset.y, 0);

    window->Render();
    const Texture shot = window->Screenshot();
    window->Present();
    const Rect drawn = fit.ToTarget(painted->rect);
    EXPECT_TRUE(ColorNear(PixelAt(shot, drawn.x + 2, drawn.y + 2), kButtonColor));
    EXPECT_TRUE(ColorNear(PixelAt(shot, drawn.x + drawn.width - 2, drawn.y + drawn.height - 2),
                          kButtonColor));
    // Where the design's rectangle would lie unscaled, and in the bars, it is not.
    EXPECT_FALSE(ColorNear(PixelAt(shot, painted->rect.x + 2, painted->rect.y + 2), kButtonColor));
    EXPECT_FALSE(ColorNear(PixelAt(shot, 20, drawn.Centre().y), kButtonColor));

    // A click where the button was drawn reaches it; one where it would
    // have stood at the design's own size does not.
    PushClick(window->Handle(), {painted->rect.x + 5, painted->rect.y + 5});
    kit.Step();
    EXPECT_EQ(clicks, 0);
    PushClick(window->Handle(), {drawn.x + drawn.width - 5, drawn.y + drawn.height - 5});
    kit.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopWindowTest, ClosingTheWindowAsksTheEngineToQuit) {
    kit.Step();
    EXPECT_FALSE(kit.engine.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    kit.Step();
    EXPECT_TRUE(kit.engine.QuitRequested());
}

}  // namespace
}  // namespace mavrel::engine

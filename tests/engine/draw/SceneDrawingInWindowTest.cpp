// Scenes of the engine's own widgets drawn in the window, read back as
// pixels: pictures without files drawn as what they stand for, a list cut
// to its view and scrolled by the wheel and a drag, a lifted notice over
// every screen, and the whole design scaled into a window of another size.
#include "SceneWindow.h"
#include "engine/Sprite.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/PlaceholderShapes.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using drawtest::SceneWindow;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::StandIn;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Close;
using engine::testing::ColorNear;
using engine::testing::PixelAt;
using engine::testing::PixelsDifferentFrom;

constexpr Color kMagenta{1, 0, 1, 1};

// How many pixels of `area` are (near) `colour`.
int PixelsOf(const Texture& shot, Rect area, Color colour, float tolerance = 12 / 255.0f) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            count += Close(shot.GetPixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

class SceneDrawingInWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        MAVREL_SKIP_WITHOUT_SHARED_XVFB();
        win = std::make_unique<SceneWindow>(kit.engine);
        // A canvas of the window's own size: a unit is a pixel.
        canvas = &kit.Make("Canvas");
        canvas->GetTransform().rectSize = {540, 960};
    }
    void TearDown() override { win.reset(); }

    GameObject& Sized(std::string name, GameObject& parent, Vector2 size, Vector3 at = {}) {
        GameObject& o = kit.Make(std::move(name), &parent);
        o.GetTransform().rectSize = size;
        o.GetTransform().localPosition = at;
        return o;
    }
    Image& Solid(std::string name, GameObject& parent, Vector2 size, Vector3 at, Color colour) {
        Image& image = Sized(std::move(name), parent, size, at).AddComponent<Image>();
        image.sprite = engine::Sprite::Solid(colour);
        return image;
    }
    Texture Shot() {
        kit.Step();
        return win->Shot();
    }
    void Push(SDL_Event e) {
        e.button.windowID = SDL_GetWindowID(win->window->Handle());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    engine::EngineTestKit kit;
    std::unique_ptr<SceneWindow> win;
    GameObject* canvas = nullptr;
};

TEST_F(SceneDrawingInWindowTest, PicturesWithoutFilesAreDrawnAsWhatTheyStandForOnceEach) {
    struct Shown {
        const char* object;
        StandIn standIn;
        Image* image = nullptr;
    };
    std::vector<Shown> shown{
        {"Player", StandIn::Avatar("Guest_1")},
        {"Rival", StandIn::Avatar("Zed")},
        {"Saved", StandIn::Of(StandIn::Kind::Unit, {}, 2)},
        {"Empty", StandIn::Of(StandIn::Kind::EmptySlot)},
        {"Locked", StandIn::Of(StandIn::Kind::LockedSlot)},
        {"Chest", StandIn::Chest(4)},
        {"Tile", StandIn::DeckTile("Knight", 1)},
        {"Spell", StandIn::Of(StandIn::Kind::Spell, "Bomb", 0)},
        {"Missing", StandIn::Of(StandIn::Kind::Frame)},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float x = -180 + 120 * static_cast<float>(i % 4);
        const float y = 300 - 160 * static_cast<float>(i / 4);
        shown[i].image =
            &Sized(shown[i].object, *canvas, {100, 140}, {x, y, 0}).AddComponent<Image>();
        shown[i].image->standIn = shown[i].standIn;
    }
    const Texture shot = Shot();
    const auto rect = [&](std::size_t i) { return win->RectOf(shown[i].image->Object()); };

    // An avatar is its player's colour with the initial written on it.
    engine::PlaceholderPicture avatar;
    avatar.kind = engine::PlaceholderPicture::Kind::Avatar;
    avatar.caption = "Guest_1";
    const Color player = engine::PlayerColor(avatar);
    avatar.caption = "Zed";
    EXPECT_FALSE(Close(player, engine::PlayerColor(avatar), 0.05f)) << "two players, two colours";
    const Rect face = rect(0);
    EXPECT_TRUE(ColorNear(PixelAt(shot, face.x + 5, face.y + 5), player, 8 / 255.0f));
    EXPECT_GT(PixelsOf(shot, face, {1, 1, 1, 1}, 40 / 255.0f), 40) << "the initial, in white";

    // Each kind is drawn as itself: the empty slot shows what is behind it
    // darkened, the saved unit and the locked slot show something in it.
    const Color behind = PixelAt(shot, 5, 5);
    // Pixels inside the picture's rim unlike its inner corner.
    const auto differing = [&](std::size_t i) {
        const Rect r = rect(i);
        const Rect inner{r.x + 8, r.y + 8, r.width - 16, r.height - 16};
        return PixelsDifferentFrom(shot, inner, PixelAt(shot, inner.x, inner.y));
    };
    EXPECT_GT(differing(2), 500) << "a saved unit is a figure in its slot";
    EXPECT_LT(differing(3), 400) << "an empty slot holds nothing";
    EXPECT_GT(differing(4), differing(3) + 200) << "a locked slot shows its padlock";
    EXPECT_FALSE(Close(PixelAt(shot, rect(3).Centre().x, rect(3).Centre().y), behind));
    EXPECT_GT(PixelsOf(shot, rect(5), engine::ChestColor(engine::PlaceholderPicture::Chest::Gold)),
              300)
        << "a gold chest";
    EXPECT_GT(PixelsOf(shot,
                       {rect(6).x, rect(6).y + rect(6).height * 0.74f, rect(6).width,
                        rect(6).height * 0.26f},
                       {1, 1, 1, 1}, 40 / 255.0f),
              20)
        << "a deck tile's name under its picture";
    // Nothing anywhere is the "missing" magenta.
    EXPECT_EQ(PixelsOf(shot, {0, 0, 540, 960}, kMagenta, 60 / 255.0f), 0);

    // Each picture was painted once: a still scene copies them.
    auto& painter = win->window->GetPainter();
    const std::size_t painted = painter.PicturesPainted();
    EXPECT_GE(painted, shown.size());
    for (int i = 0; i < 3; ++i)
        win->Shot();
    EXPECT_EQ(painter.PicturesPainted(), painted);
}

// A list of ten coloured rows, 300 x 100 each, in a view of 300 x 200 that
// says nothing of its content's size: what the layout made of it counts.
class ScrollViewInWindowTest : public SceneDrawingInWindowTest {
protected:
    void SetUp() override {
        SceneDrawingInWindowTest::SetUp();
        if (IsSkipped())
            return;
        GameObject& viewObject = Sized("List", *canvas, {300, 200});
        view = &viewObject.AddComponent<engine::ScrollView>();
        view->horizontal = false;
        GameObject& content = Sized("Rows", viewObject, {300, 1000});
        for (int i = 0; i < 10; ++i) {
            Image& row = Solid("Row" + std::to_string(i), content, {300, 100},
                               {0, 450.0f - 100.0f * static_cast<float>(i), 0}, RowColour(i));
            row.Object().AddComponent<engine::Button>().onClick.Add([this] { ++clicks; });
        }
        view->SetVerticalPosition(1);  // the first row at the top
    }
    static Color RowColour(int i) {
        return {0.1f + 0.08f * static_cast<float>(i), i % 2 == 0 ? 0.8f : 0.3f, 0.5f, 1};
    }
    // Which row shows at `y` in the view's middle column, or -1.
    int RowAt(const Texture& shot, float y) {
        const Color c = PixelAt(shot, 270, y);
        for (int i = 0; i < 10; ++i) {
            if (Close(c, RowColour(i), 4 / 255.0f))
                return i;
        }
        return -1;
    }

    engine::ScrollView* view = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewInWindowTest, TheListIsCutToItsViewAndScrollsByWheelAndDrag) {
    Texture shot = Shot();
    const Rect viewRect = win->RectOf(view->Object());
    ASSERT_EQ(viewRect, (Rect{120, 380, 300, 200}));
    EXPECT_EQ(RowAt(shot, 385), 0);
    EXPECT_EQ(RowAt(shot, 575), 1);
    // The rows below the view are not drawn past it.
    EXPECT_EQ(RowAt(shot, 585), -1);
    EXPECT_EQ(RowAt(shot, 700), -1);

    // A notch towards the player moves the list up by 120 pixels.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(win->window->Handle());
    wheel.wheel.mouseX = 270;
    wheel.wheel.mouseY = 480;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    shot = Shot();
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - 120.0f / 800, 1e-4f);
    EXPECT_EQ(RowAt(shot, 385), 1);  // content from 120 on shows at the top
    EXPECT_EQ(RowAt(shot, 375), -1) << "nor above the view";

    // A drag that begins on a row's button moves the list with the hand and
    // clicks nothing.
    win->DragFromTo({270, 560}, {270, 260});
    shot = Shot();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - 420.0f / 800, 1e-3f);
    EXPECT_EQ(RowAt(shot, 385), 4);
    // A tap on a row still clicks it.
    win->Click({270, 480});
    kit.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneDrawingInWindowTest, ALiftedNoticeLiesOverEveryScreenAndTakesTheTap) {
    // The notice is made first and its root sorts below the screen made
    // after it; the notice's own canvas lifts it over everything.
    GameObject& noticeRoot = kit.Make("Notices");
    noticeRoot.GetTransform().rectSize = {540, 960};
    Image& toast = Solid("Toast", noticeRoot, {400, 100}, {0, 0, 0}, {0.2f, 0.7f, 0.3f, 1});
    auto& lift = toast.Object().AddComponent<engine::Canvas>();
    lift.overrideSorting = true;
    lift.sortingOrder = 100;
    int toastTaps = 0;
    toast.Object().AddComponent<engine::Button>().onClick.Add([&] { ++toastTaps; });

    GameObject& screen = kit.Make("Screen");
    screen.GetTransform().rectSize = {540, 960};
    screen.AddComponent<engine::Canvas>().sortingOrder = 50;
    Image& button = Solid("Play", screen, {300, 200}, {}, {0.9f, 0.5f, 0.1f, 1});
    int buttonTaps = 0;
    button.Object().AddComponent<engine::Button>().onClick.Add([&] { ++buttonTaps; });

    const Texture shot = Shot();
    EXPECT_TRUE(ColorNear(PixelAt(shot, 270, 480), {0.2f, 0.7f, 0.3f, 1}));
    EXPECT_TRUE(ColorNear(PixelAt(shot, 270, 400), {0.9f, 0.5f, 0.1f, 1}));
    win->Click({270, 480});
    kit.Step();
    EXPECT_EQ(toastTaps, 1);
    EXPECT_EQ(buttonTaps, 0);
    win->Click({270, 400});
    kit.Step();
    EXPECT_EQ(buttonTaps, 1);
}

}  // namespace
}  // namespace mavrel

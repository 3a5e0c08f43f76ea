/*
 * Feeds hand-built SDL events straight into the router, with no window or event queue between, and
 * checks the engine's side: pointer callbacks, field text, scroll positions, key state and the
 * quit request. The router asks a callback which object lies under a point; here that callback
 * splits the screen at fixed coordinates in place of a drawn scene. Pointer, text and scroll
 * results are checked right after the events are handled, while key watchers need frames to pass.
 * SDL counts y down from the top, but the logged pointer positions count it up from the bottom.
 */
#include "engine/draw/SdlEventRouter.h"

#include "DrawChecks.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

using testing::BackKeyWatcher;

using Log = std::vector<std::string>;

// Turns callbacks into words, so that one comparison checks which calls came, how often and in
// what order. The down entry carries its position, which makes the flip of y and the window
// scaling visible.
struct Recorder : Component, PointerHandler {
    Log log;
    void OnPointerDown(const PointerEvent& e) override {
        log.push_back("down " + std::to_string(int(e.screenPosition.x)) + "," +
                      std::to_string(int(e.screenPosition.y)));
    }
    void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
    void OnClick(const PointerEvent&) override { log.push_back("click"); }
    void OnDrag(const PointerEvent&) override { log.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { log.push_back("end"); }
    // Names the object being dragged, not the one dropped on. It reads e.pressed, so the drop has
    // to arrive while the press is still remembered.
    void OnDrop(const PointerEvent& e) override { log.push_back("drop " + e.pressed->Name()); }
};

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The left button is marked as held in every motion, even in the right-button case below, so that
// case also shows that this state alone starts no drag.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copying one byte less than the buffer holds leaves the last zero of the cleared event in
    // place, so the text stays terminated; longer text is cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

// Fills in the precise amounts and leaves the whole-notch fields x and y at zero, so a test
// scrolls only if the router reads the precise ones.
SDL_Event WheelAt(int x, int y, float notchesY, float notchesX = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.preciseX = notchesX;
    e.wheel.preciseY = notchesY;
    return e;
}

// A screen 200 x 100 painter pixels: a card on the left half, a text field on
// the top right quarter, a scroll view's item below it; the rest is the
// battle field, seen by a camera.
class SdlEventRouterTest : public ::testing::Test {
protected:
    // Must stay the first member: the references below bind to objects it makes, and members are
    // initialised in the order of declaration.
    EngineTestKit kit;
    Recorder& card = kit.Make("card").AddComponent<Recorder>();
    InputField& field = kit.Make("field").AddComponent<InputField>();
    GameObject& list = kit.Make("list");
    ScrollView& scroll = list.AddComponent<ScrollView>();
    GameObject& item = kit.Make("item", &list);
    // Stands for hit testing, in painter pixels from the top left: (10, 20) is the card, (120, 20)
    // the field, (120, 70) the item, and (175, 75) nothing. It writes to hits, which is
    // constructed after the router, so it may run only once the fixture is complete.
    SdlEventRouter router{kit.engine, [this](Vector2 p) -> GameObject* {
                              hits.push_back(p);
                              if (p.x < 100)
                                  return &card.Object();
                              if (p.y < 50)
                                  return p.x < 150 ? &field.Object() : nullptr;
                              return p.x < 150 ? &item : nullptr;
                          }};
    std::vector<Vector2> hits;

    // Window and painter sizes are equal here, so event coordinates pass unscaled and only y is
    // flipped: 20 from the top becomes 100 - 20 = 80.
    void SetUp() override { router.SetSizes({200, 100}, {200, 100}); }
    void Send(std::initializer_list<SDL_Event> events) {
        for (const auto& e : events)
            router.Handle(e);
    }
};

TEST_F(SdlEventRouterTest, PressesDragsAndReleasesReachTheEngine) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        Log want;
    };
    // The jitter case moves by (4, 3), a distance of 5 pixels, and still clicks; the drag case
    // moves by 50. Once a drag has begun, coming back to the card does not restore the click, and
    // the end comes before the up. A lost release gives the old press its up without a click
    // before the new down.
    const Case cases[] = {
        {"a click, positions counted from the bottom",
         {Button(SDL_MOUSEBUTTONDOWN, 10, 20), Button(SDL_MOUSEBUTTONUP, 12, 20)},
         {"down 10,80", "up", "click"}},
        {"a hand's jitter is no drag",
         {Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(14, 23), Button(SDL_MOUSEBUTTONUP, 14, 23)},
         {"down 10,80", "up", "click"}},
        {"a drag back onto the card is no click",
         {Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(60, 20), Motion(20, 20),
          Button(SDL_MOUSEBUTTONUP, 20, 20)},
         {"down 10,80", "drag", "drag", "end", "up"}},
        {"other buttons do nothing",
         {Button(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
          Button(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_RIGHT), Motion(50, 50)},
         {}},
        {"a press whose release was lost ends at the next press",
         {Button(SDL_MOUSEBUTTONDOWN, 10, 20), Button(SDL_MOUSEBUTTONDOWN, 30, 20),
          Button(SDL_MOUSEBUTTONUP, 30, 20)},
         {"down 10,80", "up", "down 30,80", "up", "click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card.log.clear();
        for (const auto& e : c.events)
            router.Handle(e);
        EXPECT_EQ(card.log, c.want);
        // Checked after each case, since a press left over would leak into the next one.
        EXPECT_EQ(kit.GetInput().Pressed(), nullptr);
    }
}

TEST_F(SdlEventRouterTest, ADragReleasedOverTheFieldLandsOnTheTaggedColliderThere) {
    GameObject& eye = kit.Make("camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().localPosition = {0, 0, -10};
    auto& camera = eye.AddComponent<Camera>();
    camera.pixelWidth = 200;
    // The camera stands at z = -10, so a depth of 10 puts the point on the plane z = 0.
    camera.pixelHeight = 100;
    // The pixel (175, 75) from the top-left is (175, 25) from the bottom-left.
    const Vector3 at = camera.ScreenToWorldPoint({175, 25, 10});
    auto box = [&](const char* name, const char* tag) -> Recorder& {
        GameObject& o = kit.Make(name);
        o.SetTag(tag);
        o.GetTransform().localPosition = at;
        o.AddComponent<BoxCollider>();
        return o.AddComponent<Recorder>();
    };
    Recorder& decor = box("decor", "decor");
    Recorder& building = box("building", "building");
    decor.GetTransform().localPosition.z -= 2;  // nearer the camera
    // With the decor standing in front, taking the nearest collider would give the wrong object;
    // the tag has to make the choice.
    router.colliderTag = "building";

    // The release point is one where the callback finds no object, so the drop falls through to
    // the colliders.
    Send(
        {Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(120, 70), Button(SDL_MOUSEBUTTONUP, 175, 75)});
    EXPECT_EQ(card.log, (Log{"down 10,80", "drag", "end", "up"}));
    EXPECT_EQ(building.log, (Log{"drop card"}));
    EXPECT_TRUE(decor.log.empty());
    // A click on the field with no drag lands on nothing.
    Send({Button(SDL_MOUSEBUTTONDOWN, 175, 75), Button(SDL_MOUSEBUTTONUP, 175, 75)});
    EXPECT_EQ(building.log.size(), 1u);
}

TEST_F(SdlEventRouterTest, HighDensityWindowsAreCountedInPainterPixels) {
    // Two painter pixels to each window unit: (20, 10) becomes (40, 20) for the callback, still
    // from the top, and (40, 80) in the pointer event, after the flip in painter height.
    router.SetSizes({100, 50}, {200, 100});
    Send({Button(SDL_MOUSEBUTTONDOWN, 20, 10), Button(SDL_MOUSEBUTTONUP, 20, 10)});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), (Vector2{40, 20}));
    EXPECT_EQ(card.log.front(), "down 40,80");
}

TEST_F(SdlEventRouterTest, KeysAndTextGoToTheFocusedFieldAndEscapeIsTheBackKey) {
    std::vector<std::string> submitted;
    field.onSubmit.Add([&](const std::string& t) { submitted.push_back(t); });
    Send({Text("lost"), Key(SDLK_RETURN)});  // nothing focused yet
    Send({Button(SDL_MOUSEBUTTONDOWN, 120, 20), Button(SDL_MOUSEBUTTONUP, 120, 20)});
    // The backspace takes the "!" and leaves the two-byte letter before it whole. The single
    // submission also shows that the earlier Return, sent without focus, submitted nothing.
    Send({Text("Zo"), Text("ë!"), Key(SDLK_BACKSPACE), Key(SDLK_RETURN)});
    EXPECT_EQ(field.Text(), "Zoë");
    EXPECT_EQ(submitted, (std::vector<std::string>{"Zoë"}));
    // A press on nothing takes the focus away.
    Send({Button(SDL_MOUSEBUTTONDOWN, 190, 20), Button(SDL_MOUSEBUTTONUP, 190, 20), Text("x")});
    EXPECT_EQ(field.Text(), "Zoë");

    auto& watcher = kit.Make("watcher").AddComponent<BackKeyWatcher>();
    kit.Step();
    Send({Key(SDLK_ESCAPE)});
    kit.Frames(2);  // down in the next frame, and in that frame only
    EXPECT_EQ(watcher.framesDown, 1);
}

// Counts the frames in which the Q key is down.
struct QKeyWatcher : Component {
    int framesDown = 0;
    void OnFrame() override { framesDown += GetEngine().GetInput().KeyDown('q') ? 1 : 0; }
};

TEST_F(SdlEventRouterTest, ALetterIsAKeyOfItsOwnOnlyWhileNoFieldTakesTheTyping) {
    auto& watcher = kit.Make("watcher").AddComponent<QKeyWatcher>();
    kit.Step();
    Send({Key(SDLK_q)});
    kit.Frames(2);  // down in the next frame, and in that frame only
    EXPECT_EQ(watcher.framesDown, 1);
    EXPECT_FALSE(kit.engine.GetInput().KeyDown('W'));

    // Typing a name with a q in it is no key press.
    Send({Button(SDL_MOUSEBUTTONDOWN, 120, 20), Button(SDL_MOUSEBUTTONUP, 120, 20)});
    // A typed letter reaches a program as both a key press and a text event. With the field
    // focused only the text may count, so the watcher stays at the 1 it had before.
    Send({Key(SDLK_q), Text("q")});
    kit.Frames(2);
    EXPECT_EQ(watcher.framesDown, 1);
    EXPECT_EQ(field.Text(), "q");
}

TEST_F(SdlEventRouterTest, TheWheelScrollsTheViewUnderThePointer) {
    scroll.viewportSize = {100, 100};
    scroll.SetContentSize({100, 1300});  // 1200 of room: a notch is a tenth
    scroll.SetVerticalPosition(0.5f);
    // The pointer is over the item, which has no scroll view of its own; the one that moves
    // belongs to its parent, the list.
    Send({WheelAt(120, 70, 1)});
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.6f);
    Send({WheelAt(120, 70, -3)});
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.3f);
    Send({WheelAt(10, 20, 1), WheelAt(190, 70, 1)});  // over the card, over nothing
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.3f);

    // A view that only scrolls sideways takes the wheel as sideways.
    scroll.vertical = false;
    scroll.SetContentSize({1300, 100});
    scroll.SetHorizontalPosition(0.5f);
    // The sign turns round here: a notch of -1 lowers the vertical position but raises the
    // horizontal one, from 0.5 to 0.6.
    Send({WheelAt(120, 70, -1)});
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().x, 0.6f);
}

// A list that scrolls up and down inside a pager that turns on sideways
// swipes: a drag follows the list along its axis and turns the page across it.
TEST_F(SdlEventRouterTest, ADragAcrossAListThatScrollsOnlyTheOtherWayGoesToThePagerHoldingIt) {
    auto& pager = kit.Make("pager").AddComponent<Recorder>();
    GameObject& inner = kit.Make("inner", &pager.Object());
    auto& column = inner.AddComponent<ScrollView>();
    column.horizontal = false;
    column.viewportSize = {100, 100};
    column.SetContentSize({100, 1100});  // 1000 of room
    column.SetVerticalPosition(0.5f);
    GameObject& row = kit.Make("row", &inner);
    // Any point hits the row, so the direction of the drag alone decides between the column and
    // the pager.
    SdlEventRouter nested{kit.engine, [&](Vector2) { return &row; }};
    nested.SetSizes({200, 100}, {200, 100});

    for (const auto& e : {Button(SDL_MOUSEBUTTONDOWN, 50, 50), Motion(52, 70), Motion(52, 90),
                          Button(SDL_MOUSEBUTTONUP, 52, 90)})
        nested.Handle(e);
    // The whole way from the press counts, including the part before the drag was recognised: 90 -
    // 50 = 40 of 1000, so 0.5 becomes 0.54.
    EXPECT_FLOAT_EQ(column.NormalizedPosition().y, 0.54f) << "down shows what is above";
    EXPECT_TRUE(pager.log.empty());

    for (const auto& e : {Button(SDL_MOUSEBUTTONDOWN, 150, 50), Motion(120, 54), Motion(60, 56),
                          Button(SDL_MOUSEBUTTONUP, 60, 56)})
        nested.Handle(e);
    EXPECT_FLOAT_EQ(column.NormalizedPosition().y, 0.54f);
    // The earlier drag left this log empty, so the pager hears of a press only once the motion
    // runs sideways. Its down then still carries the place of the press, not that of the first
    // motion.
    EXPECT_EQ(pager.log, (Log{"down 150,50", "drag", "drag", "end", "up"}))
        << "pressed where the swipe began";
    EXPECT_EQ(kit.GetInput().Pressed(), nullptr);
}

TEST_F(SdlEventRouterTest, ClosingTheWindowQuits) {
    // This is the window's own close event rather than SDL_QUIT, so the router has to act on it by
    // itself.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    router.Handle(close);
    EXPECT_TRUE(kit.engine.QuitRequested());
}

}  // namespace
}  // namespace mavrel::engine

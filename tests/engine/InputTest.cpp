/*
 * Checks how pointer input reaches components and how a point on the screen becomes a hit in the
 * world. InputTest presses, drags and releases on two objects whose Card components write each
 * pointer call to a log, and compares the logs. RaycastTest sets up an orthographic camera over a
 * 1000 x 500 pixel view, checks the mappings between screen and world, and then checks which box a
 * ray through a pixel meets. One of its cases joins both halves by dropping a card on the collider
 * under the release point.
 */
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

// Coordinates are cut to whole numbers so that log entries compare as plain strings. The drop
// entry names e.pressed, the object the drag began on, not the one that receives the drop.
struct Card : Component, PointerHandler {
    std::vector<std::string> log;
    void OnPointerDown(const PointerEvent& e) override {
        log.push_back("down " + std::to_string(int(e.screenPosition.x)));
    }
    void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
    void OnClick(const PointerEvent&) override { log.push_back("click"); }
    void OnDrag(const PointerEvent& e) override {
        log.push_back("drag " + std::to_string(int(e.delta.x)));
    }
    void OnEndDrag(const PointerEvent&) override { log.push_back("end"); }
    void OnDrop(const PointerEvent& e) override { log.push_back("drop " + e.pressed->Name()); }
};

using Log = std::vector<std::string>;

class InputTest : public ::testing::Test {
protected:
    // Must stay the first member: the two references below are initialised through it, and members
    // are built in the order they are declared.
    EngineTestKit kit;
    Card& card = kit.Make("card").AddComponent<Card>();
    Card& lane = kit.Make("lane").AddComponent<Card>();
};

TEST_F(InputTest, DragAndReleaseOverAnotherObjectDropsOnIt) {
    kit.GetInput().Press(card.Object(), {10, 10});
    // Deltas run from the previous position: 25 - 10 gives 15, then 45 - 25 gives 20.
    kit.GetInput().Drag({25, 10});
    kit.GetInput().Drag({45, 12});
    kit.GetInput().EndDrag({45, 12});
    // The drop goes to the object under the release point, while "up" still goes to the card that
    // was pressed.
    kit.GetInput().Release(&lane.Object(), {45, 12});
    EXPECT_EQ(card.log, (Log{"down 10", "drag 15", "drag 20", "end", "up"}));
    EXPECT_EQ(lane.log, (Log{"drop card"}));
    EXPECT_EQ(kit.GetInput().Pressed(), nullptr);
}

TEST_F(InputTest, ReleaseOverTheSameObjectClicksAndOverNothingDoesNot) {
    kit.GetInput().Click(card.Object());
    kit.GetInput().Press(card.Object());
    // A null target means the pointer is over nothing: the pressed card hears "up" but no "click".
    kit.GetInput().Release(nullptr);
    EXPECT_EQ(card.log, (Log{"down 0", "up", "click", "down 0", "up"}));
}

TEST_F(InputTest, InactiveDisabledOrBlockedTargetsHearNothing) {
    // Three ways to be out of reach, each undone before the next is tried, so that every click
    // tests one cause alone.
    card.Object().SetActive(false);
    kit.GetInput().Click(card.Object());
    card.Object().SetActive(true);
    card.SetEnabled(false);
    kit.GetInput().Click(card.Object());
    card.SetEnabled(true);
    auto& panel = kit.Make("panel");
    card.Object().SetParent(&panel);
    panel.AddComponent<CanvasGroup>().blocksRaycasts = false;
    kit.GetInput().Click(card.Object());
    EXPECT_TRUE(card.log.empty());
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    struct BackWatcher : Component {
        int seen = 0;
        void OnFrame() override { seen += GetEngine().GetInput().BackKeyDown() ? 1 : 0; }
    };
    auto& w = kit.Make("w").AddComponent<BackWatcher>();
    // Pressed between frames, so the first of the three frames sees it. The key must be cleared
    // before the second frame's OnFrame, or seen would pass 1.
    kit.GetInput().PressBackKey();
    kit.Frames(3);
    EXPECT_EQ(w.seen, 1);
    EXPECT_FALSE(kit.GetInput().BackKeyDown());
}

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& camObj = kit.Make("Main Camera");
        camObj.SetTag("MainCamera");
        camObj.GetTransform().localPosition = {0, 0, -10};
        camera = &camObj.AddComponent<Camera>();
        // Half the visible height: 5 gives 10 units over 500 pixels, so one unit is 50 pixels.
        camera->orthographicSize = 5;
        camera->pixelWidth = 1000;
        camera->pixelHeight = 500;  // 20 x 10 world units
    }
    BoxCollider& Box(const char* name, const char* tag, Vector3 at, Vector3 size) {
        auto& o = kit.Make(name);
        o.SetTag(tag);
        o.GetTransform().localPosition = at;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    EngineTestKit kit;
    Camera* camera = nullptr;
};

TEST_F(RaycastTest, ScreenToWorldMapsCornersAndCentre) {
    EXPECT_EQ(Camera::Main(kit.engine), camera);
    // The third component is the distance in front of the camera, which stands at z -10: depth 0
    // stays at -10 and depth 10 lands on z 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({500, 250, 0}), (Vector3{0, 0, -10}));
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 10}), (Vector3{-10, -5, 0}));
    EXPECT_EQ(camera->WorldToScreenPoint({10, 5, 0}), (Vector3{1000, 500, 10}));
}

// A camera turned about its view axis turns what it shows; both mappings
// agree, so a point drawn at a pixel is the point a tap there reaches.
TEST_F(RaycastTest, ATurnedCameraTurnsTheScreenBothWays) {
    struct Case {
        float degrees;
        Vector3 corner;  // where the world's (10, 5) lands on the screen
    };
    // Unturned, (10, 5) lands at 500 + 10 * 50 = 1000 across and 250 + 5 * 50 = 500 up. Half a
    // turn negates both offsets from the centre, which gives (0, 0); the depth of 10 stays.
    for (const Case c : {Case{0, {1000, 500, 10}}, Case{180, {0, 0, 10}}}) {
        SCOPED_TRACE(c.degrees);
        camera->GetTransform().localEulerAngles.z = c.degrees;
        EXPECT_EQ(camera->WorldToScreenPoint({10, 5, 0}), c.corner);
        EXPECT_EQ(camera->ScreenToWorldPoint(c.corner), (Vector3{10, 5, 0}));
        const Vector3 somewhere{3.5f, -2, 0};
        const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(somewhere));
        EXPECT_NEAR(back.x, somewhere.x, 1e-4);
        EXPECT_NEAR(back.y, somewhere.y, 1e-4);
    }
}

TEST_F(RaycastTest, NearestTaggedBoxIsHit) {
    // The ray runs from z -10 towards larger z, so the three centred boxes are met in the order
    // nearest, near, far. "far" is the widest and reaches x 2, which leaves a strip beside "near"
    // where it can be hit.
    Box("far", "building", {0, 0, 5}, {4, 4, 1});
    Box("near", "building", {0, 0, 0}, {2, 2, 1});
    Box("nearest", "lane", {0, 0, -5}, {2, 2, 1});
    Box("aside", "building", {6, 0, 0}, {2, 2, 1});

    struct Case {
        Vector2 screen;
        const char* tag;
        const char* hit;  // nullptr: no hit
    };
    // "nearest" stands in front of "near" on the same ray, so a building hit on "near" shows that
    // boxes with another tag are passed over. Pixel (100, 50) is the point (-8, -4), clear of all
    // four boxes.
    const Case cases[] = {
        {{500, 250}, "building", "near"},  {{500, 250}, "", "nearest"},
        {{575, 250}, "building", "far"},    // x = 1.5: beside "near"
        {{800, 250}, "building", "aside"},  // x = 6
        {{100, 50}, "building", nullptr},  {{500, 250}, "nothing", nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(*camera, c.screen, c.tag);
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value()) << c.screen.x << " " << c.tag;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.hit;
        EXPECT_EQ(hit->object->Name(), c.hit);
    }
    auto hit = Physics::Raycast(*camera, {500, 250}, "building");
    // "near" is 1 deep around z 0, so its front face is at z -0.5, which is 9.5 from the camera.
    EXPECT_FLOAT_EQ(hit->distance, 9.5f);
    EXPECT_EQ(hit->point, (Vector3{0, 0, -0.5f}));
}

TEST_F(RaycastTest, DragReleasedOverALaneColliderDropsOnIt) {
    // Card sits on the same object as the collider, so the object the ray finds is also the one
    // that hears the drop. The cast goes by the tag "lane", not by the name.
    auto& lane = Box("lane2", "lane", {6, 0, 0}, {2, 2, 1}).Object().AddComponent<Card>();
    auto& card = kit.Make("card").AddComponent<Card>();
    kit.GetInput().Press(card.Object(), {500, 50});
    kit.GetInput().Drag({800, 250});
    kit.GetInput().ReleaseOverCollider(*camera, {800, 250}, "lane");
    EXPECT_EQ(lane.log, (Log{"drop card"}));
    kit.GetInput().Press(card.Object(), {500, 50});
    // Pixel 100 is x = -8, where no box stands: the lane's log stays at one entry and the card
    // still hears "up".
    kit.GetInput().ReleaseOverCollider(*camera, {100, 250}, "lane");  // over nothing
    EXPECT_EQ(lane.log.size(), 1u);
    EXPECT_EQ(card.log.back(), "up");
}

TEST_F(RaycastTest, InactiveAndDisabledBoxesAreMissed) {
    // Both boxes lie on the ray through the centre pixel, one with its object switched off and the
    // other with just its collider disabled.
    Box("near", "building", {0, 0, 0}, {2, 2, 1}).Object().SetActive(false);
    Box("far", "building", {0, 0, 5}, {2, 2, 1}).SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(*camera, {500, 250}).has_value());
}

}  // namespace
}  // namespace mavrel::engine

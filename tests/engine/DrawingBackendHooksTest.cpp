// What the engine offers a drawing backend: a hook after each frame, the
// object typed text goes to, typing into a field, and a texture's stamp.
#include "engine/Texture.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

// Drives the engine services a renderer leans on, each case with its own EngineTestKit. The first
// case logs strings from a frame hook, a component's OnFrame and an after-frame hook into one
// vector, so the vector's order is the order of the stages in a frame. The second works Input and
// an InputField directly and compares the focus and the change events. The third compares a
// texture's stamp before and after each pixel change. Counter writes through its log pointer
// without a null test, so log must be set before the first Step.
struct Counter : Component {
    std::vector<std::string>* log = nullptr;
    void OnFrame() override { log->push_back("frame"); }
};

TEST(DrawingBackendHooksTest, AfterFrameHooksRunOnceTheFrameIsDone) {
    EngineTestKit kit;
    std::vector<std::string> log;
    kit.Make("counter").AddComponent<Counter>().log = &log;
    Ref<GameObject> doomed = &kit.Make("doomed");
    kit.engine.AddFrameHook([&] {
        log.push_back("start");
        // The Ref reads as null once the object is gone, so the first frame asks for the destroy
        // and the second skips it.
        if (GameObject* o = doomed.Get())
            kit.engine.Destroy(*o);
    });
    const auto id = kit.engine.AddAfterFrameHook([&] {
        // The frame's destroys are done and it is no longer in a frame.
        log.push_back(kit.engine.Find("doomed") ? "after, doomed still there" : "after");
        EXPECT_FALSE(kit.engine.InFrame());
    });
    // Stays registered for both steps. Its exception has to be held inside the engine, or Step
    // would throw and end the test.
    kit.engine.AddAfterFrameHook([] { throw std::runtime_error("a faulty hook"); });
    kit.Step();
    kit.engine.RemoveAfterFrameHook(id);
    kit.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame", "after", "start", "frame"}));
}

TEST(DrawingBackendHooksTest, FocusFollowsThePressAndTypingEditsTheField) {
    EngineTestKit kit;
    auto& field = kit.Make("name").AddComponent<InputField>();
    GameObject& other = kit.Make("other");
    Input& input = kit.GetInput();
    EXPECT_EQ(input.Focused(), nullptr);
    input.Press(field.Object());
    input.Release(&field.Object());
    EXPECT_EQ(input.Focused(), &field.Object());
    input.Press(other);
    EXPECT_EQ(input.Focused(), &other);
    // Focus is still on this object, so the press that follows must clear it rather than leave the
    // old focus standing.
    other.SetActive(false);
    input.Press(other);  // reaches nothing
    EXPECT_EQ(input.Focused(), nullptr);

    std::vector<std::string> changes;
    field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field.Type("Zoë");
    field.DeleteBackward();  // the two bytes of "ë" go together
    // Typing nothing must raise no event: the expected list goes from "Zo" straight to "Z".
    field.Type("");
    field.DeleteBackward();
    field.DeleteBackward();
    field.DeleteBackward();  // nothing left
    field.interactable = false;
    field.Type("x");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zo", "Z", ""}));
}

TEST(DrawingBackendHooksTest, ATexturesStampChangesWithItsPixelsAndIsSharedOnlyByCopies) {
    Texture a(2, 2);
    const auto first = a.ContentStamp();
    EXPECT_EQ(a.ContentStamp(), first);
    Texture copy = a;
    EXPECT_EQ(copy.ContentStamp(), first);
    Texture b(2, 2);
    EXPECT_NE(b.ContentStamp(), first);

    a.SetPixel(0, 0, {1, 0, 0, 1});
    const auto second = a.ContentStamp();
    EXPECT_NE(second, first);
    EXPECT_EQ(copy.ContentStamp(), first);
    a.Fill({0, 1, 0, 1});
    EXPECT_NE(a.ContentStamp(), second);
    const auto third = a.ContentStamp();
    EXPECT_TRUE(a.SetPixels(1, 1, {1, 2, 3, 4}));
    EXPECT_NE(a.ContentStamp(), third);
    EXPECT_EQ(a.GetPixel(0, 0), (Color{1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 4 / 255.0f}));
    const auto fourth = a.ContentStamp();
    // Four bytes make one RGBA pixel, while 2 x 2 needs sixteen. The refused call must leave both
    // the stamp and the 1 x 1 size as they were.
    EXPECT_FALSE(a.SetPixels(2, 2, {1, 2, 3, 4}));  // sizes disagree
    EXPECT_EQ(a.ContentStamp(), fourth);
    EXPECT_EQ(a.Width(), 1);
}

}  // namespace
}  // namespace mavrel::engine

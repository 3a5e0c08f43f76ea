/*
 * Exercises the UI widgets without a window: tests set fields or call setters, send clicks through
 * the kit's input, and read back state, colours and positions. Change handlers append to a list or
 * count, which lets a test check the order of events and that an unchanged value raises none. The
 * toggle tests share a fixture that builds one group with three toggles before each test.
 */
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    EngineTestKit kit;
};

class ToggleGroupTest : public WidgetTest {
protected:
    // Builds three toggles under one group and joins them to it by SetGroup. Their handlers write
    // to one log, "0+" for toggle 0 going on and "0-" for it going off, so the order across
    // toggles can be compared.
    void SetUp() override {
        group = &kit.Make("group").AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle& t = kit.Make("t" + std::to_string(i), &group->Object()).AddComponent<Toggle>();
            t.SetGroup(group);
            // The index is captured by value because the handler runs long after the loop variable
            // is gone.
            t.onValueChanged.Add(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
    }
    ToggleGroup* group = nullptr;
    // Plain pointers to components on the kit's objects; an entry must not be used once its object
    // is destroyed.
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, SettingOneOnFromCodeTurnsTheOtherOffAndRunsHandlers) {
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    // The toggle that gives way reports before the new one does: "0-" comes ahead of "2+".
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    toggles[2]->SetIsOn(true);  // no change, no handler
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ToggleGroupTest, TheLastOneOnStaysOnUnlessSwitchOffIsAllowed) {
    kit.GetInput().Click(toggles[1]->Object());
    // The second click would leave the group with none on, so it is refused and runs no handler.
    // That is why three clicks leave two log entries.
    kit.GetInput().Click(toggles[1]->Object());
    EXPECT_TRUE(toggles[1]->IsOn());
    group->allowSwitchOff = true;
    kit.GetInput().Click(toggles[1]->Object());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ToggleGroupTest, WithoutNotifyAndSetAllOff) {
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    // Turns the toggle off although allowSwitchOff is false, and leaves that flag false. The "0-"
    // also shows that the silent call before it did change the state.
    group->SetAllTogglesOff();
    EXPECT_EQ(log, (std::vector<std::string>{"0-"}));
    EXPECT_FALSE(group->allowSwitchOff);
}

TEST_F(ToggleGroupTest, ADestroyedToggleLeavesTheGroup) {
    toggles[1]->SetIsOn(true);
    kit.engine.DestroyNow(toggles[1]->Object());
    // The group is read after a step, and from then on toggles[1] is not touched.
    kit.Step();
    EXPECT_EQ(group->Toggles().size(), 2u);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggle(), toggles[0]);
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenInteractableAndShowsItsState) {
    auto& o = kit.Make("button");
    auto& image = o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.targetGraphic = &image;
    b.colors.pressed = {1, 0, 0, 1};
    int clicks = 0;
    b.onClick.Add([&] { ++clicks; });
    kit.GetInput().Press(o);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    // Releasing over the object that was pressed completes the click and brings back the normal
    // colour.
    kit.GetInput().Release(&o);
    EXPECT_EQ(image.color, b.colors.normal);
    EXPECT_EQ(clicks, 1);
    b.SetInteractable(false);
    kit.GetInput().Click(o);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.CurrentState(), Button::State::Disabled);
    EXPECT_EQ(image.color, b.colors.disabled);
}

TEST_F(WidgetTest, LabelKeepsRichTextAndMeasuresVisibleCharacters) {
    auto& l = kit.Make("l").AddComponent<Label>();
    l.text = "<color=#ff0000>+5</color> GEMS a<b";
    l.fontSize = 20;
    EXPECT_EQ(l.VisibleText(), "+5 GEMS a<b");
    // The tags take no width: "+5 GEMS a<b" has 11 characters, each 10 wide at font size 20. The
    // "<" in "a<b" opens no tag, so it is kept and counted.
    EXPECT_FLOAT_EQ(l.PrintedWidth(), 11 * 10.0f);
    l.richText = false;
    EXPECT_EQ(l.VisibleText(), l.text);
}

TEST_F(WidgetTest, ImageShowsOverrideSpriteAndClampsFill) {
    auto& img = kit.Make("i").AddComponent<Image>();
    auto tex = std::make_shared<Texture>(4, 4);
    img.sprite = Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, "avatar");
    EXPECT_EQ(img.ShownSprite()->name, "avatar");
    // The override wins while it is set, with the ordinary sprite still in place.
    img.overrideSprite = Sprite::Create(tex, {0, 0, 2, 2}, {0.5f, 0.5f}, "spell");
    EXPECT_EQ(img.ShownSprite()->name, "spell");
    img.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img.FillAmount(), 1);
    img.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(img.FillAmount(), 0);
}

TEST_F(WidgetTest, SliderClampsAndReportsChanges) {
    auto& s = kit.Make("s").AddComponent<Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    std::vector<float> seen;
    s.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // With whole numbers on, 3.4 becomes 3 and is reported, and 99 is clamped to 10. The range is
    // set first because clamping depends on it.
    s.SetValue(3.4f);
    s.SetValue(3.2f);  // rounds to the same value: no event
    s.SetValue(99);
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 1);
}

TEST_F(WidgetTest, InputFieldSubmitsItsText) {
    auto& f = kit.Make("f").AddComponent<InputField>();
    f.placeholder = "Type a message";
    EXPECT_TRUE(f.ShowsPlaceholder());
    std::string submitted;
    f.onSubmit.Add([&](const std::string& t) { submitted = t; });
    f.SetText("hi there");
    f.Submit();
    EXPECT_EQ(submitted, "hi there");
    // Submitting keeps the text in the field, so the placeholder stays hidden.
    EXPECT_FALSE(f.ShowsPlaceholder());
}

TEST_F(WidgetTest, ScrollViewClampsAndMovesItsBars) {
    auto& o = kit.Make("scroll");
    auto& view = o.AddComponent<ScrollView>();
    auto& bar = kit.Make("bar", &o).AddComponent<ScrollBar>();
    view.verticalBar = &bar;
    view.viewportSize = {100, 200};
    view.SetContentSize({100, 800});
    // Horizontal scrolling is switched off before the position is set, which is why the 0.7 asked
    // for on x ends as 0, while 1.4 on y is clamped to 1.
    view.horizontal = false;
    view.SetNormalizedPosition({0.7f, 1.4f});
    EXPECT_EQ(view.NormalizedPosition(), (Vector2{0, 1}));
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    // The bar's size is the share of the content in view: 200 / 800 = 0.25.
    EXPECT_FLOAT_EQ(bar.size, 0.25f);
    view.velocity = {0, 30};
    view.StopMovement();
    EXPECT_EQ(view.velocity, (Vector2{0, 0}));
}

TEST_F(WidgetTest, GridPlacesActiveChildrenInRows) {
    auto& o = kit.Make("grid");
    auto& grid = o.AddComponent<GridLayout>();
    grid.cellSize = {10, 20};
    grid.spacing = {1, 2};
    grid.columns = 2;
    for (int i = 0; i < 4; ++i)
        kit.Make("c" + std::to_string(i), &o);
    // The hidden child gives up its cell, so c2 moves to the second column at x = 10 + 1 = 11, and
    // c3 starts the next row at y = -(20 + 2) = -22.
    o.Child(1)->SetActive(false);
    grid.Arrange();
    EXPECT_EQ(o.Child(2)->GetTransform().localPosition, (Vector3{11, 0, 0}));
    EXPECT_EQ(o.Child(3)->GetTransform().localPosition, (Vector3{0, -22, 0}));
    // Two columns and two rows with one gap between them: 2 * 10 + 1 = 21 wide, 2 * 20 + 2 = 42
    // high.
    EXPECT_EQ(grid.ContentSize(), (Vector2{21, 42}));
    // A shown overlay marked to be left alone, standing among the cells,
    // takes no cell and moves none.
    auto& overlay = kit.Make("overlay", &o);
    overlay.AddComponent<LayoutIgnore>();
    overlay.GetTransform().localPosition = {5, 5, 0};
    // Becoming the first sibling shifts the indices by one, so c2 and c3 are read below as
    // children 3 and 4, at the same places as before.
    overlay.SetAsFirstSibling();
    grid.Arrange();
    EXPECT_EQ(o.Child(3)->GetTransform().localPosition, (Vector3{11, 0, 0}));
    EXPECT_EQ(o.Child(4)->GetTransform().localPosition, (Vector3{0, -22, 0}));
    EXPECT_EQ(overlay.GetTransform().localPosition, (Vector3{5, 5, 0}));
    EXPECT_EQ(grid.ContentSize(), (Vector2{21, 42}));
}

}  // namespace
}  // namespace mavrel::engine

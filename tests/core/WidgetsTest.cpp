#include "core/platform/AppRater.h"
#include "core/platform/DeviceHelper.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "core/widgets/ColorData.h"
#include "core/widgets/ColorUtils.h"
#include "core/widgets/GUIHelper.h"
#include "core/widgets/ToastManagerScript.h"

#include "HelperTestEnv.h"
#include "device/FakeDeviceIdentity.h"
#include "engine/Camera.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using testing_fakes::HelperTest;

class WidgetTest : public HelperTest {};

TEST_F(WidgetTest, ToastShowsThenFadesOut) {
    auto& panel = Engine().CreateObject("Toast");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& tween = panel.AddComponent<engine::TweenPosition>();
    tween.to = {0, 50, 0};
    tween.SetEnabled(false);
    Engine().CreateObject("Text", &panel).AddComponent<engine::Label>();
    auto& toast = panel.AddComponent<ToastManagerScript>();
    EXPECT_FLOAT_EQ(group.alpha, 0);

    toast.Show("Saved");
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_EQ(toast.text->text, "Saved");
    kit.StepFor(900);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    kit.StepFor(600);
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    kit.StepFor(1000);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_TRUE(panel.ActiveSelf());

    // A new message restarts the show.
    toast.Show("Again");
    kit.StepFor(900);
    toast.Show("Third");
    kit.StepFor(900);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    toast.Hide();
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(WidgetTest, ColourSetters) {
    auto& object = Engine().CreateObject("Row");
    auto& button = object.AddComponent<engine::Button>();
    auto& image = object.AddComponent<engine::Image>();
    auto& label = object.AddComponent<engine::Label>();
    const auto on = ColorData::SETTINGS_ON_BG_COLOR;
    const auto off = ColorData::SETTINGS_OFF_BG_COLOR;
    ColorUtils::resetDefaultButtonColor(object, on);
    EXPECT_EQ(button.colors.disabled, on);
    ColorUtils::resetDefaultButtonColor(button, on, off);
    EXPECT_EQ(button.colors.highlighted, off);
    EXPECT_EQ(button.colors.pressed, on);
    EXPECT_EQ(button.colors.disabled, on);
    ColorUtils::resetDefaultButtonColor(button, on, off, off);
    EXPECT_EQ(button.colors.pressed, off);
    EXPECT_EQ(button.colors.disabled, on);
    ColorUtils::resetDefaultSpriteColor(object, ColorData::SETTINGS_BG_COLOR);
    EXPECT_FLOAT_EQ(image.color.r, 52.0f / 255);
    ColorUtils::resetTextColor(object, ColorData::CHAT_LEFT_BG);
    EXPECT_FLOAT_EQ(label.color.a, 0.9f);
    // Objects without the widget are left alone.
    auto& bare = Engine().CreateObject("Bare");
    ColorUtils::resetTextColor(bare, on);
    ColorUtils::resetDefaultButtonColor(bare, on);
}

TEST_F(WidgetTest, ScreenFractions) {
    auto& camera = Engine().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.pixelWidth = 1000;
    camera.pixelHeight = 500;
    const auto r = GUIHelper::MakeRect(0.1f, 0.2f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 100);
    EXPECT_FLOAT_EQ(r.width, 500);
    EXPECT_FLOAT_EQ(r.height, 250);
    EXPECT_FLOAT_EQ(GUIHelper::WidthToPixel(0.25f), 250);
}

TEST_F(WidgetTest, GameCountAndRating) {
    AppRater::IncrementGameCount();
    AppRater::IncrementGameCount();
    EXPECT_EQ(AppSettings::Instance().GameCount(), 2);
    EXPECT_TRUE(AppRater::rateOurApp());
    EXPECT_TRUE(AppSettings::Instance().DoNotShowAgainRateAndReview());
    EXPECT_FALSE(AppRater::shouldRateApp(19));
    EXPECT_TRUE(AppRater::shouldRateApp(20));
}

TEST(DeviceFacts, IdVersionAndDigest) {
    FakeDeviceIdentity identity;
    EXPECT_EQ(DeviceHelper::GetDeviceId(), "device-abc");
    EXPECT_EQ(DeviceHelper::GetApplicationVersion(), "9.8.7");
    EXPECT_EQ(DeviceHelper::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DeviceHelper::CalculateMD5Hash("ü"), "c03410a5204b21cd8229ff754688d743");
    EXPECT_EQ(DeviceHelper::getCarrierName(), "");
    EXPECT_TRUE(DeviceNetworkInformation::IsNetworkAvailable.load());
}

}  // namespace
}  // namespace mavrel

// The lobby as the program builds it against the test server on loopback,
// shown in the client's window: its services, the shell on the
// game-controller object and the lobby scene, which logs in as a guest.
#include "SceneWindow.h"
#include "core/AppSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/NamedObject.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "ui/ProgramLobby.h"
#include "ui/lobby/ClientLoadingPanelServices.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel {
namespace {

using drawtest::SceneWindow;
using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::PixelsDifferentFrom;

class LobbyInWindowTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    void SetUp() override {
        MAVREL_SKIP_WITHOUT_SHARED_XVFB();
        win = std::make_unique<SceneWindow>(engine);
    }
    void TearDown() override { win.reset(); }

    std::unique_ptr<SceneWindow> win;
};

TEST_F(LobbyInWindowTest, TheLoadingScreenShowsItsBarFilledAsFarAsTheDataCameAndItsText) {
    DATALoadingPanel* panel = nullptr;
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        panel = Bar();
        return panel != nullptr && panel->getCurrentImageFill() >= 0.3f;
    })) << Stalled();
    engine.Step(1.0 / 30);
    const float fill = panel->getCurrentImageFill();
    const engine::Texture shot = win->Shot();
    const engine::Color background = PixelAt(shot, 1, 1);

    const Rect bar = win->RectOf(panel->fillImg.Get()->Object());
    ASSERT_GT(bar.width, 30);
    // Filled from the left as far as the fill; the rest shows what is behind.
    const float y = bar.y + bar.height / 2;
    const float edge = bar.x + bar.width * fill;
    EXPECT_FALSE(engine::testing::Close(PixelAt(shot, bar.x + 2, y), background));
    EXPECT_FALSE(engine::testing::Close(PixelAt(shot, edge - 3, y), background));
    EXPECT_TRUE(engine::testing::Close(PixelAt(shot, edge + 3, y), background));
    EXPECT_TRUE(engine::testing::Close(PixelAt(shot, bar.x + bar.width - 2, y), background));

    const engine::Label& text = *panel->LoadingText.Get();
    ASSERT_FALSE(text.text.empty());
    EXPECT_GT(PixelsDifferentFrom(shot, win->RectOf(text.Object()), background), 20)
        << "\"" << text.text << "\" is written";
}

// A guest who has played the first battle: once the served bundles are in,
// the bar hands over to the main panel, whose menu is drawn and answers
// the mouse where it is drawn.
TEST_F(LobbyInWindowTest, TheMainPanelIsDrawnOnceTheBundlesAreInAndItsMenuTakesClicks) {
    AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    engine::GameObject& panel = *GameInitializer::Instance->mainPanel.Get();
    // The player's name and coins arrive with the profile; the header
    // writes the name.
    auto* top = battletest::Named(panel, "TopBar");
    ASSERT_NE(top, nullptr);
    auto* name = battletest::Named(*top, "NameText");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(testkit::StepFramesUntil(
        engine, [&] { return !name->GetComponent<engine::Label>()->text.empty(); }));
    engine.Step(1.0 / 30);
    const engine::Texture shot = win->Shot();
    const engine::Color background = PixelAt(shot, 1, 1);
    EXPECT_GT(PixelsDifferentFrom(shot, win->RectOf(*name), background), 20)
        << "\"" << name->GetComponent<engine::Label>()->text << "\" is written";
    for (const char* button :
         {"BattleButton", "ChallengeButton", "ProfileButton", "SettingButton"}) {
        SCOPED_TRACE(button);
        auto* object = battletest::Named(panel, button);
        ASSERT_NE(object, nullptr);
        const Rect drawn = win->RectOf(*object);
        EXPECT_GT(PixelsDifferentFrom(shot, drawn, background), drawn.width * drawn.height / 2)
            << "its face covers its place";
    }

    auto* settings = SubScreenPopUps::Instance()->SettingScreen.Get();
    ASSERT_FALSE(settings->ActiveInHierarchy());
    win->Click(win->RectOf(*battletest::Named(panel, "SettingButton")).Centre());
    engine.Step(1.0 / 30);
    engine.Step(1.0 / 30);
    EXPECT_TRUE(settings->ActiveInHierarchy()) << "the click opened the settings";
}

}  // namespace
}  // namespace mavrel
